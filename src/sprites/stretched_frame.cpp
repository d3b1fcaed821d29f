// Stretched frames kept from load time, and drawing a sprite from one.
#include "sprites/stretched_frame.h"

bool stretched_frame_make(StretchedFrame* stretched, const Sprite* sprite, int width, int height, int color_key) {
    if (!stretched || !sprite) return false;
    stretched_frame_release(stretched);
    const int frame = sprite->frame;
    if (frame < 0 || frame >= SPRITE_MAX_FRAMES || !sprite->frame_surfaces[frame]) return false;
    const Surface surface = surface_create(width, height, 0, color_key);
    if (!surface) return false;
    // Unkeyed, so the key colour is kept where it lands and skipped when the picture is drawn.
    const Rect from{0, 0, sprite->width, sprite->height};
    if (!platform::blit(surface, nullptr, sprite->frame_surfaces[frame], &from, false)) {
        surface_release(surface);
        return false;
    }
    platform::surface_find_opaque_runs(surface);
    *stretched = StretchedFrame{surface, frame, width, height};
    return true;
}

void stretched_frame_release(StretchedFrame* stretched) {
    if (!stretched) return;
    surface_release(stretched->surface);
    *stretched = StretchedFrame{nullptr, 0, 0, 0};
}

int sprite_draw_stretched(const Sprite* sprite, const StretchedFrame* stretched, int width, int height,
                          Surface destination) {
    if (!sprite) return 0;
    if (!(sprite->attributes & SPRITE_ATTR_VISIBLE)) return 1;
    const Rect to = sprite_drawn_rect(sprite, width, height);
    const bool kept = stretched && stretched->surface && stretched->frame == sprite->frame &&
                      to.right - to.left == stretched->width && to.bottom - to.top == stretched->height;
    if (!kept) return sprite_draw_scaled(sprite, width, height, destination);
    return platform::blit(destination, &to, stretched->surface, nullptr, true) ? 1 : 0;
}
