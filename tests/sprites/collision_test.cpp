// Contact boxes of sprites and rectangles, and colour scans of screen-sized buffers.
#include <gtest/gtest.h>

#include <vector>

#include "sprites/collision.h"

namespace {

// Checks two kinds of contact test: boxes of sprites or plain rectangles, and searches for a
// colour inside a rectangle of a pixel buffer. The box cases sit one pixel either side of touching
// and are tried in both orders, since contact must not depend on which object comes first. The
// colour scans run on a buffer larger than the screen, so that a search cut at the buffer's edge
// instead of the screen's gives a wrong answer.
Sprite at(float x, float y, int width, int height) {
    Sprite s{};
    s.x = x;
    s.y = y;
    s.width = width;
    s.height = height;
    return s;
}

}  // namespace

// The pairs fit size / 2 - size / 8 with each division rounded down: 23 gives 11 - 2 = 9, where 23
// * 3 / 8 would give 8.
TEST(Collision, HalfExtentIsAboutThreeEighths) {
    const int sizes[][2] = {{0, 0}, {1, 0}, {7, 3}, {20, 8}, {23, 9}, {25, 9}, {44, 17}, {46, 18}, {64, 24}};
    for (const auto& [size, half] : sizes) EXPECT_EQ(half_extent(size), half) << size;
}

// A box starts at the sprite's corner and its centre lies one half extent further on. Two sprites
// touch when their centres are closer, on both axes, than the sum of their half extents. For width
// 25 the half extent is 9: 17 apart is below 18 and touches, 18 is not. For size 64 the centre is
// 24, so a size 7 sprite at 60 has its centre at 63, and 39 is not below 24 + 3.
TEST(Collision, SpritesTouchOnlyWhenTheirCornerBoxesOverlap) {
    struct Case {
        const char* name;
        Sprite a, b;
        int expected;
    } cases[] = {
        {"width 25, 17 apart", at(0, 0, 25, 25), at(17, 0, 25, 25), 1},
        {"width 25, 18 apart: edge to edge", at(0, 0, 25, 25), at(18, 0, 25, 25), 0},
        {"width 25, 17 apart vertically", at(0, 0, 25, 25), at(0, 17, 25, 25), 1},
        {"width 25, 18 apart vertically", at(0, 0, 25, 25), at(0, 18, 25, 25), 0},
        {"lower right quarter does not count", at(0, 0, 64, 64), at(60, 60, 7, 7), 0},
        {"inside the box", at(0, 0, 64, 64), at(40, 40, 7, 7), 1},
        {"widths 0 and 1 never meet", at(5, 5, 0, 30), at(5, 5, 1, 30), 0},
        {"heights 1 never meet", at(5, 5, 30, 1), at(5, 5, 30, 1), 0},
        {"width 0 against a wide box", at(10, 0, 0, 30), at(0, 0, 40, 30), 1},
        // -0.5 + 9 truncates to 8: 16 is 17 away (touching), 17 is 18 away (not).
        {"centre 8 from -0.5", at(-0.5f, 0, 25, 25), at(16, 0, 25, 25), 1},
        {"centre 8 from -0.5, one more", at(-0.5f, 0, 25, 25), at(17, 0, 25, 25), 0},
        // -10.5 + 9 truncates to -1, not down to -2.
        {"centre -1 from -10.5", at(-10.5f, 0, 25, 25), at(7, 0, 25, 25), 1},
        {"centre -1 from -10.5, one more", at(-10.5f, 0, 25, 25), at(8, 0, 25, 25), 0},
        {"fractions within a pixel", at(0.9f, 0, 25, 25), at(17.9f, 0, 25, 25), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sprites_collide(&c.a, &c.b), c.expected) << c.name;
        EXPECT_EQ(sprites_collide(&c.b, &c.a), c.expected) << c.name << " (swapped)";
    }
    const Sprite s = at(0, 0, 25, 25);
    // A null sprite on either side means no contact, not a crash.
    EXPECT_EQ(sprites_collide(nullptr, &s), 0);
    EXPECT_EQ(sprites_collide(&s, nullptr), 0);
}

