// The window's conversions: SDL's widening of each channel, and frames scaled into a window.
#include "platform/services/frame_convert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using platform::fit_picture;
using platform::PixelRect;
using platform::ScaledWidener;
using platform::widen_pixel;
using platform::widen_row;

// Checks the widening of 15 and 16-bit pixels to 32 bits and the scaling of a frame into a window.
// A table of known colours pins down widen_pixel, which then serves as the reference for whole
// rows and for scaled pictures. The scaling tests work out the frame pixel under each window pixel
// by themselves and compare the window buffer with it, for whole frames and for redrawn parts.
uint16_t rgb565(int r, int g, int b) { return static_cast<uint16_t>(r << 11 | g << 5 | b); }
uint16_t rgb555(int r, int g, int b) { return static_cast<uint16_t>(r << 10 | g << 5 | b); }

// Levels read from SDL's conversion of these formats in a real window (the old present path).
TEST(FrameConvert, WidensEachChannelAsSdlDoes) {
    // Red and blue in these rows are scaled by 255 / 31 and cut down: 20 * 255 / 31 is 164.5,
    // stored as 0xA4 (164). Full six-bit green gives 0xFE while full five-bit green gives 0xFF, so
    // rounding the green channel up to full white would fail. The top byte is 0xFF throughout.
    struct Case {
        uint16_t pixel;
        int bits;
        uint32_t widened;
    } cases[] = {
        {rgb565(0, 0, 0), 16, 0xFF000000},
        {rgb565(31, 63, 31), 16, 0xFFFFFEFF},
        {rgb565(20, 59, 5), 16, 0xFFA4EE29},
        {rgb565(29, 24, 9), 16, 0xFFEE614A},
        {rgb565(1, 48, 2), 16, 0xFF08C210},
        {rgb565(0, 7, 0), 16, 0xFF001C00},
        {rgb555(31, 31, 31), 15, 0xFFFFFFFF},
        {rgb555(20, 29, 5), 15, 0xFFA4EE29},
        {static_cast<uint16_t>(0x8000 | rgb555(1, 2, 3)), 15, 0xFF081018},  // the unused top bit is ignored
    };
    for (const Case& c : cases) {
        EXPECT_EQ(widen_pixel(c.pixel, c.bits), c.widened) << std::hex << c.pixel << " bits " << std::dec << c.bits;
        uint32_t row = 0;
        widen_row(&c.pixel, 1, c.bits, 1, &row);
        EXPECT_EQ(row, c.widened);
    }
}

// The rows' multiplies and shifts against SDL's divisions, for every 16-bit value in both formats,
// each repeated side by side as a scaled window needs.
TEST(FrameConvert, RowsWidenEveryValueAsOnePixelDoes) {
    // Each entry equals its own index, so the table covers the 16-bit range once.
    std::vector<uint16_t> every(65536);
    for (size_t p = 0; p < every.size(); ++p) every[p] = static_cast<uint16_t>(p);
    for (int bits : {15, 16})
        for (int factor : {1, 2, 3, 5}) {
            std::vector<uint32_t> out(every.size() * factor);
            widen_row(every.data(), static_cast<int>(every.size()), bits, factor, out.data());
            // Output i comes from input i / factor: with a factor of 3, outputs 3, 4 and 5 all
            // repeat pixel 1.
            for (size_t i = 0; i < out.size(); ++i)
                ASSERT_EQ(out[i], widen_pixel(every[i / factor], bits))
                    << "bits " << bits << " factor " << factor << " pixel " << std::hex << every[i / factor];
        }
}

