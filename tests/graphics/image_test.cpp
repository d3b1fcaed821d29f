/*
 * Checks images held in memory: creating and destroying them, loading them from a bitmap, drawing
 * them into raw pixel memory, scrolling them and copying between them. The fixture owns one zeroed
 * Image, which TearDown destroys whatever stage the test reached. Pixels get in either through
 * image_load, which also sets IMAGE_LOADED, or through set_pixels, which writes the buffer
 * directly, so a test that draws afterwards has to set the flag itself. Plain vectors stand in for
 * the screen and are compared whole, so a stray write outside the image shows up too.
 */
#include "graphics/image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Reads the buffer as 16-bit rows with no padding, so the image must have been created with depth
// 16.
std::vector<uint16_t> pixels_of(const Image& image) {
    std::vector<uint16_t> pixels(static_cast<size_t>(image.width) * image.height);
    std::memcpy(pixels.data(), image.buffer, pixels.size() * 2);
    return pixels;
}

// The size check compares bytes, two for each pixel. A failed ASSERT returns from this helper
// only; the calling test goes on with the pixels unchanged.
void set_pixels(Image& image, const std::vector<uint16_t>& pixels) {
    ASSERT_EQ(pixels.size() * 2, static_cast<size_t>(image.size));
    std::memcpy(image.buffer, pixels.data(), pixels.size() * 2);
}

// A 16-bit bitmap whose pixel (x, y) holds y * 256 + x.
struct CoordinateBitmap {
    CoordinateBitmap(int width, int height) : pixels(static_cast<size_t>(width) * height) {
        // In a large bitmap the values repeat and wrap at 16 bits: in one 640 wide, (256, 0) and
        // (0, 1) both hold 256. Up to 256 x 256 each pixel's value is unique.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[static_cast<size_t>(y) * width + x] = static_cast<uint16_t>(y * 256 + x);
        bitmap.info_header.width = width;
        bitmap.info_header.height = height;
        bitmap.info_header.bit_count = 16;
        // The bitmap only borrows the vector's storage, so it is valid as long as this struct
        // lives, and a copy of the struct would still point at the first one's pixels.
        bitmap.buffer = reinterpret_cast<uint8_t*>(pixels.data());
    }
    std::vector<uint16_t> pixels;
    BitmapFile bitmap{};
};

class ImageTest : public ::testing::Test {
protected:
    void TearDown() override { image_destroy(&image); }
    Image image{};
};

TEST_F(ImageTest, FreshImageIsZeroAndNotDrawableUntilLoaded) {
    ASSERT_EQ(image_create(&image, 0, 0, 640, 480, 16), 1);
    // 640 x 480 pixels of 2 bytes each.
    EXPECT_EQ(image.size, 614400);
    EXPECT_EQ(image.state, 1);
    EXPECT_EQ(image.attributes & IMAGE_LOADED, 0u);
    EXPECT_EQ(pixels_of(image), std::vector<uint16_t>(640 * 480, 0));

    std::vector<uint16_t> screen(640 * 480, 0x5555);
    // Without IMAGE_LOADED the draw returns 0 and leaves the screen alone. The pitch is in bytes:
    // 640 pixels x 2 = 1280.
    EXPECT_EQ(image_draw(&image, reinterpret_cast<uint8_t*>(screen.data()), 1280, 0), 0);
    EXPECT_EQ(screen[0], 0x5555);

    CoordinateBitmap sheet(640, 480);
    ASSERT_EQ(image_load(&image, &sheet.bitmap, 0, 0, 1), 1);
    EXPECT_EQ(image_draw(&image, reinterpret_cast<uint8_t*>(screen.data()), 1280, 0), 1);
    EXPECT_EQ(screen, sheet.pixels);
}

struct DrawCase {
    int transparent;
    std::vector<uint16_t> expected;
};

// Cases print as their names, so that the tests' names stay the same from build to build.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << (c.transparent ? "transparent" : "opaque"); }

class ImageDrawTest : public ImageTest, public ::testing::WithParamInterface<DrawCase> {};

