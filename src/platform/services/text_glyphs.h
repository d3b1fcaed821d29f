// The font's one-bit glyphs for printable ASCII, as the text drawing reads them. The native build
// rasterises them from DejaVu Sans Bold through FreeType when text opens; the asset generator writes
// the same cache into a file, which the page reads instead, so both draw identical words.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

constexpr int FIRST_GLYPH = 32;
constexpr int LAST_GLYPH = 126;
constexpr const char* GLYPH_FILE = "text_glyphs.bin";

struct Glyph {
    int left, top;  // offset of the bitmap from the pen position on the baseline
    int width, rows;
    int advance;
    std::vector<uint8_t> coverage;  // width * rows, 1 where the glyph is set
};

struct GlyphCache {
    int ascender = 0;
    int line_height = 0;  // the height of a line's cell: ascender to descender
    std::array<Glyph, LAST_GLYPH - FIRST_GLYPH + 1> glyphs;
};

// FreeType's one-bit rendering of the game's font. False, with the reason, when the font is missing.
bool rasterise_font(GlyphCache* cache, std::string* error);

// The cache as the glyph file holds it, and back; decoding is false for anything cut short or malformed.
std::string encode_glyphs(const GlyphCache& cache);
bool decode_glyphs(const std::string& bytes, GlyphCache* cache);

// Fills the cache the way this build gets its glyphs; false (after one line on stderr) when it cannot.
bool load_glyph_cache(GlyphCache* cache);

}  // namespace platform