TEST(FrameConvert, PictureFitsWithItsShapeKept) {
    struct Case {
        int window_width, window_height;
        bool whole_multiples;
        PixelRect view;
    } cases[] = {
        {640, 480, false, {0, 0, 640, 480}},      {1280, 960, false, {0, 0, 1280, 960}},
        {1000, 600, false, {100, 0, 800, 600}},   {1920, 1080, false, {240, 0, 1440, 1080}},
        {800, 1000, false, {0, 200, 800, 600}},   {1001, 600, false, {100, 0, 800, 600}},
        {1920, 1080, true, {320, 60, 1280, 960}}, {1280, 960, true, {0, 0, 1280, 960}},
        {1279, 960, true, {319, 240, 640, 480}},  {500, 480, true, {0, 52, 500, 375}},  // too small for one
    };
    // In a 1000 x 600 window the height is the limit: 600 * 640 / 480 = 800 wide, leaving bars of
    // 100. At 1001 wide the odd pixel goes to the right bar. With whole multiples, 1279 / 640
    // allows a factor of just 1, and a 500 x 480 window, which cannot hold even that, falls back
    // to a fractional fit of 500 x 375.
    for (const Case& c : cases) {
        const PixelRect v = fit_picture(c.window_width, c.window_height, 640, 480, c.whole_multiples);
        EXPECT_EQ((std::vector<int>{v.x, v.y, v.width, v.height}),
                  (std::vector<int>{c.view.x, c.view.y, c.view.width, c.view.height}))
            << c.window_width << "x" << c.window_height;
    }
}

// A small frame of distinct pixels, drawn into windows of several sizes: each window pixel inside
// the view is the frame pixel under its centre, every pixel outside it black.
TEST(FrameConvert, ScaledFramesTakeThePixelUnderEachCentreWithBlackBars) {
    constexpr int W = 8, H = 6;
    std::vector<uint16_t> frame(W * H);
    // Red and blue repeat after 32 pixels, but green takes i itself, which stays below 48 and fits
    // its six bits, so no two pixels are alike.
    for (int i = 0; i < W * H; ++i) frame[i] = static_cast<uint16_t>(rgb565(i % 32, i, 31 - i % 32));
    struct Size {
        int width, height;
        bool whole_multiples;
    } sizes[] = {{8, 6, false},  {16, 12, false}, {24, 18, false}, {20, 12, false},
                 {10, 9, false}, {13, 7, false},  {20, 12, true},  {27, 19, true}};
    for (const Size& size : sizes) {
        const int stride = size.width + 3;  // a pitch wider than the row
        // The filler is neither black nor a widened colour, whose top byte is 0xFF, so a window
        // pixel left undrawn fails in the bars as well as in the picture.
        std::vector<uint32_t> window(static_cast<size_t>(stride) * size.height, 0x12345678);
        ScaledWidener widener(W, H, size.width, size.height, size.whole_multiples);
        // Both pitches are in bytes: 2 for each frame pixel and 4 for each window pixel.
        widener.draw(frame.data(), W * 2, 16, window.data(), stride * 4);
        const PixelRect& v = widener.view();
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                const bool inside = x >= v.x && x < v.x + v.width && y >= v.y && y < v.y + v.height;
                uint32_t expected = 0;
                if (inside) {
                    // The centre of a pixel lies half a pixel in, so offset and width are doubled
                    // to stay in whole numbers. In a 20 x 12 window the view is 16 wide and starts
                    // at x = 2; window x = 5 is offset 3, and (2 * 3 + 1) * 8 / 32 gives frame
                    // column 1.
                    const int fx = (2 * (x - v.x) + 1) * W / (2 * v.width);
                    const int fy = (2 * (y - v.y) + 1) * H / (2 * v.height);
                    expected = widen_pixel(frame[fy * W + fx], 16);
                }
                ASSERT_EQ(window[y * stride + x], expected)
                    << size.width << "x" << size.height << " at " << x << "," << y;
            }
    }
}

