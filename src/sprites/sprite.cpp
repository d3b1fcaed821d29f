// Sprite objects: frames cut from bitmaps into keyed surfaces, animation, motion and drawing.
#include "sprites/sprite.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The frame's surface, or null when the index names none.
Surface frame_surface(const Sprite* sprite, int frame) {
    if (frame < 0 || frame >= SPRITE_MAX_FRAMES) return nullptr;
    return sprite->frame_surfaces[frame];
}

// True when a width x height cell at (x, y) lies wholly inside the bitmap's pixels of that depth.
bool cell_inside(const BitmapFile* bitmap, int bit_count, int x, int y, int width, int height) {
    const BitmapInfoHeader& info = bitmap->info_header;
    if (!bitmap->buffer || info.bit_count != bit_count) return false;
    // A bitmap header may carry a negative height for rows stored top first, so the row count is
    // its magnitude.
    const int rows = std::abs(info.height);
    // The size is subtracted from the bitmap's side instead of added to x or y, so a huge corner
    // can't overflow the sum. In a 176-pixel-wide bitmap a 34-pixel cell may start at x = 142 at
    // the latest.
    return width > 0 && height > 0 && x >= 0 && y >= 0 && x <= info.width - width && y <= rows - height;
}

// Source corner of a frame: cell mode counts cells framed by one-pixel border lines, else pixels.
void frame_corner(const Sprite* sprite, int cx, int cy, int mode, int* x, int* y) {
    // A cell's step is its size plus one shared border line, and the last 1 skips the sheet's own
    // outer line: with 32-pixel-wide frames, cell 2 starts at 2 * 33 + 1 = 67.
    if (mode == SPRITE_LOAD_CELLS) {
        *x = cx * (sprite->width + 1) + 1;
        *y = cy * (sprite->height + 1) + 1;
    } else {
        *x = cx;
        *y = cy;
    }
}

// Cuts frame `frame` of bytes_per_pixel-byte pixels from the bitmap at cell or pixel (cx, cy) into
// the frame's surface, whose rows are the pitch apart rounded down to whole pixels, and finds the
// frame's opaque runs. Nothing is copied when the cell is outside or the surface can't be locked.
int load_frame(Sprite* sprite, const BitmapFile* bitmap, int frame, int cx, int cy, int mode, int bytes_per_pixel) {
    if (!sprite || !bitmap) return 0;
    const Surface surface = frame_surface(sprite, frame);
    int x = 0, y = 0;
    frame_corner(sprite, cx, cy, mode, &x, &y);
    if (!surface || !cell_inside(bitmap, bytes_per_pixel * 8, x, y, sprite->width, sprite->height)) return 0;

    // Rows are taken as lying end to end in the buffer, with no padding between them.
    const int bitmap_stride = bitmap->info_header.width * bytes_per_pixel;
    const uint8_t* from =
        bitmap->buffer + static_cast<size_t>(y) * bitmap_stride + static_cast<size_t>(x) * bytes_per_pixel;
    const int row_bytes = sprite->width * bytes_per_pixel;
    int pitch = 0;
    uint8_t* to = surface_lock(surface, &pitch);
    if (!to) return 0;
    // With two-byte pixels a pitch of 101 gives a stride of 100, so each row starts on a whole
    // pixel.
    const int stride = pitch - pitch % bytes_per_pixel;
    // Only the sprite's width is copied; columns added by extra_width are not written.
    for (int row = 0; row < sprite->height; ++row)
        std::memcpy(to + static_cast<size_t>(row) * stride, from + static_cast<size_t>(row) * bitmap_stride, row_bytes);
    surface_unlock(surface);
    platform::surface_find_opaque_runs(surface);  // now, not at the first draw
    sprite->attributes |= SPRITE_ATTR_FRAME_LOADED;
    return 1;
}

// Shared by both draw calls. A hidden sprite counts as success and leaves the destination
// untouched; 0 means a null sprite or a failed blit.
int draw_stretched(const Sprite* sprite, int drawn_width, int drawn_height, Surface destination) {
    if (!sprite) return 0;
    if (!(sprite->attributes & SPRITE_ATTR_VISIBLE)) return 1;
    const Rect to = sprite_drawn_rect(sprite, drawn_width, drawn_height);
    const Rect from{0, 0, sprite->width, sprite->height};
    return platform::blit(destination, &to, frame_surface(sprite, sprite->frame), &from, true) ? 1 : 0;
}

}  // namespace

