#include "platform/services/frame_convert.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

uint32_t* window_row(uint32_t* dst, int dst_pitch, int y) {
    return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst) + static_cast<size_t>(y) * dst_pitch);
}

const uint16_t* frame_row(const uint16_t* src, int src_pitch, int y) {
    return reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(src) +
                                             static_cast<size_t>(y) * src_pitch);
}

// The frame position under the centre of each of `count` window positions spanning `frame_count`.
std::vector<int> centres(int count, int frame_count) {
    std::vector<int> under(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        under[i] =
            static_cast<int>((2 * static_cast<int64_t>(i) + 1) * frame_count / (2 * static_cast<int64_t>(count)));
    return under;
}

// Each pixel of one frame row repeated `factor` times.
void widen_row(const uint16_t* in, int width, int factor, const Widening& widening, uint32_t* out) {
    if (factor == 1) {
        for (int i = 0; i < width; ++i) out[i] = widening[in[i]];
    } else if (factor == 2) {
        for (int i = 0; i < width; ++i) out[2 * i] = out[2 * i + 1] = widening[in[i]];
    } else {
        for (int i = 0; i < width; ++i) std::fill_n(out + i * factor, factor, widening[in[i]]);
    }
}

uint32_t widen_channel(uint32_t v, uint32_t top) { return v * 255 / top; }

}  // namespace

uint32_t widen_pixel(uint16_t p, int bits) {
    uint32_t r, g, b = widen_channel(p & 31, 31);
    if (bits == 15) {
        r = widen_channel((p >> 10) & 31, 31);
        g = widen_channel((p >> 5) & 31, 31);
    } else {
        r = widen_channel((p >> 11) & 31, 31);
        g = widen_channel((p >> 5) & 0x38, 63) + widen_channel((p >> 5) & 7, 63);
    }
    return 0xFF000000u | r << 16 | g << 8 | b;
}

Widening::Widening(int bits) : bits_(bits), table_(65536) {
    for (uint32_t p = 0; p < table_.size(); ++p) table_[p] = widen_pixel(static_cast<uint16_t>(p), bits);
}

PictureView fit_picture(int window_width, int window_height, int picture_width, int picture_height,
                        bool whole_multiples) {
    const int factor = std::min(window_width / picture_width, window_height / picture_height);
    if (whole_multiples && factor > 0) {
        const int width = picture_width * factor, height = picture_height * factor;
        return PictureView{(window_width - width) / 2, (window_height - height) / 2, width, height};
    }
    // Wider window than picture: bars left and right; taller: bars above and below.
    if (static_cast<int64_t>(window_width) * picture_height > static_cast<int64_t>(window_height) * picture_width) {
        const int width = static_cast<int>(static_cast<int64_t>(window_height) * picture_width / picture_height);
        return PictureView{(window_width - width) / 2, 0, width, window_height};
    }
    const int height = static_cast<int>(static_cast<int64_t>(window_width) * picture_height / picture_width);
    return PictureView{0, (window_height - height) / 2, window_width, height};
}

void widen_frame(const uint16_t* src, int src_pitch, int width, int height, const Widening& widening, uint32_t* dst,
                 int dst_pitch) {
    for (int y = 0; y < height; ++y)
        widen_row(frame_row(src, src_pitch, y), width, 1, widening, window_row(dst, dst_pitch, y));
}

ScaledWidener::ScaledWidener(int frame_width, int frame_height, int window_width, int window_height,
                             bool whole_multiples)
    : frame_width_(frame_width),
      window_width_(window_width),
      window_height_(window_height),
      view_(fit_picture(window_width, window_height, frame_width, frame_height, whole_multiples)),
      factor_(view_.width % frame_width == 0 && view_.width / frame_width == view_.height / frame_height &&
                      view_.height % frame_height == 0
                  ? view_.width / frame_width
                  : 0),
      columns_(centres(view_.width, frame_width)),
      rows_(centres(view_.height, frame_height)) {}

void ScaledWidener::draw(const uint16_t* src, int src_pitch, const Widening& widening, uint32_t* dst,
                         int dst_pitch) const {
    const size_t window_bytes = static_cast<size_t>(window_width_) * 4;
    for (int y = 0; y < view_.y; ++y) std::memset(window_row(dst, dst_pitch, y), 0, window_bytes);
    for (int y = view_.y + view_.height; y < window_height_; ++y)
        std::memset(window_row(dst, dst_pitch, y), 0, window_bytes);
    const size_t bar_bytes = static_cast<size_t>(view_.x) * 4;
    const size_t right_bar_bytes = static_cast<size_t>(window_width_ - view_.x - view_.width) * 4;
    const uint32_t* last_out = nullptr;  // the window row drawn last, and the frame row it shows
    int last_row = -1;
    for (int y = 0; y < view_.height; ++y) {
        uint32_t* line = window_row(dst, dst_pitch, view_.y + y);
        std::memset(line, 0, bar_bytes);
        std::memset(line + view_.x + view_.width, 0, right_bar_bytes);
        uint32_t* out = line + view_.x;
        const int row = rows_[y];
        if (row == last_row) {
            std::memcpy(out, last_out, static_cast<size_t>(view_.width) * 4);
            continue;
        }
        const uint16_t* in = frame_row(src, src_pitch, row);
        if (factor_) {
            widen_row(in, frame_width_, factor_, widening, out);
        } else {
            for (int i = 0; i < view_.width; ++i) out[i] = widening[in[columns_[i]]];
        }
        last_out = out;
        last_row = row;
    }
}

}  // namespace platform
