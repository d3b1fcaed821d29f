// Frame surfaces: creation, cutting frames from pictures, drawing onto the back buffer, copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "screen_fixture.h"

namespace {

// Cuts frames out of in-memory pictures, draws them, and reads the surfaces back pixel by pixel.
// Since a coded pixel tells the place it came from, one comparison shows both that something was
// copied and that it came from the right spot. The usual path is to create the record, load a
// frame, set a position and draw, then to check the drawn area and that the rest of the screen is
// still background. The sprite belongs to the fixture and is destroyed before the display shuts
// down; the remaining tests cover refusals, shared copies and null sprites.
constexpr uint32_t STILL_VISIBLE = SPRITE_ATTR_STILL | SPRITE_ATTR_VISIBLE;

// A sheet of cells of w x h framed by border lines, every pixel coded by its place.
TestBitmap coded_sheet(int columns, int rows, int w, int h) {
    // Each cell brings one border line and a last one closes the sheet: 4 x 3 cells of 34 x 68
    // give 141 x 208, within the range where coded pixels are distinct.
    TestBitmap sheet(columns * (w + 1) + 1, rows * (h + 1) + 1, 16);
    for (int y = 0; y < sheet.file.info_header.height; ++y)
        for (int x = 0; x < sheet.file.info_header.width; ++x) sheet.set16(x, y, coded(x, y));
    // The file's buffer points into the vector's storage. Returning the local elides or moves it,
    // which keeps that storage; a copied TestBitmap would still point into the one it was copied
    // from.
    return sheet;
}

class SpriteFrames : public ScreenTest {
protected:
    Sprite sprite{};
    void TearDown() override {
        sprite_destroy(&sprite);
        ScreenTest::TearDown();
    }
    // A one-frame still sprite whose frame shows a picture of the given pixels.
    void make_sprite(int w, int h, const std::function<uint16_t(int, int)>& pixel) {
        TestBitmap picture(w, h, 16);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) picture.set16(x, y, pixel(x, y));
        ASSERT_EQ(sprite_create(&sprite, 0, 0, w, h, 1, STILL_VISIBLE, DDSCAPS_SYSTEMMEMORY, KEY, 16), 1);
        // Mode 1 takes (0, 0) as a pixel corner. This picture has no border lines, so cell mode
        // would start one pixel too far in.
        ASSERT_EQ(sprite_load_frame(&sprite, &picture.file, 0, 0, 0, 1), 1);
    }
    // True when the frame's surface holds the w x h part of the sheet that starts at (x, y).
    bool frame_holds(int frame, int x, int y) const {
        // Compares the sprite's own width only; columns added by extra_width are outside this
        // check.
        for (int r = 0; r < sprite.height; ++r)
            for (int c = 0; c < sprite.width; ++c)
                if (pixel_of(sprite.frame_surfaces[frame], c, r) != coded(x + c, y + r)) return false;
        return true;
    }
    bool frame_blank(int frame) const {
        // The added columns are included here, so a refused load that wrote anywhere in the frame
        // is noticed.
        for (int r = 0; r < sprite.height; ++r)
            for (int c = 0; c < sprite.width + sprite.extra_width; ++c)
                if (pixel_of(sprite.frame_surfaces[frame], c, r) != 0) return false;
        return true;
    }
};

}  // namespace

