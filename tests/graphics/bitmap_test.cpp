/*
 * Writes small bitmap and palette files to disk, reads them back through bitmap_load and
 * palette_load_file, and compares the decoded pixels, colours and header fields with values worked
 * out by hand. A bitmap test builds a BmpFixture in memory, alters the fields it cares about,
 * writes it out and loads it into the one record that BitmapTest holds. What a 24-bit file turns
 * into depends on the global pixel_format, so the fixture saves that global and puts it back. The
 * refused files are loaded over a good picture, which shows whether a failed load disturbs what
 * the record already held.
 */
#include "graphics/bitmap.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bmp_fixture.h"

namespace {

// Counts the entries of Linux's /proc/self/fd. The descriptor that the listing itself holds open
// is counted too, in the same way on each call, so only the difference between two calls means
// anything.
size_t open_descriptors() {
    return static_cast<size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator()));
}

// Reads width * height 16-bit words straight from the start of the buffer, so it needs a loaded
// 16-bit picture whose rows lie together without padding. A loader that kept the file's row
// padding would make the comparisons fail here.
std::vector<uint16_t> pixels16(const BitmapFile& bitmap) {
    const int count = bitmap.info_header.width * bitmap.info_header.height;
    std::vector<uint16_t> pixels(static_cast<size_t>(count));
    std::memcpy(pixels.data(), bitmap.buffer, pixels.size() * 2);
    return pixels;
}

// The 2 x 2 picture: top row blue, white; bottom row red, green (bytes blue, green, red).
// A file of the given size and depth holding the rows (top row first), padded with the byte.
BmpFixture picture(int width, int height, uint16_t bit_count, const std::vector<std::vector<uint8_t>>& rows,
                   uint8_t padding = 0) {
    // Fields not set here keep the fixture's own defaults; tests that need another header size,
    // offset or colour table set it on the returned value before writing.
    BmpFixture bmp;
    bmp.width = width;
    bmp.height = height;
    bmp.bit_count = bit_count;
    bmp.pixels = bmp_pixel_array(rows, padding);
    return bmp;
}

// The four corners all differ, so swapped rows, columns or colour channels each change the result.
BmpFixture two_by_two() { return picture(2, 2, 24, {{255, 0, 0, 255, 255, 255}, {0, 0, 255, 0, 255, 0}}); }

// The record starts zeroed and is unloaded after each test, so a test may load into it without
// freeing it, and may load several times.
class BitmapTest : public ::testing::Test {
protected:
    void SetUp() override { saved_pixel_format = pixel_format; }
    void TearDown() override {
        // Also runs when the record holds no buffer, as after a missing file or after a test's own
        // unload.
        bitmap_unload(&bitmap);
        pixel_format = saved_pixel_format;
    }
    std::string write(const std::string& name, const BmpFixture& bmp) { return write_bmp(fixture_dir() / name, bmp); }
    BitmapFile bitmap{};
    int saved_pixel_format = 16;
};

// The display layout to convert to, and the 16-bit pixels that two_by_two() must give in it.
struct ConversionCase {
    int pixel_format;
    std::vector<uint16_t> top_row_first;
};

// Cases print as their names, so that the tests' names stay the same from build to build.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << "pixel_format_" << c.pixel_format; }

class BitmapConversionTest : public BitmapTest, public ::testing::WithParamInterface<ConversionCase> {};

// The rows are stored bottom row first, as BMP files with a positive height are, so this checks
// the row order as well as the packing.
TEST_P(BitmapConversionTest, TwentyFourBitsBecomeDisplayPixelsTopRowFirst) {
    pixel_format = GetParam().pixel_format;
    const BmpFixture bmp = two_by_two();
    ASSERT_EQ(bmp.pixels.size(), 16u);  // rows of 6 bytes padded to 8
    ASSERT_EQ(bitmap_load(&bitmap, write("two_by_two.bmp", bmp).c_str()), 1);
    // The header describes the converted buffer, not the file: 24 in the file has become 16.
    EXPECT_EQ(bitmap.info_header.bit_count, 16);
    EXPECT_EQ(pixels16(bitmap), GetParam().top_row_first);
}

