// The picture on screen kept beside each new frame: what differs comes back as few bands of rows,
// as narrow as the columns that changed, and the kept picture becomes the new frame.
#include "platform/services/shown_frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace {

using platform::FrameChanges;
using platform::PixelRect;
using platform::ShownFrame;

// The unequal widths keep the two layouts apart: the frame handed in steps PITCH pixels per row,
// the kept picture steps W. Calls below pass the pitch as PITCH * 2, since it is given in bytes
// and a pixel takes two.
constexpr int W = 40, H = 200, PITCH = W + 3;  // a pitch wider than the row, in pixels

std::vector<uint16_t> test_frame() {
    std::vector<uint16_t> frame(static_cast<size_t>(PITCH) * H, 0xBEEF);  // the padding is never read as pixels
    // No two pixels of the frame are equal: 311 and 7 share no factor and x stays below 40, so a
    // shifted row or column shows up. The largest value, 199 * 311 + 39 * 7 = 62162, still fits 16
    // bits.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) frame[y * PITCH + x] = static_cast<uint16_t>(y * 311 + x * 7);
    return frame;
}

// Turns the first count bands into plain {x, y, width, height} lists, which gtest can compare and
// print; entries past count are left out.
std::vector<std::vector<int>> bands_of(const FrameChanges& changes) {
    std::vector<std::vector<int>> bands;
    for (int i = 0; i < changes.count; ++i)
        bands.push_back({changes.bands[i].x, changes.bands[i].y, changes.bands[i].width, changes.bands[i].height});
    return bands;
}

// Compares the kept picture, packed at W pixels per row, with a frame stepped by PITCH. ASSERT_EQ
// leaves this helper at the first difference, so one bad picture gives one message; the calling
// test goes on.
void expect_kept(const ShownFrame& shown, const std::vector<uint16_t>& frame) {
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) ASSERT_EQ(shown.pixels()[y * W + x], frame[y * PITCH + x]) << x << "," << y;
}

TEST(ShownFrame, TheFirstFrameAndAnyOfAnotherSizeOrFormatChangeEverything) {
    std::vector<uint16_t> frame = test_frame();
    ShownFrame shown;
    EXPECT_EQ(bands_of(shown.replace(frame.data(), PITCH * 2, W, H, 16)),
              (std::vector<std::vector<int>>{{0, 0, W, H}}));
    expect_kept(shown, frame);
    // The same pixels again, in the same size and format, give no band.
    EXPECT_EQ(shown.replace(frame.data(), PITCH * 2, W, H, 16).count, 0);
    // The pixels are the same as before here and in the next two calls; just the last argument,
    // the width or the height differs, and that alone must bring the whole frame back.
    EXPECT_EQ(bands_of(shown.replace(frame.data(), PITCH * 2, W, H, 15)),
              (std::vector<std::vector<int>>{{0, 0, W, H}}));
    EXPECT_EQ(bands_of(shown.replace(frame.data(), PITCH * 2, W - 1, H, 15)),
              (std::vector<std::vector<int>>{{0, 0, W - 1, H}}));
    EXPECT_EQ(bands_of(shown.replace(frame.data(), PITCH * 2, W, H - 1, 15)),
              (std::vector<std::vector<int>>{{0, 0, W, H - 1}}));
    // Without forget the next call would repeat the one before it and count 0; the single band
    // shows that the kept picture is gone.
    shown.forget();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(shown.replace(frame.data(), PITCH * 2, W, H - 1, 15).count, 1);
}

