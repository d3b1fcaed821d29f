// The glyph file the page draws its text from holds exactly the glyphs the native build draws.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/services/text_glyphs.h"

namespace {

// Reads in binary so that no byte is translated. A file that cannot be opened gives an empty
// string, which decode_glyphs must refuse, so both tests then stop at an ASSERT.
std::string glyph_file_bytes() {
    std::ifstream in(std::string(BRINDLEWAY_ASSET_DIR) + "/" + platform::GLYPH_FILE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(GlyphFile, HoldsTheGlyphsFreeTypeRendersForTheNativeBuild) {
    platform::GlyphCache native, from_file;
    std::string error;
    ASSERT_TRUE(platform::rasterise_font(&native, &error)) << error;
    ASSERT_TRUE(platform::decode_glyphs(glyph_file_bytes(), &from_file)) << "the generator's glyph file";
    EXPECT_EQ(from_file.ascender, native.ascender);
    EXPECT_EQ(from_file.line_height, native.line_height);
    int set_pixels = 0;
    for (int code = platform::FIRST_GLYPH; code <= platform::LAST_GLYPH; ++code) {
        SCOPED_TRACE(static_cast<char>(code));
        // The glyph arrays start at FIRST_GLYPH, so a character code has to be shifted down before
        // it can index them.
        const platform::Glyph& a = native.glyphs[code - platform::FIRST_GLYPH];
        const platform::Glyph& b = from_file.glyphs[code - platform::FIRST_GLYPH];
        EXPECT_EQ(b.left, a.left);
        EXPECT_EQ(b.top, a.top);
        EXPECT_EQ(b.width, a.width);
        EXPECT_EQ(b.rows, a.rows);
        EXPECT_EQ(b.advance, a.advance);
        EXPECT_EQ(b.coverage, a.coverage);
        // Two blank fonts would pass every comparison above, so the coverage values are summed to
        // prove that something is drawn.
        for (uint8_t bit : b.coverage) set_pixels += bit;
    }
    EXPECT_GT(set_pixels, 1000) << "the font's letters have ink in them";
}

TEST(GlyphFile, RefusesFilesCutShortDamagedOrTooLong) {
    const std::string good = glyph_file_bytes();
    // The cuts below need a file of some length: substr(6) throws on a shorter string, and bytes
    // 16 and 17 are written by index.
    ASSERT_GT(good.size(), 200u);
    platform::GlyphCache cache;
    ASSERT_TRUE(platform::decode_glyphs(good, &cache));
    std::string negative_width = good;
    // Bytes 16 and 17 both become FF, which is -1 as a signed 16-bit number in either byte order.
    negative_width[8 + 4 + 4] = '\xFF', negative_width[8 + 4 + 5] = '\xFF';  // the first glyph's width
    // The bytes are a std::string, so zeros inside the file survive. The extra byte is added as a
    // char because a "\0" literal would append nothing.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"another file's header", "GIF89a" + good.substr(6)},
        {"cut inside the header", good.substr(0, 9)},
        {"cut inside a glyph", good.substr(0, good.size() / 2)},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"a byte too many", good + '\0'},
        {"a negative width", negative_width},
    };
    for (const auto& c : cases) EXPECT_FALSE(platform::decode_glyphs(c.bytes, &cache)) << c.what;
}

}  // namespace
