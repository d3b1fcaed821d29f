// Text drawn from the glyph cache, one pixel value over whatever the surface holds.
#include "platform/services/text_render.h"

#include <algorithm>
#include <cstddef>

#include "platform/services/text_glyphs.h"

namespace platform {
namespace {

GlyphCache cache;
bool loaded = false;

// Works byte by byte, so a two-byte UTF-8 character shows as two question marks. The unsigned cast
// keeps bytes from 128 up from turning negative where char is signed.
const Glyph& glyph_of(char c) {
    int code = static_cast<unsigned char>(c);
    if (code < FIRST_GLYPH || code > LAST_GLYPH) code = '?';
    return cache.glyphs[code - FIRST_GLYPH];
}

}  // namespace

// A failed load leaves loaded false, so the next call tries again; after a success further calls
// do nothing.
bool text_open() {
    if (!loaded) loaded = load_glyph_cache(&cache);
    return loaded;
}

void text_close() {
    cache = GlyphCache{};
    loaded = false;
}

bool text_draw(PixelSurface* surface, int x, int y, const char* text, uint16_t pixel) {
    if (!surface || !text || !loaded) return false;
    int pitch = 0;
    // The caller's lock state is kept: a surface that was unlocked is unlocked again straight
    // away, and drawing goes on through the pointer because the pixel memory stays put. Locking
    // also marks the opaque runs stale, so a later keyed blit from this surface sees the new text.
    bool was_locked = pixels_locked(surface);
    uint16_t* pixels = lock_pixels(surface, &pitch);
    if (!was_locked) unlock_pixels(surface);
    if (!pixels) return false;
    int width = surface_width(surface), height = surface_height(surface);
    int pen = x, baseline = y + cache.ascender;
    for (const char* p = text; *p; ++p) {
        const Glyph& g = glyph_of(*p);
        // The glyph's columns and rows that fall on the surface.
        const int left = pen + g.left, top = baseline - g.top;
        // For a glyph 8 wide at left = -3 on a surface 100 wide, columns 3 to 7 are drawn. At left
        // = 96 they are 0 to 3. A glyph wholly outside gives an empty range.
        const int first_x = std::max(0, -left), last_x = std::min(g.width, width - left);
        const int first_y = std::max(0, -top), last_y = std::min(g.rows, height - top);
        for (int gy = first_y; gy < last_y; ++gy) {
            uint16_t* row = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(pixels) +
                                                        static_cast<ptrdiff_t>(top + gy) * pitch) +
                            left;
            const uint8_t* set = g.coverage.data() + static_cast<ptrdiff_t>(gy) * g.width;
            for (int gx = first_x; gx < last_x; ++gx) row[gx] = set[gx] ? pixel : row[gx];
        }
        pen += g.advance;
    }
    return true;
}

int text_width(const char* text, int length) {
    if (!text || !loaded) return 0;
    int width = 0;
    // The zero check stops at the end of the text even when length is larger.
    for (int i = 0; i < length && text[i]; ++i) width += glyph_of(text[i]).advance;
    return width;
}

int text_line_height() { return loaded ? cache.line_height : 0; }

}  // namespace platform
