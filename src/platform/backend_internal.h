// What backend.cpp and display_device.cpp ask of the two backends.
#pragma once
#include <cstdint>
#include <string>
#include "platform/backend.h"
#include "platform/surfaces.h"

namespace platform::detail {

bool sdl_open(const Options& options, std::string* error);
void sdl_close();
void sdl_pump();
bool sdl_present(const uint16_t* pixels, int pitch, int width, int height, int pixel_format);

bool headless_open(const Options& options, std::string* error);
void headless_close();
// Captures, then queues the scripted input of the next turn; asks to quit once the run is over.
void headless_after_present(int frame);

// The options as the player changes them while the game runs (volumes, mute, full screen).
Options& live_options();

// Every present ends here: the frame is counted, then the trace and the headless run see it.
void frame_presented();

}  // namespace platform::detail
