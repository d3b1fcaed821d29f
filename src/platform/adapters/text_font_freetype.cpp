// One-bit glyphs of DejaVu Sans Bold through FreeType, for the native build and the glyph file.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <cstdio>

#include "platform/services/log.h"
#include "platform/services/text_glyphs.h"

namespace platform {
namespace {

constexpr int FONT_PIXEL_SIZE = 14;

// Distributions keep the same font in different folders. The paths are tried in order and the
// first that opens is used.
const char* const FONT_PATHS[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
};

// Renders one character and copies it out of the face's slot, which the next load overwrites. A
// space has no bitmap, so its coverage is empty, but its advance still counts.
bool cache_glyph(FT_Face face, int code, Glyph* g) {
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    g->left = slot->bitmap_left;
    g->top = slot->bitmap_top;
    g->width = static_cast<int>(slot->bitmap.width);
    g->rows = static_cast<int>(slot->bitmap.rows);
    // FreeType gives the advance in 64ths of a pixel: 576 >> 6 is 9 pixels.
    g->advance = static_cast<int>(slot->advance.x >> 6);
    g->coverage.assign(static_cast<size_t>(g->width) * g->rows, 0);
    for (int y = 0; y < g->rows; ++y) {
        // Rows lie pitch bytes apart, which can be more than the width needs.
        const uint8_t* row = slot->bitmap.buffer + static_cast<ptrdiff_t>(y) * slot->bitmap.pitch;
        // Eight pixels share a byte, the leftmost in the highest bit. Pixel 10 is in byte 1,
        // shifted down by 7 - 2 = 5.
        for (int x = 0; x < g->width; ++x) g->coverage[y * g->width + x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
    }
    return true;
}

}  // namespace

// Writes the error only on failure. When a glyph fails, the cache is left partly filled, so it is
// usable only after true.
bool rasterise_font(GlyphCache* cache, std::string* error) {
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) return *error = "FreeType does not start", false;
    FT_Face face = nullptr;
    for (const char* path : FONT_PATHS)
        if (FT_New_Face(library, path, 0, &face) == 0) break;
    if (!face) {
        FT_Done_FreeType(library);
        *error = "no font for the game's text (DejaVu Sans Bold); install the Debian package fonts-dejavu-core";
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, FONT_PIXEL_SIZE);
    // The metrics are scaled to the pixel size, so they are read after it is set.
    cache->ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    // The descender is negative below the baseline, so subtracting it adds: (896 + 256) >> 6 is
    // 18.
    cache->line_height = static_cast<int>((face->size->metrics.ascender - face->size->metrics.descender) >> 6);
    bool ok = true;
    // The call stands before ok, so one failure does not keep the later glyphs from being tried.
    for (int code = FIRST_GLYPH; code <= LAST_GLYPH; ++code)
        ok = cache_glyph(face, code, &cache->glyphs[code - FIRST_GLYPH]) && ok;
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (!ok) *error = "the font's glyphs do not render";
    return ok;
}

bool load_glyph_cache(GlyphCache* cache) {
    std::string error;
    if (rasterise_font(cache, &error)) return true;
    log_warning("%s. Text will not be shown.", error.c_str());
    return false;
}

}  // namespace platform
