/*
 * Holds the screen's state and passes each presented frame to the sink, if one is set. Only the
 * address of the last frame's pixels is kept, with no copy made here.
 */
#include "platform/services/display_device.h"

namespace platform {
namespace {

int format_bits = 16;
bool open_now = false;
int frame_width = 0, frame_height = 0;
const uint16_t* shown_pixels = nullptr;
int shown_pitch = 0;
FrameSink sink = nullptr;

}  // namespace

int display_pixel_format() { return format_bits; }
// Any value but 15 selects 16.
void set_display_pixel_format(int bits) { format_bits = bits == 15 ? 15 : 16; }

bool display_open(int width, int height) {
    frame_width = width;
    frame_height = height;
    shown_pixels = nullptr;
    open_now = true;
    return true;
}

void display_close() {
    open_now = false;
    shown_pixels = nullptr;
}

bool display_present(PixelSurface* frame) {
    if (!open_now || !frame) return false;
    int pitch = 0;
    const uint16_t* pixels = lock_pixels(frame, &pitch);
    unlock_pixels(frame);
    if (!pixels) return false;
    // Recorded before the sink runs, so last_frame returns this frame even when the sink reports
    // failure.
    shown_pixels = pixels;
    shown_pitch = pitch;
    return !sink || sink(pixels, pitch, surface_width(frame), surface_height(frame), format_bits);
}

void set_frame_sink(FrameSink frame_sink) { sink = frame_sink; }

// Each size pointer may be null. The result is null until a frame is presented after opening, and
// again after closing.
const uint16_t* last_frame(int* width, int* height, int* pitch) {
    if (width) *width = frame_width;
    if (height) *height = frame_height;
    if (pitch) *pitch = shown_pitch;
    return shown_pixels;
}

}  // namespace platform
