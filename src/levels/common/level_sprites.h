// What the three levels build their sprites with: one colour key, 16-bit frames in system memory,
// pictures read into the shared load bitmap, and switching an animation only when it changes.
#pragma once
#include <cstdint>
#include "sprites/sprite.h"

// Magenta: the pixels of every level picture that are not drawn.
constexpr uint16_t LEVEL_COLOR_KEY = 0xF81F;

// A 16-bit sprite in system memory keyed on LEVEL_COLOR_KEY; false when it could not be made.
bool level_sprite_create(Sprite* sprite, int x, int y, int width, int height, int frames, uint32_t attributes);
// Reads a picture into load_bitmap; false when it could not be read.
bool level_picture_load(const char* file_name);
// Starts the animation unless it is the one already running, which keeps its place.
void animation_use(Sprite* sprite, int animation);
