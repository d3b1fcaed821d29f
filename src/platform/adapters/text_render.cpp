// One-bit glyphs of DejaVu Sans Bold through FreeType, cached once for printable ASCII.
#include "platform/adapters/text_render.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <vector>

namespace platform {
namespace {

constexpr int FONT_PIXEL_SIZE = 14;
constexpr int FIRST_GLYPH = 32;
constexpr int LAST_GLYPH = 126;

// Tried in order; the first that opens is used.
const char* const FONT_PATHS[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
};

// Holds a copy of the bitmap, one byte a pixel, so drawing needs no FreeType once the font has
// been read.
struct Glyph {
    int left, top;  // offset of the bitmap from the pen position on the baseline
    int width, rows;
    int advance;
    std::vector<uint8_t> coverage;  // width * rows, 1 where the glyph is set
};

// One entry for each code from 32 to 126, 95 in all, indexed by code - FIRST_GLYPH.
Glyph glyphs[LAST_GLYPH - FIRST_GLYPH + 1];
// True only when every glyph has rendered. Drawing and measuring do nothing until then.
bool loaded = false;
int ascender = 0, line_height = 0;

bool cache_glyph(FT_Face face, int code) {
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    Glyph& g = glyphs[code - FIRST_GLYPH];
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(slot->bitmap.width);
    g.rows = static_cast<int>(slot->bitmap.rows);
    g.advance = static_cast<int>(slot->advance.x >> 6);
    // Clears the old contents and sizes it for this glyph; a space gets an empty one and keeps
    // only its advance.
    g.coverage.assign(static_cast<size_t>(g.width) * g.rows, 0);
    for (int y = 0; y < g.rows; ++y) {
        const uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        // Unpacks one bit into one byte, highest bit first: pixel 3 is bit 4 of byte 0, pixel 8 is
        // bit 7 of byte 1.
        for (int x = 0; x < g.width; ++x) g.coverage[y * g.width + x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
    }
    return true;
}

// The cast keeps bytes above 127 from turning negative where char is signed. Whatever lies outside
// the cache becomes '?', so a newline shows as one '?' and a two-byte UTF-8 letter as two.
const Glyph& glyph_of(char c) {
    int code = static_cast<unsigned char>(c);
    if (code < FIRST_GLYPH || code > LAST_GLYPH) code = '?';
    return glyphs[code - FIRST_GLYPH];
}

}  // namespace

// Repeated calls cost nothing after a success. After a failure nothing is remembered, so the next
// call tries again from the start.
bool text_open() {
    if (loaded) return true;
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) return false;
    FT_Face face = nullptr;
    for (const char* path : FONT_PATHS)
        if (FT_New_Face(library, path, 0, &face) == 0) break;
    if (!face) {
        std::fprintf(stderr,
                     "brindleway: no font for the game's text (DejaVu Sans Bold); install the Debian package "
                     "fonts-dejavu-core. Text will not be shown.\n");
        FT_Done_FreeType(library);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, FONT_PIXEL_SIZE);
    // Metrics are in 64ths of a pixel and follow the size set just above, so the order matters.
    ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    line_height = static_cast<int>((face->size->metrics.ascender - face->size->metrics.descender) >> 6);
    bool ok = true;
    // The glyph is rendered before ok is looked at, so each one is tried even after a failure.
    for (int code = FIRST_GLYPH; code <= LAST_GLYPH; ++code) ok = cache_glyph(face, code) && ok;
    // The glyphs are copied by now, so the face can go, and the library after it.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    loaded = ok;
    return ok;
}

// Empties the cache and makes text_open read the font afresh. The metrics keep their values, but
// text_line_height gives 0 while nothing is loaded.
void text_close() {
    for (Glyph& g : glyphs) g = Glyph{};
    loaded = false;
}

bool text_draw(PixelSurface* surface, int x, int y, const char* text, uint16_t pixel) {
    if (!surface || !text || !loaded) return false;
    int pitch = 0;
    bool was_locked = pixels_locked(surface);
    uint16_t* pixels = lock_pixels(surface, &pitch);
    if (!was_locked) unlock_pixels(surface);
    if (!pixels) return false;
    int width = surface_width(surface), height = surface_height(surface);
    // The y passed in is the top of the line, not the baseline. With y 10 and an ascender of 13
    // the baseline is row 23, and a glyph whose top is 10 starts at row 13.
    int pen = x, baseline = y + ascender;
    for (const char* p = text; *p; ++p) {
        const Glyph& g = glyph_of(*p);
        for (int gy = 0; gy < g.rows; ++gy) {
            int py = baseline - g.top + gy;
            // Rows and pixels outside the surface are skipped one by one, so text partly off an
            // edge is cut there.
            if (py < 0 || py >= height) continue;
            // The pitch counts bytes, so the row is found through a byte pointer before going back
            // to 16-bit pixels.
            uint16_t* row = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) + py * pitch);
            for (int gx = 0; gx < g.width; ++gx) {
                int px = pen + g.left + gx;
                // Only set pixels are written; the background shows through the rest.
                if (px >= 0 && px < width && g.coverage[gy * g.width + gx]) row[px] = pixel;
            }
        }
        pen += g.advance;
    }
    return true;
}

// Adds up the same advances that move the pen in text_draw. It stops at length or at the
// terminator, whichever comes first, so a length beyond the end does no harm.
int text_width(const char* text, int length) {
    if (!text || !loaded) return 0;
    int width = 0;
    for (int i = 0; i < length && text[i]; ++i) width += glyph_of(text[i]).advance;
    return width;
}

int text_line_height() { return loaded ? line_height : 0; }

}  // namespace platform
