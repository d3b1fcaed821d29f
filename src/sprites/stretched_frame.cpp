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
    *stretched = StretchedFrame{surface, frame, width, height, platform::surface_opaque(surface)};
    return true;
}

void stretched_frame_release(StretchedFrame* stretched) {
    if (!stretched) return;
    surface_release(stretched->surface);
    *stretched = StretchedFrame{nullptr, 0, 0, 0, false};
}

namespace {

// Whether the draw copies the kept picture to `to`: it is of the sprite's frame and of that size.
bool kept_picture_fits(const Sprite* sprite, const StretchedFrame* stretched, const Rect& to) {
    return stretched && stretched->surface && stretched->frame == sprite->frame &&
           to.right - to.left == stretched->width && to.bottom - to.top == stretched->height;
}

}  // namespace

int sprite_draw_stretched(const Sprite* sprite, const StretchedFrame* stretched, int width, int height,
                          Surface destination) {
    if (!sprite) return 0;
    if (!(sprite->attributes & SPRITE_ATTR_VISIBLE)) return 1;
    const Rect to = sprite_drawn_rect(sprite, width, height);
    if (!kept_picture_fits(sprite, stretched, to)) return sprite_draw_scaled(sprite, width, height, destination);
    return platform::blit(destination, &to, stretched->surface, nullptr, true) ? 1 : 0;
}

bool sprite_stretched_covers(const Sprite* sprite, const StretchedFrame* stretched, int width, int height,
                             Rect* covered) {
    if (!sprite || !(sprite->attributes & SPRITE_ATTR_VISIBLE)) return false;
    const Rect to = sprite_drawn_rect(sprite, width, height);
    if (!kept_picture_fits(sprite, stretched, to) || !stretched->opaque) return false;
    *covered = to;
    return true;
}
