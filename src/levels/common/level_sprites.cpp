/*
 * Thin wrappers over the sprite and bitmap calls that fix the level-wide settings and turn integer
 * results into bools, with exactly 1 counting as success.
 */
#include "levels/common/level_sprites.h"
#include "graphics/bitmap.h"
#include "graphics/display.h"

bool level_sprite_create(Sprite* sprite, int x, int y, int width, int height, int frames, uint32_t attributes) {
    return sprite_create(sprite, x, y, width, height, frames, attributes, DDSCAPS_SYSTEMMEMORY, LEVEL_COLOR_KEY, 16) ==
           1;
}

bool level_picture_load(const char* file_name) { return bitmap_load(&load_bitmap, file_name) == 1; }

void animation_use(Sprite* sprite, int animation) {
    if (sprite->animation != animation) sprite_set_animation(sprite, animation);
}
