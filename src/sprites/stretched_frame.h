// A sprite's frame stretched once, when it is loaded, to the size it is always drawn at: each frame
// then copies the kept picture instead of stretching the same frame to the same size again.
#pragma once
#include "graphics/display.h"
#include "sprites/sprite.h"

struct StretchedFrame {
    Surface surface;
    int frame, width, height;
    bool opaque;  // no pixel of the key colour: a draw covers its whole rectangle
};

// Keeps the sprite's current frame stretched to width x height, keyed on color_key (any picture
// kept before is released); false when the surface could not be made.
bool stretched_frame_make(StretchedFrame* stretched, const Sprite* sprite, int width, int height, int color_key);
void stretched_frame_release(StretchedFrame* stretched);
// Draws exactly what sprite_draw_scaled(sprite, width, height, destination) draws, copying the kept
// picture when it is of the sprite's frame and of the size the draw covers, else stretching.
int sprite_draw_stretched(const Sprite* sprite, const StretchedFrame* stretched, int width, int height,
                          Surface destination);
// True, with the rectangle, when that draw will cover every pixel of a rectangle: the sprite is
// visible and the kept picture, drawn, is opaque.
bool sprite_stretched_covers(const Sprite* sprite, const StretchedFrame* stretched, int width, int height,
                             Rect* covered);