// With 16, red 255 keeps 5 bits above bit 11 (0xF800) and green keeps 6 (0x07E0). With 15, both
// keep 5 bits and red moves down one place (0x7C00, 0x03E0), so white leaves the top bit clear:
// 0x7FFF.
INSTANTIATE_TEST_SUITE_P(PixelFormats, BitmapConversionTest,
                         ::testing::Values(ConversionCase{16, {0x001F, 0xFFFF, 0xF800, 0x07E0}},
                                           ConversionCase{15, {0x001F, 0x7FFF, 0x7C00, 0x03E0}}),
                         ::testing::PrintToStringParamName());

// Blue 7 >> 3 and green 3 >> 2 are both 0, while red 255 >> 3 is 31, giving 0xF800. Rounding to
// the nearest level would turn blue and green into 1 each and give 0xF821.
TEST_F(BitmapTest, LowBitsAreDroppedNotRounded) {
    pixel_format = 16;
    const BmpFixture bmp = picture(1, 1, 24, {{0x07, 0x03, 0xFF}});  // blue 7, green 3, red 255
    ASSERT_EQ(bitmap_load(&bitmap, write("low_bits.bmp", bmp).c_str()), 1);
    EXPECT_EQ(pixels16(bitmap), std::vector<uint16_t>{0xF800});
}

// The three padding bytes are exactly one 24-bit pixel, so a reader that took them in would show a
// grey pixel and push the other row along by one.
TEST_F(BitmapTest, RowPaddingNeverBecomesPixels) {
    pixel_format = 16;
    // Rows of 9 bytes padded to 12 with 0xAB, which would show as grey pixels if read.
    const BmpFixture bmp =
        picture(3, 2, 24, {{0, 0, 255, 0, 255, 0, 255, 0, 0}, {0, 0, 0, 255, 255, 255, 0, 0, 255}}, 0xAB);
    ASSERT_EQ(bmp.pixels.size(), 24u);
    ASSERT_EQ(bitmap_load(&bitmap, write("width3.bmp", bmp).c_str()), 1);
    EXPECT_EQ(pixels16(bitmap), (std::vector<uint16_t>{0xF800, 0x07E0, 0x001F, 0x0000, 0xFFFF, 0xF800}));
}

// No conversion happens, so pixel_format is not set here. Each pair of bytes is low byte first:
// 0x01, 0x10 is 0x1001. The 6-byte rows are padded to 8 in the file, and that padding must still
// go.
TEST_F(BitmapTest, SixteenBitPixelsAreKeptAsStored) {
    const BmpFixture bmp =
        picture(3, 2, 16, {{0x01, 0x10, 0x02, 0x20, 0x03, 0x30}, {0x04, 0x40, 0x05, 0x50, 0x06, 0x60}}, 0xAB);
    ASSERT_EQ(bitmap_load(&bitmap, write("sixteen.bmp", bmp).c_str()), 1);
    EXPECT_EQ(bitmap.info_header.bit_count, 16);
    EXPECT_EQ(pixels16(bitmap), (std::vector<uint16_t>{0x1001, 0x2002, 0x3003, 0x4004, 0x5005, 0x6006}));
}

TEST_F(BitmapTest, EightBitFileGivesPaletteEntriesAndIndexes) {
    BmpFixture bmp = picture(3, 2, 8, {{1, 2, 3}, {7, 8, 9}}, 0xAB);
    bmp.colour_table = bmp_grey_colour_table();
    // Three different values, so that a mixed-up channel order shows; in the grey entries around
    // it the channels are equal and would hide it.
    const uint8_t stored[] = {10, 20, 30, 0};  // blue, green, red, reserved
    // Entries take four bytes each, so entry 7 starts at byte 28.
    std::memcpy(bmp.colour_table.data() + 7 * 4, stored, 4);
    ASSERT_EQ(bitmap_load(&bitmap, write("eight.bmp", bmp).c_str()), 1);

    const PaletteEntry& entry = bitmap.palette[7];
    EXPECT_EQ(entry.red, 30);
    EXPECT_EQ(entry.green, 20);
    EXPECT_EQ(entry.blue, 10);
    // The stored fourth byte is 0, so this 4 comes from the loader and not from the file.
    EXPECT_EQ(entry.flags, 4);
    EXPECT_EQ(bitmap.palette[200].red, 200);
    EXPECT_EQ(bitmap.palette[200].flags, 4);
    EXPECT_EQ(bitmap.info_header.bit_count, 8);
    // Indexes stay one byte each, top row first, with the 0xAB padding byte of each 3-byte row
    // left out.
    EXPECT_EQ(std::vector<uint8_t>(bitmap.buffer, bitmap.buffer + 6), (std::vector<uint8_t>{1, 2, 3, 7, 8, 9}));
}