// extra_width is read here but not set, so the caller must set it first. The slots are overwritten
// without releasing what they held, so a sprite in use goes through sprite_destroy before it is
// created again. user_ints and user_floats keep their values.
int sprite_create(Sprite* sprite, int x, int y, int width, int height, int frame_count, uint32_t attributes,
                  uint32_t memory_caps, int color_key, int bits_per_pixel) {
    if (!sprite) return 0;
    sprite->attributes = attributes;
    sprite->x = static_cast<float>(x);
    sprite->y = static_cast<float>(y);
    sprite->frame_count = frame_count;
    sprite->bits_per_pixel = bits_per_pixel;
    sprite->width = width;
    sprite->height = height;
    sprite->state = 1;
    sprite->finished = 0;
    std::memset(sprite->counters, 0, sizeof sprite->counters);
    sprite->frame = 0;
    sprite->animation = 0;
    sprite->anim_tick = 0;
    sprite->anim_step = 0;
    sprite->anim_ticks_per_frame = 0;
    sprite->vx = 0;
    sprite->vy = 0;
    // Every slot is cleared before the first surface is made, so that after a failure halfway
    // sprite_destroy finds only real surfaces and nulls.
    for (Surface& surface : sprite->frame_surfaces) surface = nullptr;
    for (int32_t*& sequence : sprite->anim_sequences) sequence = nullptr;

    for (int i = 0; i < frame_count && i < SPRITE_MAX_FRAMES; ++i) {
        sprite->frame_surfaces[i] = surface_create(width + sprite->extra_width, height,
                                                   memory_caps | DDSCAPS_OFFSCREENPLAIN, color_key & 0xFFFF);
        if (!sprite->frame_surfaces[i]) return 0;
    }
    // A count above the limit still gets its first 64 surfaces, but the call reports failure.
    return frame_count <= SPRITE_MAX_FRAMES ? 1 : 0;
}

// Only the owner frees surfaces and sequences; a copy just forgets its pointers. Slots are nulled
// either way, so a second call frees nothing twice. Copies still point at what the owner released,
// so they must not be drawn or animated afterwards.
int sprite_destroy(Sprite* sprite) {
    if (!sprite) return 0;
    const bool owner = !(sprite->attributes & SPRITE_ATTR_COPY);
    for (Surface& surface : sprite->frame_surfaces) {
        if (surface && owner) surface_release(surface);
        surface = nullptr;
    }
    for (int32_t*& sequence : sprite->anim_sequences) {
        if (sequence && owner) delete[] sequence;
        sequence = nullptr;
    }
    return 1;
}

// The plain assignment shares the surfaces and sequences but gives the copy its own position,
// motion and animation state. Cloning onto itself is refused because the copy bit would then land
// on the owner, and sprite_destroy would never free its surfaces.
int sprite_clone(const Sprite* source, Sprite* destination) {
    if (!source || !destination || source == destination) return 0;
    *destination = *source;
    destination->attributes |= SPRITE_ATTR_COPY;
    return 1;
}

int sprite_load_frame(Sprite* sprite, const BitmapFile* bitmap, int frame, int cx, int cy, int mode) {
    return load_frame(sprite, bitmap, frame, cx, cy, mode, 2);
}

int sprite_load_frame8(Sprite* sprite, const BitmapFile* bitmap, int frame, int cx, int cy, int mode) {
    return load_frame(sprite, bitmap, frame, cx, cy, mode, 1);
}

// A count of 0 is accepted and stores only the end marker, which sprite_animate treats as nothing
// to play. An entry of -1 ends the sequence early.
int sprite_load_animation(Sprite* sprite, int index, int count, const int* entries) {
    if (!sprite || index < 0 || index >= SPRITE_MAX_ANIMATIONS || count < 0 || (count > 0 && !entries)) return 0;
    // A sequence already in the slot may be shared with a copy, so it is replaced, not freed.
    int32_t* sequence = new (std::nothrow) int32_t[count + 1];
    sprite->anim_sequences[index] = sequence;
    if (!sequence) return 0;
    for (int i = 0; i < count; ++i) sequence[i] = entries[i];
    sequence[count] = SPRITE_ANIM_END;
    return 1;
}

// The mode bits are tested in this order and the first one set wins. With none set the frame stays
// as it is and the call still returns 1.
int sprite_animate(Sprite* sprite) {
    if (!sprite) return 0;
    if (sprite->attributes & SPRITE_ATTR_STILL) {
        sprite->frame = 0;
    } else if (sprite->attributes & SPRITE_ATTR_CYCLE) {
        // The tick is counted before the test: at 3 ticks per frame every third call advances, and
        // at 0 or 1 every call does.
        if (++sprite->anim_tick >= sprite->anim_ticks_per_frame) {
            sprite->anim_tick = 0;
            if (++sprite->frame >= sprite->frame_count) sprite->frame = 0;
        }
    } else if (sprite->attributes & SPRITE_ATTR_SEQUENCE) {
        const int animation = sprite->animation;
        const int32_t* sequence =
            animation >= 0 && animation < SPRITE_MAX_ANIMATIONS ? sprite->anim_sequences[animation] : nullptr;
        if (!sequence || sequence[0] == SPRITE_ANIM_END) return 0;  // nothing to play
        if (++sprite->anim_tick >= sprite->anim_ticks_per_frame) {
            sprite->anim_tick = 0;
            int length = 0;
            while (sequence[length] != SPRITE_ANIM_END) ++length;
            // The step moves before it is read. From step 0 the sequence {4, 5, 6} shows 5, then
            // 6, then meets the end and, when looping, goes back to 4.
            const int step = ++sprite->anim_step;
            // A step at or past the end meets the end (the animation index may have been changed
            // without a restart, onto a shorter sequence).
            if (step >= 0 && step < length) {
                sprite->frame = sequence[step];
            } else if (sprite->attributes & SPRITE_ATTR_ONCE) {
                sprite->finished = 1;
                // Parking the step on the last entry makes each later advance land here again, so
                // the last frame holds.
                sprite->anim_step = length - 1;
                sprite->frame = sequence[length - 1];
            } else {
                sprite->anim_step = 0;
                sprite->frame = sequence[0];
            }
        }
    }
    return 1;
}

