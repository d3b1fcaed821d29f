/*
 * Computes WCAG contrast: each colour channel is made linear, the three are weighted into a
 * luminance, and two luminances form a ratio.
 */
#include "text_contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double channel_light(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(uint32_t colour) {
    return 0.2126 * channel_light(colour & 0xFF) + 0.7152 * channel_light((colour >> 8) & 0xFF) +
           0.0722 * channel_light((colour >> 16) & 0xFF);
}

uint32_t colour_of_565(uint16_t pixel) {
    // Scales each field to the full 0 to 255 range, rounding down: a red of 31 gives 255 and 16
    // gives 131.
    const uint32_t red = (pixel >> 11) * 255 / 31, green = ((pixel >> 5) & 63) * 255 / 63,
                   blue = (pixel & 31) * 255 / 31;
    return red | green << 8 | blue << 16;
}

}  // namespace

double contrast_ratio(uint32_t a, uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double lowest_contrast_under(const Image& picture, int x, int y, int width, int height, uint32_t text_colour) {
    // The greatest possible ratio, 1.05 / 0.05, and so the result when the box misses the picture
    // altogether.
    double lowest = 21;
    const auto* pixels = reinterpret_cast<const uint16_t*>(picture.buffer);
    for (int py = std::max(0, y); py < std::min(picture.height, y + height); ++py)
        for (int px = std::max(0, x); px < std::min(picture.width, x + width); ++px)
            lowest = std::min(lowest, contrast_ratio(text_colour, colour_of_565(pixels[py * picture.width + px])));
    return lowest;
}
