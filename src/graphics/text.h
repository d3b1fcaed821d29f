// Text drawn onto a surface in the default font, transparent background.
#pragma once
#include <cstdint>
#include "graphics/display.h"

// colour: red in the low byte, then green, then blue.
int draw_text(const char* text, int x, int y, uint32_t color, Surface surface);
int draw_text_indexed(const char* text, int x, int y, int index, Surface surface);
