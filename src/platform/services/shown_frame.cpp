#include "platform/services/shown_frame.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Changed rows this close to a band join it: drawing a few unchanged rows costs less than one more
// rectangle sent to the window.
constexpr int JOIN_GAP = 16;

uint64_t four_pixels(const uint16_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Whether 16 pixels from each differ anywhere: one branch per 32 bytes, like memcmp's.
bool sixteen_differ(const uint16_t* a, const uint16_t* b) {
    uint64_t diff = 0;
    for (int k = 0; k < 16; k += 4) diff |= four_pixels(a + k) ^ four_pixels(b + k);
    return diff != 0;
}

// The columns [*first, *end) from the first to the last pixel where two rows differ, in one pass
// from each side; false when they are the same.
bool differing_columns(const uint16_t* kept, const uint16_t* row, int width, int* first, int* end) {
    int left = 0;
    while (left + 16 <= width && !sixteen_differ(kept + left, row + left)) left += 16;
    while (left < width && kept[left] == row[left]) ++left;
    if (left == width) return false;
    int right = width;
    while (right - 16 >= left && !sixteen_differ(kept + right - 16, row + right - 16)) right -= 16;
    while (kept[right - 1] == row[right - 1]) --right;
    *first = left;
    *end = right;
    return true;
}

}  // namespace

const FrameChanges& ShownFrame::replace(const uint16_t* pixels, int pitch, int width, int height, int bits) {
    const auto* in = reinterpret_cast<const uint8_t*>(pixels);
    const size_t row_bytes = static_cast<size_t>(width) * 2;
    changes_.count = 0;
    if (empty() || width != width_ || height != height_ || bits != bits_) {
        pixels_.resize(static_cast<size_t>(width) * height);
        width_ = width;
        height_ = height;
        bits_ = bits;
        for (int y = 0; y < height; ++y)
            std::memcpy(pixels_.data() + static_cast<size_t>(y) * width, in + static_cast<size_t>(y) * pitch,
                        row_bytes);
        changes_.bands[0] = PixelRect{0, 0, width, height};
        changes_.count = 1;
        return changes_;
    }
    for (int y = 0; y < height; ++y) {
        uint16_t* kept = pixels_.data() + static_cast<size_t>(y) * width;
        const auto* row = reinterpret_cast<const uint16_t*>(in + static_cast<size_t>(y) * pitch);
        int first = 0, end = 0;
        if (!differing_columns(kept, row, width, &first, &end)) continue;
        std::memcpy(kept + first, row + first, static_cast<size_t>(end - first) * 2);
        PixelRect* band = changes_.count ? &changes_.bands[changes_.count - 1] : nullptr;
        const bool join =
            band && (y - (band->y + band->height) < JOIN_GAP || changes_.count == FrameChanges::MAX_BANDS);
        if (!join) {
            changes_.bands[changes_.count++] = PixelRect{first, y, end - first, 1};
            continue;
        }
        const int left = std::min(band->x, first), right = std::max(band->x + band->width, end);
        *band = PixelRect{left, band->y, right - left, y + 1 - band->y};
    }
    return changes_;
}

}  // namespace platform
