// The animated sprite every level is built from: up to 64 frames in keyed surfaces, a float
// position and velocity, up to 16 animation sequences and attribute bits.
#pragma once
#include <cstdint>
#include "graphics/bitmap.h"
#include "graphics/display.h"

// Sizes the surface array, so raising it grows every Sprite.
constexpr int SPRITE_MAX_FRAMES = 64;
constexpr int SPRITE_MAX_ANIMATIONS = 16;
// Ends a stored sequence, so it can't serve as a frame index in one.
constexpr int SPRITE_ANIM_END = -1;

// sprite_load_frame's modes: the frame's corner counted in cells of a bordered sheet, or in pixels.
constexpr int SPRITE_LOAD_CELLS = 0;
constexpr int SPRITE_LOAD_PIXELS = 1;

// The first three bits choose how sprite_animate picks the frame, the lowest set bit winning.
enum SpriteAttr : uint32_t {
    SPRITE_ATTR_STILL = 0x01,
    SPRITE_ATTR_CYCLE = 0x02,
    SPRITE_ATTR_SEQUENCE = 0x04,
    // Read only in sequence mode: holds the last entry instead of looping.
    SPRITE_ATTR_ONCE = 0x08,
    SPRITE_ATTR_VISIBLE = 0x10,
    SPRITE_ATTR_REBOUND = 0x20,
    SPRITE_ATTR_WRAP = 0x40,
    // Set once any frame has loaded; it doesn't say which.
    SPRITE_ATTR_FRAME_LOADED = 0x80,
    // Set by sprite_clone; keeps sprite_destroy from freeing shared surfaces and sequences.
    SPRITE_ATTR_COPY = 0x100,
};

struct Sprite {
    int32_t state;
    // Becomes 1 when a play-once sequence meets its end; choosing another animation doesn't clear
    // it.
    int32_t finished;
    uint32_t attributes;
    float x, y;
    float vx, vy;
    int32_t width, height;
    // Columns added to each surface beyond width; must be set before sprite_create.
    int32_t extra_width;
    int32_t bits_per_pixel;
    int32_t counters[4];
    int32_t user_ints[16];
    float user_floats[16];
    int32_t frame;
    int32_t frame_count;
    int32_t animation;
    // Calls to sprite_animate since the last advance.
    int32_t anim_tick;
    int32_t anim_step;
    int32_t anim_ticks_per_frame;
    // Each sequence ends with SPRITE_ANIM_END. Copies share these pointers.
    int32_t* anim_sequences[SPRITE_MAX_ANIMATIONS];
    // Null where no surface was made.
    Surface frame_surfaces[SPRITE_MAX_FRAMES];
};

int sprite_create(Sprite* sprite, int x, int y, int width, int height, int frame_count, uint32_t attributes,
                  uint32_t memory_caps, int color_key, int bits_per_pixel);
int sprite_destroy(Sprite* sprite);
int sprite_clone(const Sprite* source, Sprite* destination);
int sprite_load_frame(Sprite* sprite, const BitmapFile* bitmap, int frame, int cx, int cy, int mode);
int sprite_load_frame8(Sprite* sprite, const BitmapFile* bitmap, int frame, int cx, int cy, int mode);
int sprite_load_animation(Sprite* sprite, int index, int count, const int* entries);
int sprite_animate(Sprite* sprite);
int sprite_move(Sprite* sprite);
int sprite_draw(const Sprite* sprite, Surface destination);
int sprite_draw_scaled(const Sprite* sprite, int width, int height, Surface destination);
int sprite_set_position(Sprite* sprite, int x, int y);
int sprite_set_velocity(Sprite* sprite, int vx, int vy);
int sprite_set_anim_speed(Sprite* sprite, int ticks_per_frame);
int sprite_set_animation(Sprite* sprite, int index);
int sprite_hide(Sprite* sprite);
int sprite_show(Sprite* sprite);