TEST_F(SpriteFrames, CreateSetsTheRecordAndMakesOneSurfacePerFrame) {
    std::memset(&sprite, 0x5A, sizeof sprite);  // a record that held something else
    // Set after the fill and before the create, because creation reads this field instead of
    // resetting it: the surfaces come out 34 + 3 = 37 wide.
    sprite.extra_width = 3;
    ASSERT_EQ(sprite_create(&sprite, 12, -7, 34, 68, 5, 0x14, DDSCAPS_SYSTEMMEMORY, KEY, 16), 1);
    EXPECT_EQ(sprite.state, 1);
    EXPECT_EQ(sprite.attributes, 0x14u);
    EXPECT_EQ(sprite.x, 12);
    EXPECT_EQ(sprite.y, -7);
    EXPECT_EQ(sprite.width, 34);
    EXPECT_EQ(sprite.height, 68);
    EXPECT_EQ(sprite.frame_count, 5);
    EXPECT_EQ(sprite.bits_per_pixel, 16);
    for (int v : {sprite.finished, sprite.frame, sprite.animation, sprite.anim_tick, sprite.anim_step,
                  sprite.anim_ticks_per_frame, sprite.counters[0], sprite.counters[3]})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(sprite.vx, 0);
    EXPECT_EQ(sprite.vy, 0);
    // The owner's variables are left alone.
    int32_t untouched;
    // Builds the same byte pattern as an int, to compare with a field that creation must not
    // write.
    std::memset(&untouched, 0x5A, sizeof untouched);
    EXPECT_EQ(sprite.user_ints[15], untouched);
    EXPECT_EQ(sprite.extra_width, 3);
    for (const int32_t* sequence : sprite.anim_sequences) EXPECT_EQ(sequence, nullptr);
    for (int i = 0; i < SPRITE_MAX_FRAMES; ++i) {
        // Slots past the frame count must be null, not the leftover pattern, since a non-null slot
        // is taken for a surface.
        ASSERT_EQ(sprite.frame_surfaces[i] != nullptr, i < 5) << i;
        if (i < 5) {
            EXPECT_EQ(platform::surface_width(sprite.frame_surfaces[i]), 37);
            EXPECT_EQ(platform::surface_height(sprite.frame_surfaces[i]), 68);
        }
    }
}

TEST_F(SpriteFrames, CreateWithNoFramesMakesNothingAndFailsWhenASurfaceCannotBeMade) {
    EXPECT_EQ(sprite_create(&sprite, 0, 0, 10, 10, 0, STILL_VISIBLE, DDSCAPS_SYSTEMMEMORY, KEY, 16), 1);
    for (Surface surface : sprite.frame_surfaces) EXPECT_EQ(surface, nullptr);
    // Two frames are asked for, but a surface of width 0 cannot be made. The call reports failure
    // and leaves no surface in the first slot.
    EXPECT_EQ(sprite_create(&sprite, 0, 0, 0, 10, 2, STILL_VISIBLE, DDSCAPS_SYSTEMMEMORY, KEY, 16), 0);
    EXPECT_EQ(sprite.frame_surfaces[0], nullptr);
}

TEST_F(SpriteFrames, CellsAreFramedByBorderLinesAndPixelModeTakesTheCornerAsGiven) {
    TestBitmap sheet = coded_sheet(4, 3, 34, 68);
    ASSERT_EQ(sprite_create(&sprite, 0, 0, 34, 68, 4, 0x14, DDSCAPS_SYSTEMMEMORY, KEY, 16), 1);
    // Cleared beforehand so that finding the bit set afterwards proves the load did it.
    sprite.attributes &= ~SPRITE_ATTR_FRAME_LOADED;
    ASSERT_EQ(sprite_load_frame(&sprite, &sheet.file, 0, 2, 1, 0), 1);
    EXPECT_TRUE(sprite.attributes & SPRITE_ATTR_FRAME_LOADED);
    // A cell starts at 1 + column * (width + 1), and likewise down: column 2 gives 1 + 2 * 35 =
    // 71, row 1 gives 1 + 1 * 69 = 70.
    EXPECT_TRUE(frame_holds(0, 71, 70));
    ASSERT_EQ(sprite_load_frame(&sprite, &sheet.file, 1, 0, 0, 0), 1);
    EXPECT_TRUE(frame_holds(1, 1, 1));
    ASSERT_EQ(sprite_load_frame(&sprite, &sheet.file, 2, 3, 2, 0), 1);  // the last cell
    EXPECT_TRUE(frame_holds(2, 106, 139));
    ASSERT_EQ(sprite_load_frame(&sprite, &sheet.file, 3, 5, 9, 1), 1);
    EXPECT_TRUE(frame_holds(3, 5, 9));
}