// A file whose "colours used" names a short table keeps its pixels right after that table;
// the entries it does not store are black.
TEST_F(BitmapTest, EightBitFileWithShortColourTable) {
    // Two entries of four bytes make an 8-byte table. A loader that took 1024 bytes for the table
    // regardless would read the pixels as colours.
    BmpFixture bmp = picture(2, 1, 8, {{1, 0}});
    bmp.colours_used = 2;
    bmp.colour_table = {0, 0, 255, 0, 255, 0, 0, 0};
    ASSERT_EQ(bitmap_load(&bitmap, write("short_table.bmp", bmp).c_str()), 1);
    EXPECT_EQ(bitmap.palette[0].red, 255);
    EXPECT_EQ(bitmap.palette[1].blue, 255);
    EXPECT_EQ(bitmap.palette[2].red + bitmap.palette[2].green + bitmap.palette[2].blue, 0);
    // Entries that the file does not store get the same flags as those it does.
    EXPECT_EQ(bitmap.palette[255].flags, 4);
    EXPECT_EQ(bitmap.buffer[0], 1);
    EXPECT_EQ(bitmap.buffer[1], 0);
}

// The rows need 16 bytes and the file carries 28; the extra 0x55 bytes follow the rows. The first
// pixel is blue, 0x001F in either layout, so pixel_format need not be set.
TEST_F(BitmapTest, ImageSizeLargerThanThePixelsNeedIsAccepted) {
    BmpFixture bmp = two_by_two();
    bmp.pixels.resize(bmp.pixels.size() + 12, 0x55);
    ASSERT_EQ(bitmap_load(&bitmap, write("roomy.bmp", bmp).c_str()), 1);
    EXPECT_EQ(pixels16(bitmap).front(), 0x001F);
}

