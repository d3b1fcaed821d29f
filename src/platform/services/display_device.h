// The screen: presents a finished 640 x 480 frame of 16-bit pixels.
#pragma once
#include <cstdint>
#include "platform/services/surfaces.h"

namespace platform {

// 16 for 5:6:5 (the default), 15 for 5:5:5 when asked for.
int display_pixel_format();
void set_display_pixel_format(int bits);

// Opens the screen for frames of this size; false (and nothing held) when it cannot be shown.
bool display_open(int width, int height);
void display_close();
// Shows the frame: a window in the SDL backend, the kept last frame in the headless one.
bool display_present(PixelSurface* frame);

// Where display_present hands each shown frame on (the open backend); until one is set, a frame is
// kept as the last one and goes nowhere else.
using FrameSink = bool (*)(const uint16_t* pixels, int pitch, int width, int height, int pixel_format);
void set_frame_sink(FrameSink sink);

// The last presented frame, as 16-bit pixels in the display's format (width x height, pitch in bytes).
const uint16_t* last_frame(int* width, int* height, int* pitch);

}  // namespace platform