TEST_F(SpriteFrames, FramesOutsideTheSheetOrTheRecordAreRefusedAndNothingIsCopied) {
    TestBitmap sheet = coded_sheet(4, 3, 34, 68);
    // As large as the sheet, so the depth is the only thing wrong with it.
    TestBitmap eight_bit(141, 208, 8);
    // The headers stay valid and only the pixels are absent, which keeps this case apart from the
    // null picture.
    BitmapFile unloaded = sheet.file;
    unloaded.buffer = nullptr;
    ASSERT_EQ(sprite_create(&sprite, 0, 0, 34, 68, 2, 0x14, DDSCAPS_SYSTEMMEMORY, KEY, 16), 1);
    // Each case misses by as little as it can. Cell column 4 would start at 1 + 4 * 35 = 141, the
    // sheet's width; pixel corner 108 would end at 142, and row 141 at 209 of 208. Frame 2 has no
    // surface because the record was created with two frames.
    struct Case {
        const char* name;
        const BitmapFile* bitmap;
        int frame, cx, cy, mode;
    } cases[] = {
        {"cell past the right edge", &sheet.file, 0, 4, 0, 0},
        {"cell past the bottom", &sheet.file, 0, 0, 3, 0},
        {"cell before the left edge", &sheet.file, 0, -1, 0, 0},
        {"pixels past the right edge", &sheet.file, 0, 108, 0, 1},
        {"pixels past the bottom", &sheet.file, 0, 0, 141, 1},
        {"pixels above the top", &sheet.file, 0, 0, -1, 1},
        {"frame without a surface", &sheet.file, 2, 0, 0, 0},
        {"frame index 64", &sheet.file, 64, 0, 0, 0},
        {"frame index -1", &sheet.file, -1, 0, 0, 0},
        {"an 8-bit picture", &eight_bit.file, 0, 0, 0, 0},
        {"nothing loaded", &unloaded, 0, 0, 0, 0},
        {"no picture", nullptr, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sprite_load_frame(&sprite, c.bitmap, c.frame, c.cx, c.cy, c.mode), 0) << c.name;
        EXPECT_FALSE(sprite.attributes & SPRITE_ATTR_FRAME_LOADED) << c.name;
        EXPECT_TRUE(frame_blank(0)) << c.name;
    }
    // The largest corner that still fits is accepted.
    EXPECT_EQ(sprite_load_frame(&sprite, &sheet.file, 1, 107, 140, 1), 1);
    EXPECT_TRUE(frame_holds(1, 107, 140));
}

TEST_F(SpriteFrames, ExtraWidthLeavesTheAddedColumnsBlank) {
    TestBitmap sheet = coded_sheet(2, 1, 6, 4);
    // Must precede the create, which sizes the surface: 6 + 2 = 8 columns.
    sprite.extra_width = 2;
    ASSERT_EQ(sprite_create(&sprite, 0, 0, 6, 4, 1, STILL_VISIBLE, DDSCAPS_SYSTEMMEMORY, KEY, 16), 1);
    ASSERT_EQ(sprite_load_frame(&sprite, &sheet.file, 0, 1, 0, 0), 1);
    EXPECT_TRUE(frame_holds(0, 8, 1));
    // The cell covers sheet columns 8 to 13. Copying the full surface width would bring in the
    // border at 14 and run past the sheet's last column.
    for (int r = 0; r < 4; ++r)
        for (int c = 6; c < 8; ++c) EXPECT_EQ(pixel_of(sprite.frame_surfaces[0], c, r), 0);
}

TEST_F(SpriteFrames, EightBitFramesCopyBytesRowByRowAtTheSurfacePitch) {
    TestBitmap sheet(2 * 7 + 1, 5 + 2, 8);
    // The sheet has 15 * 7 = 105 bytes, so the counter does not wrap and each byte names its own
    // offset.
    for (size_t i = 0; i < sheet.bytes.size(); ++i) sheet.bytes[i] = static_cast<uint8_t>(i);
    ASSERT_EQ(sprite_create(&sprite, 0, 0, 6, 5, 1, STILL_VISIBLE, DDSCAPS_SYSTEMMEMORY, 0, 8), 1);
    ASSERT_EQ(sprite_load_frame8(&sprite, &sheet.file, 0, 1, 0, 0), 1);
    int pitch = 0;
    // The pitch is in bytes and may be larger than the 6 columns, so rows are found through it and
    // not through the width.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(platform::lock_pixels(sprite.frame_surfaces[0], &pitch));
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c) EXPECT_EQ(bytes[r * pitch + c], (1 + r) * 15 + 8 + c) << r << "," << c;
    platform::unlock_pixels(sprite.frame_surfaces[0]);
    // Cell column 2 would start at 1 + 2 * 7 = 15, just past the last column.
    EXPECT_EQ(sprite_load_frame8(&sprite, &sheet.file, 0, 2, 0, 0), 0);
    TestBitmap sixteen(15, 7, 16);
    EXPECT_EQ(sprite_load_frame8(&sprite, &sixteen.file, 0, 0, 0, 0), 0);
}