// The image is 3 wide and drawn at x = 1 in a row of 5, so the first and last pixels must keep
// 0xAAAA in both modes.
TEST_P(ImageDrawTest, ZeroPixelsAreSkippedOnlyWhenTransparent) {
    ASSERT_EQ(image_create(&image, 1, 0, 3, 1, 16), 1);
    set_pixels(image, {0x0000, 0x1234, 0x0000});
    image.attributes |= IMAGE_LOADED;
    std::vector<uint16_t> row(5, 0xAAAA);
    ASSERT_EQ(image_draw(&image, reinterpret_cast<uint8_t*>(row.data()), 10, GetParam().transparent), 1);
    EXPECT_EQ(row, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, ImageDrawTest,
                         ::testing::Values(DrawCase{1, {0xAAAA, 0xAAAA, 0x1234, 0xAAAA, 0xAAAA}},
                                           DrawCase{0, {0xAAAA, 0x0000, 0x1234, 0x0000, 0xAAAA}}),
                         ::testing::PrintToStringParamName());

// The pitch is given in bytes and row_pixels is half of it, rounded down: an odd 1281 still steps
// 640 pixels a row.
struct PitchCase {
    int pitch;
    int row_pixels;
};

void PrintTo(const PitchCase& c, std::ostream* os) { *os << "pitch_" << c.pitch; }

class ImagePitchTest : public ImageTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(ImagePitchTest, RowsLandHalfThePitchApart) {
    ASSERT_EQ(image_create(&image, 3, 2, 2, 2, 16), 1);
    set_pixels(image, {1, 2, 3, 4});
    image.attributes |= IMAGE_LOADED;
    const int row_pixels = GetParam().row_pixels;
    std::vector<uint16_t> screen(static_cast<size_t>(row_pixels) * 8, 0);
    ASSERT_EQ(image_draw(&image, reinterpret_cast<uint8_t*>(screen.data()), GetParam().pitch, 0), 1);
    std::vector<uint16_t> expected(screen.size(), 0);
    // The 2 x 2 image stands at (3, 2), so its first row starts at 2 * row_pixels + 3.
    expected[2 * row_pixels + 3] = 1;
    expected[2 * row_pixels + 4] = 2;
    expected[3 * row_pixels + 3] = 3;
    expected[3 * row_pixels + 4] = 4;
    EXPECT_EQ(screen, expected);
}

INSTANTIATE_TEST_SUITE_P(Pitches, ImagePitchTest,
                         ::testing::Values(PitchCase{1282, 641}, PitchCase{1280, 640}, PitchCase{1281, 640}),
                         ::testing::PrintToStringParamName());

// Cells are separated by borders one pixel wide, so cell (2, 1) of 32 x 48 starts at x = 2 * 33 +
// 1 = 67 and y = 1 * 49 + 1 = 50.
TEST_F(ImageTest, CellModeReadsFromTheCellInsideTheBorders) {
    CoordinateBitmap sheet(200, 150);
    ASSERT_EQ(image_create(&image, 0, 0, 32, 48, 16), 1);
    ASSERT_EQ(image_load(&image, &sheet.bitmap, 2, 1, 0), 1);
    EXPECT_NE(image.attributes & IMAGE_LOADED, 0u);
    const std::vector<uint16_t> pixels = pixels_of(image);
    EXPECT_EQ(pixels.front(), 50 * 256 + 67);
    EXPECT_EQ(pixels[32], 51 * 256 + 67);
    EXPECT_EQ(pixels.back(), (50 + 47) * 256 + 67 + 31);
}

TEST_F(ImageTest, AbsoluteModeReadsFromThePixel) {
    CoordinateBitmap sheet(20, 20);
    ASSERT_EQ(image_create(&image, 0, 0, 2, 2, 16), 1);
    // Mode 3 takes x and y as pixels, just as mode 1 does in the other tests; mode 0 takes them as
    // a cell.
    ASSERT_EQ(image_load(&image, &sheet.bitmap, 5, 7, 3), 1);
    EXPECT_EQ(pixels_of(image), (std::vector<uint16_t>{7 * 256 + 5, 7 * 256 + 6, 8 * 256 + 5, 8 * 256 + 6}));
}

struct OutsideCase {
    const char* name;
    int x, y;
    std::vector<uint16_t> expected;  // 3 x 3, 0xEEEE where nothing was copied
};

void PrintTo(const OutsideCase& c, std::ostream* os) { *os << c.name; }

class ImageLoadOutsideTest : public ImageTest, public ::testing::WithParamInterface<OutsideCase> {};

// Only the part of the area inside the bitmap is copied; the Image's other pixels stay.
TEST_P(ImageLoadOutsideTest, CopyIsLimitedToTheBitmap) {
    CoordinateBitmap sheet(4, 4);
    ASSERT_EQ(image_create(&image, 0, 0, 3, 3, 16), 1);
    // A marker that the 4 x 4 sheet never holds, so pixels left alone can be told from copied
    // ones, even from a copied 0.
    set_pixels(image, std::vector<uint16_t>(9, 0xEEEE));
    EXPECT_EQ(image_load(&image, &sheet.bitmap, GetParam().x, GetParam().y, 1), 1);
    EXPECT_EQ(pixels_of(image), GetParam().expected);
}

constexpr uint16_t E = 0xEEEE;
INSTANTIATE_TEST_SUITE_P(
    Areas, ImageLoadOutsideTest,
    ::testing::Values(OutsideCase{"bottom_right", 2, 2, {0x202, 0x203, E, 0x302, 0x303, E, E, E, E}},
                      OutsideCase{"top_left", -1, -2, {E, E, E, E, E, E, E, 0x000, 0x001}},
                      OutsideCase{"wholly_outside", 10, 0, std::vector<uint16_t>(9, E)}),
    ::testing::PrintToStringParamName());

TEST_F(ImageTest, LoadIsRefusedWithoutPixelsOrWithAnotherDepth) {
    CoordinateBitmap sheet(8, 8);
    // The fixture's Image has not been created yet and has no buffer to load into.
    EXPECT_EQ(image_load(&image, &sheet.bitmap, 0, 0, 1), 0);
    EXPECT_EQ(image.attributes & IMAGE_LOADED, 0u);
    EXPECT_EQ(image_load(nullptr, &sheet.bitmap, 0, 0, 1), 0);

    ASSERT_EQ(image_create(&image, 0, 0, 4, 4, 16), 1);
    sheet.bitmap.info_header.bit_count = 8;  // half the bytes a 16-bit read would take
    EXPECT_EQ(image_load(&image, &sheet.bitmap, 0, 0, 1), 0);
    EXPECT_EQ(image.attributes & IMAGE_LOADED, 0u);
}

TEST_F(ImageTest, DestroyTwice) {
    ASSERT_EQ(image_create(&image, 5, 6, 4, 4, 16), 1);
    image.attributes |= IMAGE_LOADED;
    EXPECT_EQ(image_destroy(&image), 1);
    EXPECT_EQ(image.buffer, nullptr);
    EXPECT_EQ(image.attributes, 0u);
    EXPECT_EQ(image.state, 0);
    EXPECT_EQ(image.width, 0);
    // The first call cleared the buffer and the fields, so a second finds nothing to free and
    // reports 0. TearDown relies on this when it destroys the image once more.
    EXPECT_EQ(image_destroy(&image), 0);
    EXPECT_EQ(image_destroy(nullptr), 0);
}

TEST_F(ImageTest, CreateRefusesSizesItCannotHold) {
    EXPECT_EQ(image_create(&image, 0, 0, 0, 10, 16), 0);
    EXPECT_EQ(image_create(&image, 0, 0, -4, 10, 16), 0);
    // This size would need 20,000,000,000 bytes, more than 32 bits can count.
    EXPECT_EQ(image_create(&image, 0, 0, 100000, 100000, 16), 0);
    EXPECT_EQ(image.buffer, nullptr);
}

// A positive amount moves pixels right and a negative one left, taken modulo the width of 5: 8
// acts as 3, and -7 acts as -2, which gives the same row as 3. An amount of 0 changes nothing, and
// flag alone decides whether the result is 0 or 1.
struct ScrollCase {
    int amount, flag, result;
    std::vector<uint16_t> first_row;
};

// Test names may hold only letters, digits and underscores, so a negative amount is spelled out
// with minus.
void PrintTo(const ScrollCase& c, std::ostream* os) {
    *os << "by_" << (c.amount < 0 ? "minus_" : "") << (c.amount < 0 ? -c.amount : c.amount) << "_flag_" << c.flag;
}

class ImageScrollTest : public ImageTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ImageScrollTest, RowsRotateWithWrapAround) {
    ASSERT_EQ(image_create(&image, 0, 0, 5, 2, 16), 1);
    set_pixels(image, {1, 2, 3, 4, 5, 10, 20, 30, 40, 50});
    EXPECT_EQ(image_scroll(&image, GetParam().amount, GetParam().flag), GetParam().result);
    const std::vector<uint16_t> pixels = pixels_of(image);
    std::vector<uint16_t> second_row;
    // The second row starts as ten times the first, so it must rotate the same way, and a pixel
    // that crossed between rows would be noticed.
    for (uint16_t p : GetParam().first_row) second_row.push_back(static_cast<uint16_t>(p * 10));
    EXPECT_EQ(std::vector<uint16_t>(pixels.begin(), pixels.begin() + 5), GetParam().first_row);
    EXPECT_EQ(std::vector<uint16_t>(pixels.begin() + 5, pixels.end()), second_row);
}

