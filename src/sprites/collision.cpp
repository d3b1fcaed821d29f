// Contact tests: boxes anchored at the top-left corner, and colour scans of screen-sized buffers.
#include "sprites/collision.h"

#include <cstddef>
#include <cstdlib>

namespace {

// Each coordinate is cut to the screen on its own; the corners' order is left as it is.
int clip_to(int value, int size) {
    if (value >= size) return size - 1;
    if (value < 0) return 0;
    return value;
}

// Visits rows y1..y2 and columns x1..x2 of the screen-clipped rectangle until match says so.
template <typename Pixel, typename Match>
int scan_region(int x1, int y1, int x2, int y2, const Pixel* pixels, int stride, Match match) {
    if (!pixels || screen_width <= 0 || screen_height <= 0) return 0;
    x1 = clip_to(x1, screen_width);
    x2 = clip_to(x2, screen_width);
    y1 = clip_to(y1, screen_height);
    y2 = clip_to(y2, screen_height);
    for (int y = y1; y <= y2; ++y) {
        const Pixel* row = pixels + static_cast<ptrdiff_t>(y) * stride;
        for (int x = x1; x <= x2; ++x)
            if (match(row[x])) return 1;
    }
    return 0;
}

}  // namespace

int half_extent(int size) { return (size >> 1) - (size >> 3); }

int sprites_collide(const Sprite* a, const Sprite* b) {
    if (!a || !b) return 0;
    const int hxa = half_extent(a->width), hya = half_extent(a->height);
    const int hxb = half_extent(b->width), hyb = half_extent(b->height);
    // Box centres: the float sums truncated toward zero.
    const int cxa = static_cast<int>(a->x + static_cast<float>(hxa));
    const int cya = static_cast<int>(a->y + static_cast<float>(hya));
    const int cxb = static_cast<int>(b->x + static_cast<float>(hxb));
    const int cyb = static_cast<int>(b->y + static_cast<float>(hyb));
    if (std::abs(cxb - cxa) >= hxa + hxb) return 0;
    if (std::abs(cyb - cya) >= hya + hyb) return 0;
    return 1;
}

int rects_collide(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
    const int hx1 = half_extent(w1), hy1 = half_extent(h1);
    const int hx2 = half_extent(w2), hy2 = half_extent(h2);
    if (std::abs((x2 + hx2) - (x1 + hx1)) >= hx1 + hx2) return 0;
    if (std::abs((y2 + hy2) - (y1 + hy1)) >= hy1 + hy2) return 0;
    return 1;
}

int region_has_color16(int x1, int y1, int x2, int y2, uint16_t colour_a, uint16_t colour_b, const uint16_t* pixels,
                       int pitch) {
    return scan_region(x1, y1, x2, y2, pixels, pitch >> 1, [=](uint16_t p) { return p == colour_a || p == colour_b; });
}

int region_has_color_range8(int x1, int y1, int x2, int y2, uint8_t low, uint8_t high, const uint8_t* pixels,
                            int pitch) {
    return scan_region(x1, y1, x2, y2, pixels, pitch, [=](uint8_t p) { return low <= p && p <= high; });
}