// Later header versions (ImageMagick writes the 124-byte one) and pixel arrays placed further on:
// the colour table follows the info header, the pixels start at the file header's offset.
TEST_F(BitmapTest, InfoHeaderSizeAndPixelOffsetAreHonoured) {
    // The sizes cross a longer info header with a gap before the pixels, so that neither can be
    // got right only by the help of the other.
    const struct {
        const char* name;
        uint32_t header_size;
        uint32_t gap;  // bytes between the colour table and the pixels
    } cases[] = {{"v4", 108, 0}, {"v5", 124, 0}, {"gap", 40, 6}, {"v5_gap", 124, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pixel_format = 16;
        BmpFixture rgb = two_by_two();
        rgb.header_size = c.header_size;
        // 14 is the file header. For v5_gap the pixels start at 14 + 124 + 64 = 202.
        rgb.pixel_offset = 14 + c.header_size + c.gap;
        // The same record is loaded again and again without an unload between, switching between
        // 16-bit and 8-bit pictures.
        ASSERT_EQ(bitmap_load(&bitmap, write(std::string(c.name) + "_24.bmp", rgb).c_str()), 1);
        EXPECT_EQ(pixels16(bitmap), (std::vector<uint16_t>{0x001F, 0xFFFF, 0xF800, 0x07E0}));

        BmpFixture indexed = picture(3, 2, 8, {{1, 2, 3}, {7, 8, 9}});
        indexed.colour_table = bmp_grey_colour_table();
        // Marks one entry, so that a table read from a wrong place, such as right after 40 header
        // bytes, does not match.
        indexed.colour_table[5 * 4] = 99;  // entry 5's blue
        indexed.header_size = c.header_size;
        // The full table adds 256 * 4 = 1024 bytes: for v5_gap the pixels start at 14 + 124 + 1024
        // + 64 = 1226.
        indexed.pixel_offset = 14 + c.header_size + 1024 + c.gap;
        ASSERT_EQ(bitmap_load(&bitmap, write(std::string(c.name) + "_8.bmp", indexed).c_str()), 1);
        EXPECT_EQ(bitmap.palette[5].blue, 99);
        EXPECT_EQ(bitmap.palette[5].red, 5);
        EXPECT_EQ(std::vector<uint8_t>(bitmap.buffer, bitmap.buffer + 6), (std::vector<uint8_t>{1, 2, 3, 7, 8, 9}));
    }
}

TEST_F(BitmapTest, LoadingAgainFreesTheOldBuffer) {
    BmpFixture big;
    big.width = 256;
    big.height = 256;
    big.pixels.assign(256 * 256 * 3, 0x40);
    const std::string path = write("big.bmp", big);
    // uordblks counts the bytes in use in the heap and hblkhd those in blocks mapped on their own.
    // A buffer of this size may land in either, so both are added.
    const auto in_use = [] {
        struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    // Measured after the file is written and its path built, so that only what the loads allocate
    // counts.
    const size_t before = in_use();
    ASSERT_EQ(bitmap_load(&bitmap, path.c_str()), 1);
    ASSERT_EQ(bitmap_load(&bitmap, path.c_str()), 1);
    const size_t holding_one = in_use();
    // A buffer is held at this point, so an unchanged figure means mallinfo2 does not see this
    // allocator's blocks and the limits below would prove nothing.
    if (holding_one == before) GTEST_SKIP() << "this allocator does not report its use";
    bitmap_unload(&bitmap);
    EXPECT_EQ(bitmap.buffer, nullptr);
    // One 128 KB buffer held after two loads: the first load's buffer was freed.
    EXPECT_LT(holding_one - before, static_cast<size_t>(256 * 256 * 2 + 32 * 1024));
    // The 32 KB leave room for small allocations besides the buffer; two buffers held at once
    // would be 256 KB and break the limit above.
    EXPECT_LT(in_use() - before, static_cast<size_t>(32 * 1024));
}

// The name serves as the file's name and as part of the test's name, so it must be unique and made
// of letters, digits and underscores, which is what GoogleTest accepts.
struct RefusedCase {
    const char* name;
    BmpFixture bmp;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// Starts each case from a file that loads, so the change alone is the reason for refusal. The
// parameter is a plain function pointer, so the lambdas cannot capture anything.
BmpFixture with(void (*change)(BmpFixture&)) {
    BmpFixture bmp = two_by_two();
    change(bmp);
    return bmp;
}

std::vector<RefusedCase> refused_cases() {
    // A BMP begins with the bytes B and M, 0x4D42 as a little-endian word. The plain headers end
    // at 14 + 40 = 54 and the 2 x 2 picture needs 16 bytes after them, so an image size of 12 is
    // too small. The size 0xFFFFFFF0 plus 54 would wrap to 38 in 32-bit arithmetic and seem to
    // fit.
    return {
        {"signature_BA", with([](BmpFixture& b) { b.type = 0x4142; })},
        {"signature_MB", with([](BmpFixture& b) { b.type = 0x424D; })},
        {"four_bits", with([](BmpFixture& b) { b.bit_count = 4; })},
        {"thirty_two_bits", with([](BmpFixture& b) { b.bit_count = 32; })},
        {"one_bit", with([](BmpFixture& b) { b.bit_count = 1; })},
        {"shorter_than_headers", with([](BmpFixture& b) { b.truncate_to = 30; })},
        {"empty_file", with([](BmpFixture& b) { b.truncate_to = 0; })},
        {"shorter_than_image_size", with([](BmpFixture& b) { b.truncate_to = 54 + 10; })},
        {"image_size_zero", with([](BmpFixture& b) { b.image_size = 0; })},
        {"image_size_below_rows", with([](BmpFixture& b) { b.image_size = 12; })},
        {"image_size_beyond_file", with([](BmpFixture& b) { b.image_size = 0xFFFFFFF0u; })},
        {"width_zero", with([](BmpFixture& b) { b.width = 0; })},
        {"height_zero", with([](BmpFixture& b) { b.height = 0; })},
        {"top_down", with([](BmpFixture& b) { b.height = -2; })},
        {"negative_width", with([](BmpFixture& b) { b.width = -2; })},
        {"absurd_width", with([](BmpFixture& b) { b.width = 0x40000000; })},
        {"absurd_height", with([](BmpFixture& b) { b.height = 0x7FFFFFFF; })},
        {"rle8", with([](BmpFixture& b) { b.compression = 1; })},
        {"info_header_too_small", with([](BmpFixture& b) { b.header_size = 12; })},
        {"info_header_beyond_the_pixel_offset", with([](BmpFixture& b) {
             // The headers would end at 14 + 124 = 138, past the place where the pixels are said
             // to start.
             b.header_size = 124;
             b.pixel_offset = 54;
         })},
        {"pixel_offset_inside_the_headers", with([](BmpFixture& b) { b.pixel_offset = 40; })},
        {"pixels_cut_short_after_the_offset", with([](BmpFixture& b) {
             b.pixel_offset = 54 + 8;
             // 15 bytes of pixels after the gap, one fewer than the 16 needed.
             b.truncate_to = 54 + 8 + 15;
         })},
        {"eight_bit_table_over_the_pixels", with([](BmpFixture& b) {
             b.bit_count = 8;
             b.pixels = bmp_pixel_array({{1, 2}, {3, 4}});
             b.colour_table = bmp_grey_colour_table();
             // The full table runs to 54 + 1024 = 1078, but the pixels are said to start halfway
             // through it, at 566.
             b.pixel_offset = 54 + 512;
         })},
        {"bitfields", with([](BmpFixture& b) { b.compression = 3; })},
        {"eight_bit_table_cut_short", with([](BmpFixture& b) {
             b.bit_count = 8;
             b.pixels = bmp_pixel_array({{1, 2}, {3, 4}});
             b.colour_table = bmp_grey_colour_table();
             // Ends the file after 128 of the 256 entries.
             b.truncate_to = 54 + 512;
         })},
        {"eight_bit_no_room_for_pixels", with([](BmpFixture& b) {
             b.bit_count = 8;
             b.pixels = bmp_pixel_array({{1, 2}, {3, 4}});
             // Table and pixels together are 16 + 8 bytes, far fewer than the 1024 that 256
             // entries take.
             b.colour_table.assign(16, 0);  // a 4-entry table, but "colours used" says 256
         })},
    };
}

class BitmapRefusedTest : public BitmapTest, public ::testing::WithParamInterface<RefusedCase> {};

// A refused file is closed and leaves the record, headers and buffer, as it was.
TEST_P(BitmapRefusedTest, RefusedAndRecordKept) {
    pixel_format = 16;
    ASSERT_EQ(bitmap_load(&bitmap, write("good.bmp", two_by_two()).c_str()), 1);
    const uint8_t* old_buffer = bitmap.buffer;
    // A copy, because an unchanged pointer alone would not reveal a loader that wrote into the old
    // buffer before refusing.
    const std::vector<uint16_t> old_pixels = pixels16(bitmap);
    const std::string path = write(std::string(GetParam().name) + ".bmp", GetParam().bmp);

    // Taken after the file is written, so a higher count after the load can only be a descriptor
    // the load left open.
    const size_t descriptors = open_descriptors();
    EXPECT_EQ(bitmap_load(&bitmap, path.c_str()), 0);
    EXPECT_EQ(open_descriptors(), descriptors);
    EXPECT_EQ(bitmap.buffer, old_buffer);
    EXPECT_EQ(bitmap.info_header.width, 2);
    EXPECT_EQ(bitmap.info_header.height, 2);
    EXPECT_EQ(bitmap.info_header.bit_count, 16);
    EXPECT_EQ(pixels16(bitmap), old_pixels);
}

INSTANTIATE_TEST_SUITE_P(BadFiles, BitmapRefusedTest, ::testing::ValuesIn(refused_cases()),
                         ::testing::PrintToStringParamName());

// The record is still zeroed from the fixture, so any field filled in before the open failed would
// show.
TEST_F(BitmapTest, MissingFileLeavesTheRecordUntouched) {
    EXPECT_EQ(bitmap_load(&bitmap, (fixture_dir() / "no_such_file.bmp").c_str()), 0);
    EXPECT_EQ(bitmap.buffer, nullptr);
    EXPECT_EQ(bitmap.info_header.width, 0);
}

TEST_F(BitmapTest, GameNamesResolveLikeTheOriginalPlatform) {
    std::filesystem::create_directories(fixture_dir() / "Art");
    write("Art/Pic.bmp", two_by_two());
    // The escapes leave two backslashes in the name, and the letter case differs from Art/Pic.bmp
    // on disk; the load must find the file all the same.
    const std::string game_name = (fixture_dir() / "art\\\\PIC.BMP").string();
    EXPECT_EQ(bitmap_load(&bitmap, game_name.c_str()), 1);
}

// Three rows of two bytes, swapped in place; the middle row of an odd count stays where it is.
TEST(BitmapFlipTest, RowsAreReversed) {
    uint8_t rows[] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(bitmap_flip_vertical(rows, 2, 3), 1);
    EXPECT_EQ(std::vector<uint8_t>(rows, rows + 6), (std::vector<uint8_t>{5, 6, 3, 4, 1, 2}));
}

class PaletteFileTest : public ::testing::Test {
protected:
    std::string path = (fixture_dir() / "palette.pal").string();
};

TEST_F(PaletteFileTest, SaveThenLoadGivesTheSameEntries) {
    PaletteEntry saved[256], loaded[256] = {};
    // The channels run differently so that a swap shows. The third wraps at a byte: for 255, 1785
    // & 0xFF is 249, the number expected in the last line below.
    for (int i = 0; i < 256; ++i)
        saved[i] = PaletteEntry{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7),
                                static_cast<uint8_t>(i % 5)};
    ASSERT_EQ(palette_save_file(path.c_str(), saved), 1);
    ASSERT_EQ(palette_load_file(path.c_str(), loaded), 1);
    EXPECT_EQ(std::memcmp(saved, loaded, sizeof saved), 0);

    std::ifstream file(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A line break before each line, none after the last.
    EXPECT_EQ(text.substr(0, 13), "\n0 255 0 0\n1 ");
    EXPECT_EQ(text.substr(text.size() - 12), "\n255 0 249 0");
}

TEST_F(PaletteFileTest, ShortFileKeepsTheRemainingEntriesAndNumbersKeepTheirLowByte) {
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the load. The second line is indented and the third stops after two numbers.
    std::ofstream(path) << "1 2 3 4\n  300 -1 7 4\n9 9";
    PaletteEntry palette[256];
    // Known values beforehand tell an entry the load left alone from one it set to zero.
    for (auto& entry : palette) entry = PaletteEntry{50, 60, 70, 80};
    // Running out of numbers early still counts as success.
    ASSERT_EQ(palette_load_file(path.c_str(), palette), 1);
    EXPECT_EQ(palette[0].red, 1);
    EXPECT_EQ(palette[0].flags, 4);
    // 300 & 0xFF is 44, and -1 becomes 255.
    EXPECT_EQ(palette[1].red, 300 & 0xFF);
    EXPECT_EQ(palette[1].green, 0xFF);
    EXPECT_EQ(palette[2].red, 9);
    EXPECT_EQ(palette[2].green, 9);
    // The text ended inside this entry: red and green were replaced, blue keeps its earlier value.
    EXPECT_EQ(palette[2].blue, 70);
    EXPECT_EQ(palette[3].red, 50);
    EXPECT_EQ(palette[255].flags, 80);
}

TEST_F(PaletteFileTest, MissingFileLeavesThePalette) {
    PaletteEntry palette[256];
    for (auto& entry : palette) entry = PaletteEntry{1, 2, 3, 4};
    EXPECT_EQ(palette_load_file((fixture_dir() / "missing.pal").c_str(), palette), 0);
    EXPECT_EQ(palette[9].green, 2);
}

}  // namespace
