// The display's surfaces: locks, flips, fills, clip lists and text (the blits are the surfaces' own,
// tested with them).
#include <gtest/gtest.h>

#include "graphics/display.h"
#include "graphics/text.h"
#include "headless_display.h"
#include "platform/services/display_device.h"
#include "platform/testing.h"

namespace {

// The pitch is in bytes, so the row is found before the cast to 16-bit pixels. The coordinates are
// not checked and must lie on the surface. Each call takes and releases its own lock.
uint16_t at(Surface surface, int x, int y) {
    int pitch = 0;
    uint8_t* memory = surface_lock(surface, &pitch);
    uint16_t value = reinterpret_cast<uint16_t*>(memory + y * pitch)[x];
    surface_unlock(surface);
    return value;
}

// Scans a fixed 640 x 480, so it suits the back buffer but not the smaller surfaces made in these
// tests.
int count(Surface surface, uint16_t value) {
    int n = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) n += at(surface, x, y) == value;
    return n;
}

// GoogleTest builds a new fixture for each test, so each starts with a newly made headless display
// and its globals.
class Display : public ::testing::Test {
protected:
    HeadlessDisplay display;
};

TEST_F(Display, InitSetsTheScreenAndClipGlobals) {
    EXPECT_EQ(screen_width, 640);
    EXPECT_EQ(screen_height, 480);
    // The clip limits name the last pixel, 639 and 479, while the clipper's right and bottom below
    // are one past it, 640 and 480.
    EXPECT_EQ(clip_max_x, 639);
    EXPECT_EQ(clip_max_y, 479);
    EXPECT_EQ(pixel_format, 16);
    // In the 16-bit layout full red is 0xF800 and full blue 0x001F, together 0xF81F.
    EXPECT_EQ(rgb16(255, 0, 255), 0xF81F);
    ASSERT_NE(back_buffer_clipper, nullptr);
    EXPECT_EQ(back_buffer_clipper->bound.right, 640);
    EXPECT_EQ(back_buffer_clipper->bound.bottom, 480);
}

TEST(PixelPacking, BothLayouts) {
    EXPECT_EQ(pack565(255, 255, 255), 0xFFFF);
    EXPECT_EQ(pack565(255, 0, 255), 0xF81F);
    EXPECT_EQ(pack555(255, 255, 255), 0x7FFF);
    // 264 keeps its low byte, 8. Then 8 >> 3, 4 >> 2 and 8 >> 3 are 1 each, at bits 11, 5 and 0:
    // 0x0800 + 0x0020 + 0x0001.
    EXPECT_EQ(pack565(256 + 8, 4, 8), 0x0821) << "only the low 8 bits count";
}

TEST_F(Display, BackBufferLocksOnceAndFlipWaitsForTheUnlock) {
    uint8_t* first = back_buffer_lock();
    ASSERT_NE(first, nullptr);
    // Locks do not nest: a second one hands back the same memory, and a single unlock below ends
    // both.
    EXPECT_EQ(back_buffer_lock(), first);
    EXPECT_EQ(back_buffer_pitch, 1280);
    int frames = platform::frames_presented();
    // A flip while locked is refused and presents no frame, so drawing code must unlock first.
    EXPECT_EQ(display_flip(), 0);
    EXPECT_EQ(platform::frames_presented(), frames);
    EXPECT_EQ(back_buffer_unlock(), 1);
    EXPECT_EQ(back_buffer_memory, nullptr);
    EXPECT_EQ(back_buffer_pitch, 0);
    // With nothing locked, an unlock reports 0.
    EXPECT_EQ(back_buffer_unlock(), 0);
    EXPECT_EQ(display_flip(), 1);
    EXPECT_EQ(platform::frames_presented(), frames + 1);
}

TEST_F(Display, FillsTheWholeSurfaceOrOneRectangle) {
    EXPECT_EQ(surface_fill(back_buffer, 0x1234, nullptr), 1);
    EXPECT_EQ(count(back_buffer, 0x1234), 640 * 480);
    // Right and bottom are not filled: x runs from 10 to 29 and y from 20 to 24, hence 20 * 5
    // pixels.
    Rect r{10, 20, 30, 25};
    surface_fill(back_buffer, 0x0042, &r);
    EXPECT_EQ(count(back_buffer, 0x0042), 20 * 5);
    EXPECT_EQ(at(back_buffer, 29, 24), 0x0042);
    EXPECT_EQ(at(back_buffer, 30, 24), 0x1234);
}

TEST_F(Display, FilledRectanglesAreCutToTheScreen) {
    surface_fill(back_buffer, 0, nullptr);
    EXPECT_EQ(draw_filled_rect(600, 470, 700, 500, 0x0F0F, back_buffer), 1);
    // Only x 600 to 639 and y 470 to 479 are on the screen, 400 pixels.
    EXPECT_EQ(count(back_buffer, 0x0F0F), 40 * 10);
    EXPECT_EQ(at(back_buffer, 600, 470), 0x0F0F);
    EXPECT_EQ(at(back_buffer, 639, 479), 0x0F0F);
    EXPECT_EQ(at(back_buffer, 599, 470), 0);
    // A rectangle wholly off the screen is still a success; it just draws nothing, so the count
    // stays.
    EXPECT_EQ(draw_filled_rect(700, 10, 720, 20, 0x0F0F, back_buffer), 1);
    EXPECT_EQ(count(back_buffer, 0x0F0F), 40 * 10);
}