TEST_F(SpriteFrames, DrawCopiesTheFrameSkippingTheKeyColour) {
    make_sprite(6, 4, [](int x, int y) { return (x + y) % 3 == 0 ? KEY : coded(x, y); });
    sprite_set_position(&sprite, 100, 50);
    ASSERT_EQ(sprite_draw(&sprite, back_buffer), 1);
    // Where x + y is a multiple of 3 the frame holds the key, so the background must show through,
    // as at (100, 50) itself.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(screen_pixel(100 + x, 50 + y), (x + y) % 3 == 0 ? BACKGROUND : coded(x, y)) << x << "," << y;
    EXPECT_TRUE(untouched_outside(100, 50, 106, 54));
}

TEST_F(SpriteFrames, HiddenSpritesAreNotDrawnButAnswerOne) {
    make_sprite(6, 4, coded);
    sprite_set_position(&sprite, 10, 10);
    sprite_hide(&sprite);
    EXPECT_EQ(sprite_draw(&sprite, back_buffer), 1);
    EXPECT_EQ(sprite_draw_scaled(&sprite, 30, 30, back_buffer), 1);
    // An empty rectangle excludes nothing, so this checks the whole screen.
    EXPECT_TRUE(untouched_outside(0, 0, 0, 0));
}

TEST_F(SpriteFrames, EdgesAreTruncatedTowardZero) {
    // At a negative fraction the left (or top) edge rounds up and the right one down: one pixel
    // narrower, the frame squeezed into it. At a positive fraction both round down: full size.
    struct Case {
        float x, y;
        int left, top, right, bottom;     // the screen pixels drawn
        // In the last case the left edge -3.5 becomes -3 and the right edge 30.5 becomes 30, so
        // screen column 0 shows frame column 3 and column 29 shows 32. Down, -2 to 65 puts frame
        // row 2 at the top and 66 at the bottom.
        uint16_t top_left, bottom_right;  // the frame pixels they show
    } cases[] = {
        {-0.5f, 10, 0, 10, 33, 78, coded(0, 0), coded(32, 67)},
        {10.5f, 10.75f, 10, 10, 44, 78, coded(0, 0), coded(33, 67)},
        {20, -0.25f, 20, 0, 54, 67, coded(0, 0), coded(33, 66)},
        {-3.5f, -2.5f, 0, 0, 30, 65, coded(3, 2), coded(32, 66)},
    };
    make_sprite(34, 68, coded);
    for (const Case& c : cases) {
        surface_fill(back_buffer, BACKGROUND, nullptr);
        sprite.x = c.x;
        sprite.y = c.y;
        ASSERT_EQ(sprite_draw(&sprite, back_buffer), 1);
        // This catches a draw that reaches too far; the two corner pixels below catch one that
        // stops short or is shifted.
        EXPECT_TRUE(untouched_outside(c.left, c.top, c.right, c.bottom)) << c.x << "," << c.y;
        EXPECT_EQ(screen_pixel(c.left, c.top), c.top_left) << c.x << "," << c.y;
        EXPECT_EQ(screen_pixel(c.right - 1, c.bottom - 1), c.bottom_right) << c.x << "," << c.y;
    }
    // The narrower one along a row: frame columns 0..32, the 34th left out.
    surface_fill(back_buffer, BACKGROUND, nullptr);
    sprite.x = -0.5f;
    sprite.y = 10;
    sprite_draw(&sprite, back_buffer);
    // Screen column x takes x * 34 / 33 rounded down, which is still x for each of the 33 columns.
    for (int x = 0; x < 33; ++x) ASSERT_EQ(screen_pixel(x, 10), coded(x, 0)) << x;
}

