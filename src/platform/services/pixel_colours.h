// A 16-bit display pixel as 8-bit red, green and blue, each field widened by repeating its top bits.
#pragma once
#include <cstdint>

namespace platform {

struct Rgb {
    uint8_t r, g, b;
};

inline Rgb expand_pixel(uint16_t p, int pixel_format) {
    int r, g, b;
    if (pixel_format == 15) {
        r = (p >> 10) & 31, g = (p >> 5) & 31, b = p & 31;
        g = (g << 3) | (g >> 2);
    } else {
        r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
        g = (g << 2) | (g >> 4);
    }
    return Rgb{static_cast<uint8_t>((r << 3) | (r >> 2)), static_cast<uint8_t>(g),
               static_cast<uint8_t>((b << 3) | (b >> 2))};
}

}  // namespace platform