TEST_F(Display, ClipperBoundsEncloseEveryRectangle) {
    Surface surface = surface_create(64, 64, DDSCAPS_SYSTEMMEMORY, 0);
    Rect one{0, 0, 640, 480};
    Clipper* a = surface_attach_clipper(surface, 1, &one);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->header_size, 32);
    EXPECT_EQ(a->count, 1);
    EXPECT_EQ(a->region_size, 16);
    EXPECT_EQ(a->bound.left, 0);
    EXPECT_EQ(a->bound.top, 0);
    // The rectangle is kept as given, not cut down to the 64 x 64 surface.
    EXPECT_EQ(a->bound.right, 640);
    EXPECT_EQ(a->bound.bottom, 480);
    Rect two[] = {{10, 20, 30, 40}, {-5, 50, 15, 60}};
    Clipper* b = surface_attach_clipper(surface, 2, two);
    ASSERT_NE(b, nullptr);
    // The bound takes the smallest left and top and the largest right and bottom: -5 comes from
    // the second rectangle, 20 from the first, 30 from the first and 60 from the second.
    EXPECT_EQ(b->bound.left, -5);
    EXPECT_EQ(b->bound.top, 20);
    EXPECT_EQ(b->bound.right, 30);
    EXPECT_EQ(b->bound.bottom, 60);
    // Attaching the second list did not free the first, so the test deletes both itself.
    delete a;
    delete b;
    surface_release(surface);
}

TEST_F(Display, TextDrawsGlyphsAndLeavesThePixelsBetweenThem) {
    surface_fill(back_buffer, 0x1234, nullptr);
    ASSERT_EQ(draw_text("HELP", 100, 100, 0x00FFFFFF, back_buffer), 1);
    int white = 0, other = 0;
    // The area begins five pixels left of and above the text's origin, so stray pixels there are
    // counted as well.
    for (int y = 95; y < 125; ++y)
        for (int x = 95; x < 150; ++x) {
            uint16_t p = at(back_buffer, x, y);
            white += p == 0xFFFF;
            other += p != 0xFFFF && p != 0x1234;
        }
    EXPECT_GT(white, 40) << "the glyphs are drawn";
    EXPECT_EQ(other, 0) << "one-bit glyphs: nothing but the colour and the old pixels";
    EXPECT_EQ(at(back_buffer, 99, 100), 0x1234);
    // With no surface to draw on, the call reports 0.
    EXPECT_EQ(draw_text("x", 0, 0, 0, nullptr), 0);
}

// Text running off any edge shows just the part of the same text drawn whole on a larger surface.
TEST_F(Display, TextCutAtTheEdgesIsThePartOfTheWholeText) {
    constexpr int MARGIN = 100, WIDTH = 60, HEIGHT = 20;
    // The margin leaves room on every side for the text at any of the places below, so this
    // drawing is not cut.
    Surface whole = surface_create(WIDTH + 2 * MARGIN, HEIGHT + 2 * MARGIN, 0, 0);
    Surface cut = surface_create(WIDTH, HEIGHT, 0, 0);
    ASSERT_TRUE(whole && cut);
    // One place each for the left, right, top and bottom edges, then two that cross a corner.
    const struct { int x, y; } places[] = {{-9, 3}, {30, 2}, {5, -6}, {8, 12}, {-20, -8}, {40, 10}};
    for (const auto& place : places) {
        surface_fill(whole, 0x1234, nullptr);
        surface_fill(cut, 0x1234, nullptr);
        ASSERT_EQ(draw_text("Wq@|", place.x + MARGIN, place.y + MARGIN, 0x00FFFFFF, whole), 1);
        ASSERT_EQ(draw_text("Wq@|", place.x, place.y, 0x00FFFFFF, cut), 1);
        int shown = 0;
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) {
                // A pixel of the small surface corresponds to the one MARGIN further right and
                // down on the large one.
                ASSERT_EQ(at(cut, x, y), at(whole, x + MARGIN, y + MARGIN))
                    << place.x << "," << place.y << " at " << x << "," << y;
                shown += at(cut, x, y) == 0xFFFF;
            }
        // Without this, two blank surfaces would match and pass.
        EXPECT_GT(shown, 0) << "some of the text at " << place.x << "," << place.y << " is on the surface";
    }
    surface_release(whole);
    surface_release(cut);
}

// Text must get through while the back buffer's lock is held. The pixels are counted only after
// the unlock, since at() takes a lock of its own.
TEST_F(Display, TextLandsOnALockedBackBuffer) {
    surface_fill(back_buffer, 0, nullptr);
    back_buffer_lock();
    draw_text("START", 450, 175, 0x00FFFFFF, back_buffer);
    back_buffer_unlock();
    EXPECT_GT(count(back_buffer, 0xFFFF), 20);
}

}  // namespace
