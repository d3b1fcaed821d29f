// Text in one proportional font, one-bit glyphs, drawn over whatever the surface holds.
#pragma once
#include <cstdint>
#include "platform/services/surfaces.h"

namespace platform {

// Loads the font and caches its glyphs; false when no font could be read.
bool text_open();
void text_close();
// Draws the text with the top-left of its cell at (x, y) in one pixel value, cut to the surface.
// Works on locked surfaces too. False when there is no surface or no font.
bool text_draw(PixelSurface* surface, int x, int y, const char* text, uint16_t pixel);
// The advance of the first `length` characters of the text (fewer if it ends first), and the
// height of a line's cell; 0 without a font.
int text_width(const char* text, int length);
int text_line_height();

}  // namespace platform
