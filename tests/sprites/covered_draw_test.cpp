// Drawing around covered rectangles: the pixels outside them are what a whole draw leaves, the ones
// inside are not written; and which stretched draws cover their rectangle whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screen_fixture.h"
#include "sprites/covered_draw.h"
#include "sprites/stretched_frame.h"

namespace {

// Paints one sprite onto a freshly filled back buffer in two ways, whole and around a list of
// rectangles, and compares the two screens pixel by pixel. The sprite lives in the fixture, a
// helper fills its single frame, and a second helper copies the back buffer into a flat vector so
// that both results can be held at once. The last test goes the other way and asks which stretched
// draws may be counted on to fill their rectangle, the answer a caller needs before it leaves out
// what lies beneath.
constexpr uint32_t STILL_VISIBLE = SPRITE_ATTR_STILL | SPRITE_ATTR_VISIBLE;
// At (100, 50) the sprite takes columns 100 to 159 and rows 50 to 89, and the rectangles in the
// cases are placed against those edges.
constexpr int W = 60, H = 40;

class CoveredDraw : public ScreenTest {
protected:
    Sprite sprite{};
    void TearDown() override {
        // The sprite goes first, while the display that its surfaces were made under still exists.
        sprite_destroy(&sprite);
        ScreenTest::TearDown();
    }
    // A still sprite whose frame is coded by place, with the key on one diagonal band.
    void make_sprite(int w, int h, bool keyed_band) {
        TestBitmap picture(w, h, 16);
        // Row 0 has the key in columns 0, 1, 7, 8, 14, 15 and so on. A coded pixel cannot equal
        // the key here, since that would need y = 248.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) picture.set16(x, y, keyed_band && (x + y) % 7 < 2 ? KEY : coded(x, y));
        ASSERT_EQ(sprite_create(&sprite, 0, 0, w, h, 1, STILL_VISIBLE, DDSCAPS_SYSTEMMEMORY, KEY, 16), 1);
        ASSERT_EQ(sprite_load_frame(&sprite, &picture.file, 0, 0, 0, SPRITE_LOAD_PIXELS), 1);
    }
    static std::vector<uint16_t> screen() {
        // Row after row, so pixel (x, y) is found at y * 640 + x, the index the comparison uses.
        std::vector<uint16_t> pixels;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) pixels.push_back(screen_pixel(x, y));
        return pixels;
    }
};

TEST_F(CoveredDraw, LeavesWhatTheWholeDrawLeavesOutsideTheRectanglesAndNothingInside) {
    make_sprite(W, H, true);
    const struct Case {
        const char* name;
        float x, y;
        std::vector<Rect> covered;
    } cases[] = {
        {"nothing covered", 100, 50, {}},
        {"one inside", 100, 50, {{110, 60, 130, 75}}},
        {"overlapping, one beyond the sprite", 100, 50, {{90, 55, 125, 70}, {120, 65, 200, 120}}},
        {"side by side across the sprite", 100, 50, {{100, 60, 120, 80}, {120, 58, 160, 78}, {130, 40, 140, 95}}},
        {"the whole sprite", 100, 50, {{0, 0, 640, 480}}},
        {"off the screen's edges", -20, 450, {{-10, 455, 5, 470}, {20, 460, 30, 500}}},
        {"outside the sprite", 100, 50, {{0, 0, 99, 480}, {161, 0, 640, 480}}},
        {"more than can be taken", 100, 50, std::vector<Rect>(COVERED_DRAW_MAX_RECTS + 3, Rect{105, 55, 110, 60})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprite.x = c.x;
        sprite.y = c.y;
        surface_fill(back_buffer, BACKGROUND, nullptr);
        ASSERT_EQ(sprite_draw(&sprite, back_buffer), 1);
        const std::vector<uint16_t> whole = screen();
        // The second draw needs the same empty background, or pixels of the first would pass for
        // its own.
        surface_fill(back_buffer, BACKGROUND, nullptr);
        ASSERT_EQ(sprite_draw_around(&sprite, c.covered.data(), static_cast<int>(c.covered.size()), back_buffer), 1);
        const std::vector<uint16_t> around = screen();
        // Rectangles past the limit are ignored and their pixels drawn as usual. The overlong case
        // repeats one rectangle, so its result does not depend on which of them are taken.
        const int taken = std::min(static_cast<int>(c.covered.size()), COVERED_DRAW_MAX_RECTS);
        int skipped = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                bool inside = false;
                for (int i = 0; i < taken; ++i) {
                    const Rect& r = c.covered[i];
                    // Right and bottom are exclusive: {110, 60, 130, 75} covers columns 110 to 129
                    // and rows 60 to 74.
                    inside = inside || (x >= r.left && x < r.right && y >= r.top && y < r.bottom);
                }
                const size_t at = static_cast<size_t>(y) * 640 + x;
                ASSERT_EQ(around[at], inside ? BACKGROUND : whole[at]) << x << "," << y;
                // Counts the pixels the whole draw painted and the other left out. Keyed pixels do
                // not count, being background in both.
                skipped += inside && whole[at] != BACKGROUND;
            }
        if (taken > 0 && std::string(c.name) != "outside the sprite") {
            EXPECT_GT(skipped, 0) << "something was left out";
        }
    }
}

