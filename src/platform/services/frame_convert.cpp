/*
 * Widens 16-bit pixels to 32 bits and places them in a window, scaled by lookup tables. The
 * ScaledWidener constructor fits the picture and works out which frame pixel lies under each view
 * pixel, and the reverse, so drawing does no scaling arithmetic. draw clears the bars and hands
 * the whole frame to draw_part, which widens each frame row once and copies it for the window rows
 * that repeat it. widen_pixel and the row code compute the same colours in two ways and must stay
 * equal.
 */
#include "platform/services/frame_convert.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

uint32_t* window_row(uint32_t* dst, int dst_pitch, int y) {
    // Pitches count bytes and rows may be padded, so the step is taken on a byte pointer.
    return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) + static_cast<size_t>(y) * dst_pitch);
}

const uint16_t* frame_row(const uint16_t* src, int src_pitch, int y) {
    return reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(src) +
                                             static_cast<size_t>(y) * src_pitch);
}

// The frame position under the centre of each of `count` window positions spanning `frame_count`.
std::vector<int> centres(int count, int frame_count) {
    std::vector<int> under(static_cast<size_t>(count));
    // The centre of position i is (i + 1/2) * frame_count / count, doubled above and below to stay
    // in integers. Five positions over a frame of 2 give 0, 0, 1, 1, 1. The result stays below
    // frame_count, and 64 bits keep the product from overflowing.
    for (int i = 0; i < count; ++i)
        under[i] =
            static_cast<int>((2 * static_cast<int64_t>(i) + 1) * frame_count / (2 * static_cast<int64_t>(count)));
    return under;
}

// For each frame position, the first window position showing it (the next one's, when none does),
// then the window's count.
std::vector<int> first_showing(const std::vector<int>& under, int frame_count) {
    std::vector<int> first(static_cast<size_t>(frame_count) + 1, static_cast<int>(under.size()));
    // Going backwards lets the lowest position write last and win.
    for (int i = static_cast<int>(under.size()) - 1; i >= 0; --i) first[under[i]] = i;
    // Scaling down skips frame positions, and each takes the value of the next one shown. With
    // under {1, 3} and a frame of 5 the table ends as {0, 0, 1, 1, 2, 2}: position 2 runs from 1
    // to 1, an empty span.
    for (int p = frame_count - 1; p >= 0; --p) first[p] = std::min(first[p], first[p + 1]);
    return first;
}

// widen_pixel's levels by multiplies and shifts that stay within 16 bits, so a row of them
// vectorises: v * 255 / 31 == v * 1053 >> 7 for every 5-bit v, and 8h * 255 / 63 == h * 259 >> 3 and
// l * 255 / 63 == 4l for 5:6:5 green's top three bits h and low three l.
[[gnu::always_inline]] inline uint16_t five_bit_level(uint16_t v) { return static_cast<uint16_t>(v * 1053 >> 7); }

template <int Bits>
[[gnu::always_inline]] inline uint32_t widened(uint16_t p) {
    // The largest product, 31 * 1053 = 32643, still fits 16 bits and shifts down to 255.
    const uint16_t b = five_bit_level(p & 31);
    uint16_t r, g;
    if constexpr (Bits == 15) {
        r = five_bit_level((p >> 10) & 31);
        g = five_bit_level((p >> 5) & 31);
    } else {
        r = five_bit_level(p >> 11);
        const uint16_t g6 = (p >> 5) & 63;
        // Full green, 63, gives 226 + 28 = 254 rather than 255, because the two parts are rounded
        // down separately.
        g = static_cast<uint16_t>(((g6 >> 3) * 259 >> 3) + ((g6 & 7) << 2));
    }
    return 0xFF000000u | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
}

// Factor is a constant here so the inner loop can be unrolled. in and out must not overlap, as
// __restrict promises the compiler.
template <int Bits, int Factor>
void widen_run(const uint16_t* __restrict in, int count, uint32_t* __restrict out) {
    for (int i = 0; i < count; ++i) {
        const uint32_t w = widened<Bits>(in[i]);
        for (int k = 0; k < Factor; ++k) out[i * Factor + k] = w;
    }
}

template <int Bits>
void widen_repeated(const uint16_t* in, int count, int factor, uint32_t* out) {
    switch (factor) {
        case 1: widen_run<Bits, 1>(in, count, out); break;
        case 2: widen_run<Bits, 2>(in, count, out); break;
        case 3: widen_run<Bits, 3>(in, count, out); break;
        default:
            for (int i = 0; i < count; ++i)
                std::fill_n(out + static_cast<size_t>(i) * factor, factor, widened<Bits>(in[i]));
    }
}

uint32_t widen_channel(uint32_t v, uint32_t top) { return v * 255 / top; }

}  // namespace

// The plain division form of widened; a change to either needs the same change in the other. Any
// bits value but 15 is read as 5:6:5.
uint32_t widen_pixel(uint16_t p, int bits) {
    uint32_t r, g, b = widen_channel(p & 31, 31);
    if (bits == 15) {
        r = widen_channel((p >> 10) & 31, 31);
        g = widen_channel((p >> 5) & 31, 31);
    } else {
        r = widen_channel((p >> 11) & 31, 31);
        // The mask 0x38 keeps the top three bits at their place within the six, so both parts
        // divide by 63.
        g = widen_channel((p >> 5) & 0x38, 63) + widen_channel((p >> 5) & 7, 63);
    }
    return 0xFF000000u | r << 16 | g << 8 | b;
}

