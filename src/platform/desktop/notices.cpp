/*
 * Holds one line of text with the time it was set and draws it in a box on a private copy of the
 * frame. show_notice stores the text; with_notice asks current_notice whether it still shows, then
 * returns either the frame untouched or the filled copy. The copy's own size decides how much of
 * the frame is read, so frames must be at least that large.
 */
#include "platform/desktop/notices.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "platform/services/clock.h"
#include "platform/services/display_device.h"
#include "platform/services/surfaces.h"
#include "platform/services/text_render.h"

namespace platform {
namespace {

constexpr uint32_t SHOWN_MS = 2000;
constexpr int MARGIN = 8;
constexpr int PADDING = 6;
constexpr int LINE_HEIGHT = 18;
// The notices sit at the bottom left, where no level writes its timer, distance or health (those
// are along the top and, in Level 3, at the bottom right from x 530), and stop short of x 520.
constexpr int BOX_HEIGHT = LINE_HEIGHT + 2 * PADDING;
// This gives 520 - 8 - 12 = 500 pixels of text, so the box's right edge is at most 8 + 500 + 12 =
// 520.
constexpr int WIDEST_TEXT = 520 - MARGIN - 2 * PADDING;

PixelSurface* copy = nullptr;
char text[96] = "";
uint32_t shown_at = 0;

}  // namespace

bool notices_open(int width, int height) {
    notices_close();
    copy = surface_new(width, height);
    text_open();
    return copy != nullptr;
}

void notices_close() {
    if (copy) surface_free(copy);
    copy = nullptr;
    text[0] = 0;
}

void show_notice(const char* notice) {
    std::snprintf(text, sizeof text, "%s", notice);
    int length = static_cast<int>(std::strlen(text));
    while (length > 0 && text_width(text, length) > WIDEST_TEXT) --length;
    text[length] = 0;
    shown_at = ticks_ms();
}

const char* current_notice() {
    // No timer clears a notice: the first query 2000 ms or more after it was set does.
    if (text[0] && ticks_ms() - shown_at >= SHOWN_MS) text[0] = 0;
    return text[0] ? text : nullptr;
}

const uint16_t* with_notice(const uint16_t* frame, int pitch, int* presented_pitch) {
    *presented_pitch = pitch;
    if (!copy || !current_notice()) return frame;
    int copy_pitch = 0;
    uint16_t* pixels = lock_pixels(copy, &copy_pitch);
    int width = surface_width(copy), height = surface_height(copy);
    // Rows are copied singly because the two pitches may differ; both count bytes, and a pixel
    // takes 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(reinterpret_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * copy_pitch,
                    reinterpret_cast<const uint8_t*>(frame) + static_cast<ptrdiff_t>(y) * pitch,
                    static_cast<size_t>(width) * 2);
    unlock_pixels(copy);
    int box_width = text_width(text, static_cast<int>(std::strlen(text))) + 2 * PADDING;
    Rect box{MARGIN, height - MARGIN - BOX_HEIGHT, MARGIN + box_width, height - MARGIN};
    fill(copy, &box, 0x0000);
    text_draw(copy, box.left + PADDING, box.top + PADDING, text, display_pixel_format() == 15 ? 0x7FFF : 0xFFFF);
    *presented_pitch = copy_pitch;
    return pixels;  // a surface's memory stays put
}

}  // namespace platform
