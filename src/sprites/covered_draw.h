// Drawing a sprite around the rectangles that something drawn after it covers whole, so that
// those pixels are written once instead of twice.
#pragma once
#include "graphics/display.h"
#include "sprites/sprite.h"

constexpr int COVERED_DRAW_MAX_RECTS = 8;

// Leaves exactly the pixels sprite_draw(sprite, destination) leaves once the covered rectangles are
// drawn over, without writing inside them: up to COVERED_DRAW_MAX_RECTS rectangles, the rest
// ignored. A sprite at a fractional position, which sprite_draw stretches, is drawn whole.
int sprite_draw_around(const Sprite* sprite, const Rect* covered, int count, Surface destination);