// Changed rows 10, 20 and 25 join into one band: columns 3 to 30 give width 28, rows 10 to 25
// height 16. Rows 17 apart stay separate. With ten rows spaced too far to join, the eighth band
// starts at row 119 and also takes rows 140 and 199, so it is 199 - 119 + 1 = 81 rows high and
// spans columns 0 to 9.
TEST(ShownFrame, ChangedPixelsComeBackAsFewNarrowBands) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> changed;  // x, y
        std::vector<std::vector<int>> bands;
    } cases[] = {
        {"one pixel", {{5, 7}}, {{5, 7, 1, 1}}},
        {"the corners' rows", {{0, 0}, {W - 1, H - 1}}, {{0, 0, 1, 1}, {W - 1, H - 1, 1, 1}}},
        {"near rows joined", {{9, 10}, {3, 20}, {30, 25}}, {{3, 10, 28, 16}}},
        {"rows far apart", {{9, 10}, {3, 40}}, {{9, 10, 1, 1}, {3, 40, 1, 1}}},
        {"a whole row", {{0, 60}, {W - 1, 60}}, {{0, 60, W, 1}}},
        {"four pixels in one word and the next", {{3, 2}, {4, 2}}, {{3, 2, 2, 1}}},
        {"more bands than kept: the last takes the rest",
         {{1, 0}, {2, 17}, {3, 34}, {4, 51}, {5, 68}, {6, 85}, {7, 102}, {8, 119}, {9, 140}, {0, 199}},
         {{1, 0, 1, 1},
          {2, 17, 1, 1},
          {3, 34, 1, 1},
          {4, 51, 1, 1},
          {5, 68, 1, 1},
          {6, 85, 1, 1},
          {7, 102, 1, 1},
          {0, 119, 10, 81}}},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> frame = test_frame();
        ShownFrame shown;
        // Keeps the unchanged frame first, so that the next replace reports just the pixels
        // flipped below.
        shown.replace(frame.data(), PITCH * 2, W, H, 16);
        // XOR with a non-zero value is sure to change the pixel, whatever it held.
        for (auto [x, y] : c.changed) frame[y * PITCH + x] ^= 0x0421;
        EXPECT_EQ(bands_of(shown.replace(frame.data(), PITCH * 2, W, H, 16)), c.bands) << c.what;
        expect_kept(shown, frame);
        // A third call with the same frame must find nothing, which shows that the second one
        // updated the kept picture and did not merely compare.
        EXPECT_EQ(shown.replace(frame.data(), PITCH * 2, W, H, 16).count, 0) << c.what;
    }
}

// Frames after frames with pixels changed at random: every changed pixel is inside a band, the bands
// go down the frame without overlapping, and the kept picture is always the last frame.
TEST(ShownFrame, EveryChangeIsInsideABand) {
    // The fixed seed repeats the same rounds on each run, so a failing round number can be
    // reproduced.
    std::mt19937 random(7);
    std::vector<uint16_t> frame = test_frame();
    ShownFrame shown;
    shown.replace(frame.data(), PITCH * 2, W, H, 16);
    for (int round = 0; round < 200; ++round) {
        const std::vector<uint16_t> before = frame;
        const int count = static_cast<int>(random() % 30);
        // A pixel may be hit more than once, but at most 29 additions of at most 100 cannot wrap
        // 16 bits back to the old value, so a hit pixel does differ. The column is taken modulo W
        // to stay out of the padding.
        for (int i = 0; i < count; ++i) frame[(random() % H) * PITCH + random() % W] += 1 + random() % 100;
        const FrameChanges& changes = shown.replace(frame.data(), PITCH * 2, W, H, 16);
        ASSERT_LE(changes.count, FrameChanges::MAX_BANDS);
        // Bands may touch but not overlap: the next one starts at or below the row after the
        // previous one's last.
        for (int i = 1; i < changes.count; ++i)
            ASSERT_GE(changes.bands[i].y, changes.bands[i - 1].y + changes.bands[i - 1].height);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // Unchanged pixels are not checked, since a band may cover them when it joins rows
                // or columns.
                if (frame[y * PITCH + x] == before[y * PITCH + x]) continue;
                bool inside = false;
                for (int i = 0; i < changes.count; ++i) {
                    const PixelRect& b = changes.bands[i];
                    inside = inside || (x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height);
                }
                ASSERT_TRUE(inside) << "round " << round << " pixel " << x << "," << y;
            }
        expect_kept(shown, frame);
    }
}

}  // namespace