TEST_F(SpriteFrames, SpritesPartlyOffTheScreenDrawTheirVisiblePart) {
    make_sprite(20, 20, coded);
    struct Case {
        int x, y;
    } cases[] = {{630, 470}, {-15, -5}, {-5, 470}, {625, -19}};
    for (const Case& c : cases) {
        surface_fill(back_buffer, BACKGROUND, nullptr);
        sprite_set_position(&sprite, c.x, c.y);
        ASSERT_EQ(sprite_draw(&sprite, back_buffer), 1);
        // The part of the sprite on the screen. At (-15, -5) it is 5 x 15 pixels, and screen pixel
        // (0, 0) shows frame pixel (15, 5).
        const int left = std::max(c.x, 0), top = std::max(c.y, 0);
        const int right = std::min(c.x + 20, 640), bottom = std::min(c.y + 20, 480);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                ASSERT_EQ(screen_pixel(x, y), coded(x - c.x, y - c.y)) << c.x << "," << c.y << " at " << x << "," << y;
        EXPECT_TRUE(untouched_outside(left, top, right, bottom));
    }
    // Wholly outside, in three cases by the smallest step: 640 and 480 are the first column and
    // row off the screen, and at -20 the sprite ends exactly at 0. Drawing nothing still counts as
    // success.
    for (const Case& c : {Case{-1000, 0}, Case{640, 0}, Case{0, 480}, Case{-20, -20}}) {
        sprite_set_position(&sprite, c.x, c.y);
        surface_fill(back_buffer, BACKGROUND, nullptr);
        EXPECT_EQ(sprite_draw(&sprite, back_buffer), 1);
        EXPECT_TRUE(untouched_outside(0, 0, 0, 0)) << c.x << "," << c.y;
    }
}

TEST_F(SpriteFrames, ScaledDrawStretchesTheWholeFrameToTheGivenSize) {
    make_sprite(2, 2, [](int x, int y) { return coded(x, y); });
    sprite_set_position(&sprite, 300, 200);
    ASSERT_EQ(sprite_draw_scaled(&sprite, 4, 6, back_buffer), 1);
    // Each frame pixel becomes a block 2 wide and 3 high, hence the two divisions.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(screen_pixel(300 + x, 200 + y), coded(x / 2, y / 3)) << x << "," << y;
    EXPECT_TRUE(untouched_outside(300, 200, 304, 206));

    // A lawn tile: 94 x 46 drawn as 213 x 60, its corners landing on the drawn corners.
    sprite_destroy(&sprite);
    make_sprite(94, 46, coded);
    surface_fill(back_buffer, BACKGROUND, nullptr);
    sprite_set_position(&sprite, 50, 60);
    ASSERT_EQ(sprite_draw_scaled(&sprite, 213, 60, back_buffer), 1);
    EXPECT_EQ(screen_pixel(50, 60), coded(0, 0));
    // The last drawn pixel is 50 + 213 - 1 = 262 across and 60 + 60 - 1 = 119 down, and must show
    // the last frame pixel.
    EXPECT_EQ(screen_pixel(262, 119), coded(93, 45));
    EXPECT_TRUE(untouched_outside(50, 60, 263, 120));
}

TEST_F(SpriteFrames, AFrameWithoutASurfaceIsNotDrawn) {
    make_sprite(8, 8, coded);
    sprite_set_position(&sprite, 5, 5);
    // Only slot 0 was given a surface. Unlike a hidden sprite, which answers 1, a frame that
    // cannot be found is a failure.
    for (int frame : {1, 63, 64, -1, 1000}) {
        sprite.frame = frame;
        EXPECT_EQ(sprite_draw(&sprite, back_buffer), 0) << frame;
        EXPECT_EQ(sprite_draw_scaled(&sprite, 16, 16, back_buffer), 0) << frame;
    }
    // A drawable frame again, so the null target alone causes the refusal.
    sprite.frame = 0;
    EXPECT_EQ(sprite_draw(&sprite, nullptr), 0);
    EXPECT_TRUE(untouched_outside(0, 0, 0, 0));
}