// Only part of the frame redrawn: the window pixels that show that part change, to exactly what a
// whole drawing puts there, every other pixel keeps what it had, and the rectangle returned is the
// one those pixels fill.
TEST(FrameConvert, PartOfAFrameRedrawsOnlyTheWindowPixelsShowingIt) {
    constexpr int W = 8, H = 6;
    constexpr uint32_t UNTOUCHED = 0x12345678;
    std::vector<uint16_t> frame(W * H);
    for (int i = 0; i < W * H; ++i) frame[i] = static_cast<uint16_t>(rgb565(31 - i % 32, i, i % 32));
    struct Size {
        int width, height;
        bool whole_multiples;
    } sizes[] = {{8, 6, false}, {16, 12, false}, {24, 18, false}, {20, 12, false}, {13, 7, false}, {5, 4, false}};
    const PixelRect parts[] = {{0, 0, 8, 6}, {2, 1, 3, 2}, {7, 5, 1, 1}, {0, 3, 8, 1}, {3, 0, 1, 6}};
    for (const Size& size : sizes)
        for (const PixelRect& part : parts) {
            const int stride = size.width + 2;
            std::vector<uint32_t> window(static_cast<size_t>(stride) * size.height, UNTOUCHED);
            ScaledWidener widener(W, H, size.width, size.height, size.whole_multiples);
            const PixelRect drawn = widener.draw_part(frame.data(), W * 2, 16, part, window.data(), stride * 4);
            const PixelRect& v = widener.view();
            // The bounds start inside out, so the first pixel that shows the part sets all four.
            // The right and bottom bounds are exclusive, which is why x + 1 and y + 1 are stored.
            int left = size.width, top = size.height, right = 0, bottom = 0;  // what shows the part
            for (int y = 0; y < size.height; ++y)
                for (int x = 0; x < size.width; ++x) {
                    // Outside the view these can fall beyond the frame. That is harmless because
                    // shows also tests the view, and the frame is read only when shows is true.
                    const int fx = (2 * (x - v.x) + 1) * W / (2 * v.width);
                    const int fy = (2 * (y - v.y) + 1) * H / (2 * v.height);
                    const bool shows = x >= v.x && x < v.x + v.width && y >= v.y && y < v.y + v.height &&
                                       fx >= part.x && fx < part.x + part.width && fy >= part.y &&
                                       fy < part.y + part.height;
                    if (shows) left = std::min(left, x), right = std::max(right, x + 1);
                    if (shows) top = std::min(top, y), bottom = std::max(bottom, y + 1);
                    ASSERT_EQ(window[y * stride + x], shows ? widen_pixel(frame[fy * W + fx], 16) : UNTOUCHED)
                        << size.width << "x" << size.height << " part at " << part.x << "," << part.y << " pixel " << x
                        << "," << y;
                }
            // A shrunken window can skip the part altogether. At 5 pixels wide the sampled frame
            // columns are 0, 2, 4, 5 and 7, so the part made of column 3 appears nowhere and the
            // returned rectangle must have no area.
            if (right == 0) {
                EXPECT_EQ(drawn.width * drawn.height, 0) << size.width << "x" << size.height;
                continue;
            }
            EXPECT_EQ((std::vector<int>{drawn.x, drawn.y, drawn.width, drawn.height}),
                      (std::vector<int>{left, top, right - left, bottom - top}))
                << size.width << "x" << size.height << " part at " << part.x << "," << part.y;
        }
}

TEST(FrameConvert, OneToOneKeepsTheDestinationPitch) {
    const uint16_t frame[] = {rgb565(31, 0, 0), rgb565(0, 63, 0), rgb565(0, 0, 31), rgb565(31, 63, 31)};
    uint32_t out[2 * 3] = {1, 1, 7, 1, 1, 7};
    // The destination pitch of 12 bytes is three pixels for a picture two wide. The third pixel of
    // each row, preset to 7, is padding and must survive.
    platform::widen_frame(frame, 4, 2, 2, 16, out, 12);
    EXPECT_EQ(std::vector<uint32_t>(out, out + 6),
              (std::vector<uint32_t>{0xFFFF0000, 0xFF00FE00, 7, 0xFF0000FF, 0xFFFFFEFF, 7}));
}

}  // namespace