// Moves first, then checks the clip bounds. Wrapping takes precedence when both edge bits are set.
int sprite_move(Sprite* sprite) {
    if (!sprite) return 0;
    const float x = sprite->x + sprite->vx;
    const float y = sprite->y + sprite->vy;
    sprite->x = x;
    sprite->y = y;
    if (sprite->attributes & SPRITE_ATTR_WRAP) {
        // A sprite leaves completely before it reappears just outside the opposite side. With
        // bounds 0 to 639 and a width of 32, passing 639 puts x at -32, and falling below -32 puts
        // it at 639.
        if (x > static_cast<float>(clip_max_x))
            sprite->x = static_cast<float>(clip_min_x - sprite->width);
        else if (x < static_cast<float>(clip_min_x - sprite->width))
            sprite->x = static_cast<float>(clip_max_x);
        if (y > static_cast<float>(clip_max_y))
            sprite->y = static_cast<float>(clip_min_y - sprite->height);
        else if (y < static_cast<float>(clip_min_y - sprite->height))
            sprite->y = static_cast<float>(clip_max_y);
    } else if (sprite->attributes & SPRITE_ATTR_REBOUND) {
        // Only the velocity turns; the position stays past the edge until the next move. With a
        // limit of 607, x = 605 and vx = 4 give 609 and vx = -4, then 605 again.
        if (x > static_cast<float>(clip_max_x - sprite->width) || x < static_cast<float>(clip_min_x))
            sprite->vx = -sprite->vx;
        if (y > static_cast<float>(clip_max_y - sprite->height) || y < static_cast<float>(clip_min_y))
            sprite->vy = -sprite->vy;
    }
    return 1;
}

Rect sprite_drawn_rect(const Sprite* sprite, int width, int height) {
    // Each edge is the exact sum truncated toward zero.
    return Rect{static_cast<int32_t>(sprite->x), static_cast<int32_t>(sprite->y),
                static_cast<int32_t>(static_cast<double>(sprite->x) + width),
                static_cast<int32_t>(static_cast<double>(sprite->y) + height)};
}

// Null is tested here because the width and height are read before draw_stretched can check.
int sprite_draw(const Sprite* sprite, Surface destination) {
    return sprite ? draw_stretched(sprite, sprite->width, sprite->height, destination) : 0;
}

int sprite_draw_scaled(const Sprite* sprite, int width, int height, Surface destination) {
    return draw_stretched(sprite, width, height, destination);
}

int sprite_set_position(Sprite* sprite, int x, int y) {
    if (!sprite) return 0;
    sprite->x = static_cast<float>(x);
    sprite->y = static_cast<float>(y);
    return 1;
}

int sprite_set_velocity(Sprite* sprite, int vx, int vy) {
    if (!sprite) return 0;
    sprite->vx = static_cast<float>(vx);
    sprite->vy = static_cast<float>(vy);
    return 1;
}

// The running tick count is kept, so the new limit applies to ticks already counted.
int sprite_set_anim_speed(Sprite* sprite, int ticks_per_frame) {
    if (!sprite) return 0;
    sprite->anim_ticks_per_frame = ticks_per_frame;
    return 1;
}

// The index is stored unchecked; sprite_animate returns 0 for one out of range. The shown frame,
// the tick count and finished are left alone.
int sprite_set_animation(Sprite* sprite, int index) {
    if (!sprite) return 0;
    sprite->animation = index;
    sprite->anim_step = 0;
    return 1;
}

// Hiding affects drawing only: sprite_move and sprite_animate don't test this bit.
int sprite_hide(Sprite* sprite) {
    if (!sprite) return 0;
    sprite->attributes &= ~SPRITE_ATTR_VISIBLE;
    return 1;
}

int sprite_show(Sprite* sprite) {
    if (!sprite) return 0;
    sprite->attributes |= SPRITE_ATTR_VISIBLE;
    return 1;
}