void widen_row(const uint16_t* in, int count, int bits, int factor, uint32_t* out) {
    if (bits == 15)
        widen_repeated<15>(in, count, factor, out);
    else
        widen_repeated<16>(in, count, factor, out);
}

PixelRect fit_picture(int window_width, int window_height, int picture_width, int picture_height,
                      bool whole_multiples) {
    // Zero when the window is smaller than the picture on either side, which falls through to the
    // fractional fit. A 320x200 picture in a 1000x700 window has factor 3, so whole multiples give
    // 960x600 at (20, 50); otherwise it becomes 1000x625 at (0, 37). Picture sides must not be
    // zero.
    const int factor = std::min(window_width / picture_width, window_height / picture_height);
    if (whole_multiples && factor > 0) {
        const int width = picture_width * factor, height = picture_height * factor;
        return PixelRect{(window_width - width) / 2, (window_height - height) / 2, width, height};
    }
    // Wider window than picture: bars left and right; taller: bars above and below.
    if (static_cast<int64_t>(window_width) * picture_height > static_cast<int64_t>(window_height) * picture_width) {
        const int width = static_cast<int>(static_cast<int64_t>(window_height) * picture_width / picture_height);
        return PixelRect{(window_width - width) / 2, 0, width, window_height};
    }
    const int height = static_cast<int>(static_cast<int64_t>(window_width) * picture_height / picture_width);
    return PixelRect{0, (window_height - height) / 2, window_width, height};
}

void widen_frame(const uint16_t* src, int src_pitch, int width, int height, int bits, uint32_t* dst, int dst_pitch) {
    for (int y = 0; y < height; ++y)
        widen_row(frame_row(src, src_pitch, y), width, bits, 1, window_row(dst, dst_pitch, y));
}

// Members are initialised in the order the class declares them: view_ must precede factor_ and the
// centre tables, and those must precede the first_ tables built from them. Frame sides must not be
// zero.
ScaledWidener::ScaledWidener(int frame_width, int frame_height, int window_width, int window_height,
                             bool whole_multiples)
    : frame_width_(frame_width),
      frame_height_(frame_height),
      window_width_(window_width),
      window_height_(window_height),
      view_(fit_picture(window_width, window_height, frame_width, frame_height, whole_multiples)),
      factor_(view_.width % frame_width == 0 && view_.width / frame_width == view_.height / frame_height &&
                      view_.height % frame_height == 0
                  ? view_.width / frame_width
                  : 0),
      columns_(centres(view_.width, frame_width)),
      rows_(centres(view_.height, frame_height)),
      first_column_(first_showing(columns_, frame_width)),
      first_row_(first_showing(rows_, frame_height)),
      widened_(static_cast<size_t>(frame_width)) {}

void ScaledWidener::draw(const uint16_t* src, int src_pitch, int bits, uint32_t* dst, int dst_pitch) {
    const size_t window_bytes = static_cast<size_t>(window_width_) * 4;
    for (int y = 0; y < view_.y; ++y) std::memset(window_row(dst, dst_pitch, y), 0, window_bytes);
    for (int y = view_.y + view_.height; y < window_height_; ++y)
        std::memset(window_row(dst, dst_pitch, y), 0, window_bytes);
    const size_t bar_bytes = static_cast<size_t>(view_.x) * 4;
    // Taken from what is left rather than from view_.x, as an odd remainder makes this bar one
    // pixel wider: a view of 960 in a window of 1001 has bars of 20 and 21.
    const size_t right_bar_bytes = static_cast<size_t>(window_width_ - view_.x - view_.width) * 4;
    for (int y = view_.y; y < view_.y + view_.height; ++y) {
        uint32_t* line = window_row(dst, dst_pitch, y);
        std::memset(line, 0, bar_bytes);
        std::memset(line + view_.x + view_.width, 0, right_bar_bytes);
    }
    draw_part(src, src_pitch, bits, PixelRect{0, 0, frame_width_, frame_height_}, dst, dst_pitch);
}

PixelRect ScaledWidener::draw_part(const uint16_t* src, int src_pitch, int bits, PixelRect part, uint32_t* dst,
                                   int dst_pitch) {
    // The end of the part is looked up as the start of the next frame column, so a part touching
    // the frame's edge uses the table's extra last entry. The part must lie inside the frame.
    const int left = first_column_[part.x], right = first_column_[part.x + part.width];
    const int top = first_row_[part.y], bottom = first_row_[part.y + part.height];
    const size_t run_bytes = static_cast<size_t>(right - left) * 4;
    const uint32_t* last_out = nullptr;  // the window row drawn last, and the frame row it shows
    int last_row = -1;
    for (int y = top; y < bottom; ++y) {
        uint32_t* out = window_row(dst, dst_pitch, view_.y + y) + view_.x;
        const int row = rows_[y];
        // Enlarging shows one frame row on several window rows; copying the finished row saves
        // widening it again.
        if (row == last_row) {
            std::memcpy(out + left, last_out + left, run_bytes);
            continue;
        }
        const uint16_t* in = frame_row(src, src_pitch, row);
        if (factor_) {
            // With a whole factor, left equals part.x * factor_, so the repeated pixels land where
            // the column table would put them.
            widen_row(in + part.x, part.width, bits, factor_, out + left);
        } else {
            // Only the part's columns are widened, starting at index 0, hence the part.x taken off
            // in the lookup.
            widen_row(in + part.x, part.width, bits, 1, widened_.data());
            for (int i = left; i < right; ++i) out[i] = widened_[columns_[i] - part.x];
        }
        last_out = out;
        last_row = row;
    }
    return PixelRect{view_.x + left, view_.y + top, right - left, bottom - top};
}

}  // namespace platform
