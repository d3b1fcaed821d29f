// The game's 16-bit frames turned into the window's 32-bit pixels (X8R8G8B8, the top byte opaque),
// at their own size or scaled into a window with black bars where its shape differs.
#pragma once
#include <cstdint>
#include <vector>

namespace platform {

// A rectangle of pixels: its top left corner and its size.
struct PixelRect {
    int x, y, width, height;
};

// Where a picture lies in a window, in window pixels: as large as fits with its shape kept (or the
// largest whole multiple of its size that fits, when even one does), centred.
PixelRect fit_picture(int window_width, int window_height, int picture_width, int picture_height,
                      bool whole_multiples = false);

// One pixel of 5:6:5 (bits 16) or 5:5:5 (bits 15) as SDL widens it, which the window has always shown:
// each channel v * 255 / 31 rounded down, except 5:6:5's green, which SDL's table sums from its top
// three bits and its low three, each widened and rounded down on its own.
uint32_t widen_pixel(uint16_t p, int bits);

// `count` pixels widened exactly as widen_pixel does, each written `factor` times side by side.
void widen_row(const uint16_t* in, int count, int bits, int factor, uint32_t* out);

// width x height pixels, one to one; pitches in bytes.
void widen_frame(const uint16_t* src, int src_pitch, int width, int height, int bits, uint32_t* dst, int dst_pitch);

// A frame drawn into a whole window of its own: the picture in `view` by nearest neighbours (each
// window pixel takes the frame pixel under its centre), black around it.
class ScaledWidener {
public:
    // For a window of this size; allocates, so it is made again only when the window's size changes.
    ScaledWidener(int frame_width, int frame_height, int window_width, int window_height, bool whole_multiples);
    // The whole window: the picture and the bars.
    void draw(const uint16_t* src, int src_pitch, int bits, uint32_t* dst, int dst_pitch);
    // Only the window pixels that show the frame's pixels in `part` (a rectangle of the frame), which
    // it returns in window coordinates; the rest of the window is left as it was.
    PixelRect draw_part(const uint16_t* src, int src_pitch, int bits, PixelRect part, uint32_t* dst, int dst_pitch);
    const PixelRect& view() const { return view_; }

private:
    int frame_width_, frame_height_, window_width_, window_height_;
    PixelRect view_;
    int factor_;                     // the whole-number scale when both sides scale by it, else 0
    std::vector<int> columns_;       // the frame column under each window column of the view
    std::vector<int> rows_;          // the frame row under each window row of the view
    std::vector<int> first_column_;  // the first view column showing each frame column, then the view's width
    std::vector<int> first_row_;     // the first view row showing each frame row, then the view's height
    std::vector<uint32_t> widened_;  // one frame row widened, for scales that are not whole
};

}  // namespace platform