// The last row has unequal sizes: centres at 117 and 138 are 21 apart, below 17 + 8, and those at
// 68 and 88 are 20 apart, below 18 + 8, so both axes overlap.
TEST(Collision, RectanglesUseTheSameBoxes) {
    struct Case {
        int x1, y1, w1, h1, x2, y2, w2, h2, expected;
    } cases[] = {
        {0, 0, 25, 25, 17, 0, 25, 25, 1},      {0, 0, 25, 25, 18, 0, 25, 25, 0}, {0, 0, 25, 25, -17, -17, 25, 25, 1},
        {0, 0, 25, 25, 0, -18, 25, 25, 0},     {0, 0, 64, 64, 60, 60, 7, 7, 0},  {3, 3, 1, 1, 3, 3, 1, 1, 0},
        {100, 50, 44, 46, 130, 80, 20, 20, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rects_collide(c.x1, c.y1, c.w1, c.h1, c.x2, c.y2, c.w2, c.h2), c.expected)
            << c.x1 << "," << c.y1 << " vs " << c.x2 << "," << c.y2;
        EXPECT_EQ(rects_collide(c.x2, c.y2, c.w2, c.h2, c.x1, c.y1, c.w1, c.h1), c.expected);
    }
}

// A buffer larger than the screen: 700 pixels a row, 500 rows, all white.
class ColourScan : public ::testing::Test {
protected:
    // In pixels, and wider than the 640 columns of the screen, so columns 640 to 699 can hold
    // marks that a scan must not see.
    static constexpr int STRIDE = 700;
    std::vector<uint16_t> buffer = std::vector<uint16_t>(STRIDE * 500, 0xFFFF);
    // The screen size is global, so the values found are put back for tests that run later.
    int saved_width = 0, saved_height = 0;

    void SetUp() override {
        saved_width = screen_width;
        saved_height = screen_height;
        screen_width = 640;
        screen_height = 480;
    }
    void TearDown() override {
        screen_width = saved_width;
        screen_height = saved_height;
    }
    void put(int x, int y, uint16_t colour) { buffer[y * STRIDE + x] = colour; }
    // Pitch is in bytes, hence STRIDE * 2 for 16-bit pixels. Passing the same colour twice
    // searches for that one alone.
    int scan(int x1, int y1, int x2, int y2, uint16_t a, uint16_t b, int pitch = STRIDE * 2) {
        return region_has_color16(x1, y1, x2, y2, a, b, buffer.data(), pitch);
    }
};

TEST_F(ColourScan, FindsEitherColourInsideTheRectangleOnly) {
    const uint16_t WALL = 0x07E0, LADDER = 0x001F, OTHER = 0xF800;
    put(50, 20, WALL);
    put(80, 40, LADDER);
    EXPECT_EQ(scan(40, 10, 60, 30, WALL, WALL), 1);
    EXPECT_EQ(scan(50, 20, 50, 20, WALL, WALL), 1);  // a single pixel, corners inclusive
    EXPECT_EQ(scan(51, 20, 60, 30, WALL, WALL), 0);
    EXPECT_EQ(scan(40, 21, 60, 30, WALL, WALL), 0);
    EXPECT_EQ(scan(70, 30, 90, 50, WALL, LADDER), 1);  // the second colour
    EXPECT_EQ(scan(70, 30, 90, 50, LADDER, WALL), 1);
    EXPECT_EQ(scan(0, 0, 639, 479, OTHER, OTHER), 0);
}

