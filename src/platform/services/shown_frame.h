// The picture on screen, kept to tell which parts of the next frame differ from it, so a window
// redraws only those.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/services/frame_convert.h"

namespace platform {

// The parts of a frame that differ from the one before it: bands of whole rows, top to bottom, each as
// wide as the columns that changed in it. Bands a few rows apart are joined, so there are few.
struct FrameChanges {
    static constexpr int MAX_BANDS = 8;
    int count = 0;
    std::array<PixelRect, MAX_BANDS> bands{};
};

class ShownFrame {
public:
    // Compares the frame with the one kept, then keeps this one. Everything has changed when nothing
    // was kept or the size or pixel format differs; nothing when the frame is the same. Allocates
    // only when the size changes.
    const FrameChanges& replace(const uint16_t* pixels, int pitch, int width, int height, int bits);
    // The next frame is taken as changed everywhere.
    void forget() { pixels_.clear(); }
    bool empty() const { return pixels_.empty(); }
    const uint16_t* pixels() const { return pixels_.data(); }
    int width() const { return width_; }
    int height() const { return height_; }
    int bits() const { return bits_; }

private:
    std::vector<uint16_t> pixels_;  // rows one after another
    int width_ = 0, height_ = 0, bits_ = 0;
    FrameChanges changes_;
};

}  // namespace platform
