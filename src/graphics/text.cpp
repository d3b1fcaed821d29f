/*
 * Hands text to the platform's text renderer, turning a colour packed with red lowest into the
 * 16-bit pixel it draws with. A palette index is first packed the same way, so both kinds of
 * colour end in draw_text.
 */
#include "graphics/text.h"

#include "platform/services/text_render.h"

namespace {

uint16_t pixel_of(uint32_t colour) {
    return rgb16(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                 static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace

int draw_text(const char* text, int x, int y, uint32_t colour, Surface surface) {
    if (!surface || !text) return 0;
    return platform::text_draw(surface, x, y, text, pixel_of(colour)) ? 1 : 0;
}

int draw_text_indexed(const char* text, int x, int y, int index, Surface surface) {
    // The mask keeps the index within 0..255: 256 reads entry 0 and -1 reads entry 255.
    const PaletteEntry& entry = display_palette[index & 0xFF];
    uint32_t colour = entry.red | static_cast<uint32_t>(entry.green) << 8 | static_cast<uint32_t>(entry.blue) << 16;
    return draw_text(text, x, y, colour, surface);
}

int text_width(const char* text, int length) { return platform::text_width(text, length); }

int text_line_height() { return platform::text_line_height(); }