TEST_F(ColourScan, CornersAreCutToTheScreenOneByOne) {
    const uint16_t MARK = 0x1234;
    // Wholly above and left of the screen: only pixel (0, 0) is looked at.
    EXPECT_EQ(scan(-100, -100, -77, -77, MARK, MARK), 0);
    // The neighbours of (0, 0) are marked first: a scan that looked even one pixel too far would
    // find them.
    put(1, 0, MARK);
    put(0, 1, MARK);
    EXPECT_EQ(scan(-100, -100, -77, -77, MARK, MARK), 0);
    put(0, 0, MARK);
    EXPECT_EQ(scan(-100, -100, -77, -77, MARK, MARK), 1);

    // Past the right edge and the bottom: cut at column 639 and row 479, not the buffer's size.
    put(645, 100, MARK);
    put(300, 490, MARK);
    // Column 680 is cut to 639, so the mark at 645 is missed although the buffer holds it.
    EXPECT_EQ(scan(600, 100, 680, 100, MARK, MARK), 0);
    EXPECT_EQ(scan(300, 450, 300, 499, MARK, MARK), 0);
    put(639, 100, MARK);
    put(300, 479, MARK);
    EXPECT_EQ(scan(600, 100, 680, 100, MARK, MARK), 1);
    EXPECT_EQ(scan(300, 450, 300, 499, MARK, MARK), 1);
    // Both corners beyond the right edge: the last column alone.
    EXPECT_EQ(scan(700, 100, 900, 100, MARK, MARK), 1);
}

TEST_F(ColourScan, CornersInTheWrongOrderFindNothing) {
    const uint16_t MARK = 0x1234;
    // The marks cover every column that the two corners could span in row 200, so a scan that
    // swapped its corners would find one.
    for (int x = 590; x < 640; ++x) put(x, 200, MARK);
    EXPECT_EQ(scan(700, 200, 600, 200, MARK, MARK), 0);  // x1 becomes 639, after x2
    // Here the rows are reversed and no corner needs cutting, so the order alone makes the area
    // empty.
    EXPECT_EQ(scan(600, 210, 610, 190, MARK, MARK), 0);
    EXPECT_EQ(scan(600, 190, 610, 210, MARK, MARK), 1);
}

TEST_F(ColourScan, BlackIsAColourLikeAnyOther) {
    // Nothing is black yet, so 0 must not be taken for a wildcard or an unused colour.
    EXPECT_EQ(scan(0, 0, 639, 479, 0, 0), 0);
    put(333, 222, 0);
    EXPECT_EQ(scan(300, 200, 400, 300, 0, 0), 1);
    EXPECT_EQ(scan(334, 200, 400, 300, 0, 0), 0);
}

TEST_F(ColourScan, RowsArePitchBytesApartAnOddByteDropped) {
    const uint16_t MARK = 0x1234;
    put(5, 3, MARK);  // row 3 of a buffer 700 pixels wide
    EXPECT_EQ(scan(5, 3, 5, 3, MARK, MARK), 1);
    // 1401 bytes halve to 700 pixels, the same row length as before.
    EXPECT_EQ(scan(5, 3, 5, 3, MARK, MARK, STRIDE * 2 + 1), 1);
    // Read as rows of 640, the same pixel sits at row 3, column 5 + 3 * 60.
    EXPECT_EQ(scan(5, 3, 5, 3, MARK, MARK, 1280), 0);
    EXPECT_EQ(scan(185, 3, 185, 3, MARK, MARK, 1280), 1);
}

TEST_F(ColourScan, EightBitRangesIncludeBothEnds) {
    std::vector<uint8_t> bytes(640 * 480, 0);
    bytes[10 * 640 + 20] = 100;
    auto scan8 = [&](int x1, int y1, int x2, int y2, uint8_t low, uint8_t high) {
        return region_has_color_range8(x1, y1, x2, y2, low, high, bytes.data(), 640);
    };
    EXPECT_EQ(scan8(0, 0, 639, 479, 100, 100), 1);
    EXPECT_EQ(scan8(0, 0, 639, 479, 90, 100), 1);
    EXPECT_EQ(scan8(0, 0, 639, 479, 100, 255), 1);
    EXPECT_EQ(scan8(0, 0, 639, 479, 101, 255), 0);
    // The range starts at 1 to leave out the zero background, and column 21 is just past the only
    // other value.
    EXPECT_EQ(scan8(21, 0, 639, 479, 1, 255), 0);
    // Corners are cut as in the 16-bit scan: -50 becomes 0, and the far corner is the marked pixel
    // itself.
    EXPECT_EQ(scan8(-50, -50, 20, 10, 100, 100), 1);
    EXPECT_EQ(scan8(20, 10, 10, 10, 100, 100), 0);
    EXPECT_EQ(scan8(0, 0, 5, 5, 200, 10), 0);  // low above high matches nothing
}