INSTANTIATE_TEST_SUITE_P(Amounts, ImageScrollTest,
                         ::testing::Values(ScrollCase{3, 0, 1, {3, 4, 5, 1, 2}}, ScrollCase{-1, 0, 1, {2, 3, 4, 5, 1}},
                                           ScrollCase{5, 0, 1, {1, 2, 3, 4, 5}}, ScrollCase{-7, 0, 1, {3, 4, 5, 1, 2}},
                                           ScrollCase{8, 0, 1, {3, 4, 5, 1, 2}}, ScrollCase{0, 0, 0, {1, 2, 3, 4, 5}},
                                           ScrollCase{0, 1, 1, {1, 2, 3, 4, 5}}),
                         ::testing::PrintToStringParamName());

TEST_F(ImageTest, ScrollWithoutPixelsDoesNothing) {
    EXPECT_EQ(image_scroll(&image, 3, 0), 0);
    EXPECT_EQ(image_scroll(nullptr, 3, 1), 0);
}

TEST_F(ImageTest, CopyRectIsCutToBothImages) {
    // This second image is not the fixture's, so the test has to destroy it itself at the end.
    Image source{};
    ASSERT_EQ(image_create(&source, 0, 0, 3, 3, 16), 1);
    set_pixels(source, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_EQ(image_create(&image, 0, 0, 4, 4, 16), 1);

    // Takes 5 6 / 8 9 from the source's lower right corner and puts it at column 1 of the top row.
    EXPECT_EQ(image_copy_rect(&image, 1, 0, &source, 1, 1, 2, 2), 1);
    EXPECT_EQ(pixels_of(image), (std::vector<uint16_t>{0, 5, 6, 0, 0, 8, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // Reaching past the destination's right and bottom edges: nothing wraps into the next row.
    set_pixels(image, std::vector<uint16_t>(16, 0));
    // Only 2 x 2 of the 3 x 3 area fits at (2, 2) of a 4 x 4 image, so 1 2 / 4 5 arrive.
    EXPECT_EQ(image_copy_rect(&image, 2, 2, &source, 0, 0, 3, 3), 1);
    EXPECT_EQ(pixels_of(image), (std::vector<uint16_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 4, 5}));

    EXPECT_EQ(image_copy_rect(&image, 0, 0, nullptr, 0, 0, 1, 1), 0);
    image_destroy(&source);
}

TEST_F(ImageTest, EightBitLoadAndTransparentDraw) {
    std::vector<uint8_t> indexes = {0, 1, 2, 3, 4, 0, 6, 7, 8};
    BitmapFile sheet{};
    sheet.info_header.width = 3;
    sheet.info_header.height = 3;
    sheet.info_header.bit_count = 8;
    sheet.buffer = indexes.data();
    ASSERT_EQ(image_create(&image, 1, 1, 2, 2, 8), 1);
    ASSERT_EQ(image_load8(&image, &sheet, 1, 1, 1), 1);  // 4 0 / 7 8
    std::vector<uint8_t> screen(4 * 3, 0xCC);
    // The image stands at (1, 1) and the pitch is 4, so its rows start at bytes 5 and 9. Index 0
    // counts as transparent, which leaves byte 6 at 0xCC.
    ASSERT_EQ(image_draw8(&image, screen.data(), 4, 1), 1);
    EXPECT_EQ(screen, (std::vector<uint8_t>{0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 4, 0xCC, 0xCC, 0xCC, 7, 8, 0xCC}));
    EXPECT_EQ(image_draw(&image, screen.data(), 8, 0), 0);  // not 16-bit pixels
}

}  // namespace
