// Contact tests: sprite boxes of about three quarters of their size, and colour scans of a buffer.
#pragma once
#include <cstdint>
#include "sprites/sprite.h"

int half_extent(int size);
int sprites_collide(const Sprite* a, const Sprite* b);
int rects_collide(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);
int region_has_color16(int x1, int y1, int x2, int y2, uint16_t colour_a, uint16_t colour_b, const uint16_t* pixels,
                       int pitch);
int region_has_color_range8(int x1, int y1, int x2, int y2, uint8_t low, uint8_t high, const uint8_t* pixels,
                            int pitch);
