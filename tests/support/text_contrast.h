// How well a text stands out from the picture it is drawn over, by the WCAG contrast ratio.
#pragma once
#include <cstdint>

#include "graphics/image.h"

constexpr double READABLE_CONTRAST = 4.5;  // WCAG's ratio for ordinary text

// The contrast ratio of two colours (red in the low byte, then green, then blue): 1 to 21.
double contrast_ratio(uint32_t a, uint32_t b);

// The lowest ratio between the text colour and any pixel of a 16-bit (5-6-5) picture under the
// box at (x, y) of the given size, cut to the picture.
double lowest_contrast_under(const Image& picture, int x, int y, int width, int height, uint32_t text_colour);
