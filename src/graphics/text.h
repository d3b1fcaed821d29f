// Text drawn onto a surface in the default font, transparent background.
#pragma once
#include <cstdint>
#include "graphics/display.h"

// colour: red in the low byte, then green, then blue.
int draw_text(const char* text, int x, int y, uint32_t colour, Surface surface);
int draw_text_indexed(const char* text, int x, int y, int index, Surface surface);
// How wide the first `length` characters of the text are drawn, and how tall a line is, in pixels.
int text_width(const char* text, int length);
int text_line_height();