TEST_F(SpriteFrames, CloningOntoItselfIsRefused) {
    make_sprite(8, 8, coded);
    Sprite before;
    // Copied as raw bytes because memcmp also compares padding, which plain assignment need not
    // preserve. This record only borrows the surfaces and is not destroyed.
    std::memcpy(&before, &sprite, sizeof sprite);
    EXPECT_EQ(sprite_clone(&sprite, &sprite), 0);
    EXPECT_EQ(std::memcmp(&before, &sprite, sizeof sprite), 0);
    EXPECT_EQ(sprite_clone(nullptr, &before), 0);
    EXPECT_EQ(sprite_clone(&sprite, nullptr), 0);
}

TEST_F(SpriteFrames, ACopySharesTheFramesAndDestroyingItLeavesTheSourceDrawable) {
    make_sprite(8, 8, coded);
    const int sequence[] = {0};
    sprite_load_animation(&sprite, 0, 1, sequence);
    Sprite copy{};
    ASSERT_EQ(sprite_clone(&sprite, &copy), 1);
    EXPECT_EQ(copy.attributes, sprite.attributes | SPRITE_ATTR_COPY);
    // The pointers are equal: no pixels are duplicated, and the copy bit marks a record that does
    // not own what it points to.
    EXPECT_EQ(copy.frame_surfaces[0], sprite.frame_surfaces[0]);
    EXPECT_EQ(copy.anim_sequences[0], sprite.anim_sequences[0]);

    sprite_set_position(&copy, 200, 100);
    EXPECT_EQ(sprite_draw(&copy, back_buffer), 1);
    EXPECT_EQ(screen_pixel(203, 102), coded(3, 2));

    // Destroying the copy empties its own slots only. The draw and the sequence read that follow
    // would fail if the shared surfaces or entries had gone with it.
    EXPECT_EQ(sprite_destroy(&copy), 1);
    EXPECT_EQ(copy.frame_surfaces[0], nullptr);
    EXPECT_EQ(copy.anim_sequences[0], nullptr);
    sprite_set_position(&sprite, 400, 300);
    EXPECT_EQ(sprite_draw(&sprite, back_buffer), 1);
    EXPECT_EQ(screen_pixel(405, 306), coded(5, 6));
    EXPECT_EQ(sprite.anim_sequences[0][0], 0);
}

// Runs without the screen fixture, so each call has to test for the null sprite before it relies
// on a display.
TEST(SpriteNull, EveryOperationAnswersZeroForNoSprite) {
    TestBitmap sheet(10, 10, 16);
    const int entries[] = {0};
    EXPECT_EQ(sprite_create(nullptr, 0, 0, 4, 4, 1, STILL_VISIBLE, DDSCAPS_SYSTEMMEMORY, KEY, 16), 0);
    EXPECT_EQ(sprite_destroy(nullptr), 0);
    EXPECT_EQ(sprite_load_frame(nullptr, &sheet.file, 0, 0, 0, 0), 0);
    EXPECT_EQ(sprite_load_frame8(nullptr, &sheet.file, 0, 0, 0, 0), 0);
    EXPECT_EQ(sprite_load_animation(nullptr, 0, 1, entries), 0);
    EXPECT_EQ(sprite_animate(nullptr), 0);
    EXPECT_EQ(sprite_move(nullptr), 0);
    EXPECT_EQ(sprite_draw(nullptr, nullptr), 0);
    EXPECT_EQ(sprite_draw_scaled(nullptr, 4, 4, nullptr), 0);
    EXPECT_EQ(sprite_set_position(nullptr, 1, 1), 0);
    EXPECT_EQ(sprite_set_velocity(nullptr, 1, 1), 0);
    EXPECT_EQ(sprite_set_anim_speed(nullptr, 1), 0);
    EXPECT_EQ(sprite_set_animation(nullptr, 1), 0);
    EXPECT_EQ(sprite_hide(nullptr), 0);
    EXPECT_EQ(sprite_show(nullptr), 0);
}