// At a fractional position the whole draw stretches by a pixel; cutting it up would move columns.
TEST_F(CoveredDraw, AFractionalPositionOrAHiddenSpriteIsDrawnAsAWholeDrawIs) {
    make_sprite(W, H, false);
    const Rect covered{110, 60, 130, 75};
    for (bool hidden : {false, true}) {
        // The left edge -10.5 becomes -10 and the right edge 49.5 becomes 49, so 60 frame columns
        // go into 59.
        sprite.x = -10.5f;
        sprite.y = 50.25f;
        if (hidden) sprite_hide(&sprite);
        surface_fill(back_buffer, BACKGROUND, nullptr);
        sprite_draw(&sprite, back_buffer);
        const std::vector<uint16_t> whole = screen();
        surface_fill(back_buffer, BACKGROUND, nullptr);
        EXPECT_EQ(sprite_draw_around(&sprite, &covered, 1, back_buffer), 1);
        EXPECT_TRUE(screen() == whole) << "hidden " << hidden;
    }
}

TEST_F(CoveredDraw, AStretchedDrawCoversItsRectangleOnlyWhenItsKeptPictureIsOpaqueAndFits) {
    for (bool keyed_band : {false, true}) {
        make_sprite(W, H, keyed_band);
        sprite.x = 30;
        sprite.y = 20;
        StretchedFrame picture{};
        ASSERT_TRUE(stretched_frame_make(&picture, &sprite, 150, 70, KEY));
        Rect covered{};
        // The band of key pixels leaves holes in the stretched picture, so the keyed sprite must
        // not be reported as covering anything.
        EXPECT_EQ(sprite_stretched_covers(&sprite, &picture, 150, 70, &covered), !keyed_band);
        if (!keyed_band) {
            EXPECT_EQ(covered.left, 30);
            EXPECT_EQ(covered.top, 20);
            EXPECT_EQ(covered.right, 180);
            EXPECT_EQ(covered.bottom, 90);
            // And it does: every pixel of the rectangle is drawn.
            surface_fill(back_buffer, BACKGROUND, nullptr);
            sprite_draw_stretched(&sprite, &picture, 150, 70, back_buffer);
            for (int y = covered.top; y < covered.bottom; ++y)
                for (int x = covered.left; x < covered.right; ++x) ASSERT_NE(screen_pixel(x, y), BACKGROUND);
        }
        EXPECT_FALSE(sprite_stretched_covers(&sprite, &picture, 151, 70, &covered)) << "stretched anew: not kept";
        sprite.x = -10.5f;  // both edges truncated toward zero: a pixel narrower
        // From -10 to 139 (139.5 truncated) is 149 columns, which the kept picture of 150 does not
        // fit.
        EXPECT_FALSE(sprite_stretched_covers(&sprite, &picture, 150, 70, &covered)) << "a pixel narrower";
        // Back to a whole position, so that hiding is the one reason left for the refusal below.
        sprite.x = 30;
        sprite_hide(&sprite);
        EXPECT_FALSE(sprite_stretched_covers(&sprite, &picture, 150, 70, &covered)) << "hidden";
        stretched_frame_release(&picture);
        // The next pass creates its sprite in the same record. After the last pass TearDown
        // destroys the record once more, so destroying it twice has to be harmless.
        sprite_destroy(&sprite);
    }
}

}  // namespace
