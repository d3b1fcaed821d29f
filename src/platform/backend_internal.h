// What backend.cpp and display_device.cpp ask of the two backends. The window is SDL's natively
// and the page's canvas in the browser build; each build links one.
#pragma once
#include <cstdint>
#include <string>
#include "platform/backend.h"
#include "platform/surfaces.h"

namespace platform::detail {

bool window_open(const Options& options, std::string* error);
void window_close();
void window_pump();
bool window_present(const uint16_t* pixels, int pitch, int width, int height, int pixel_format);

bool headless_open(const Options& options, std::string* error);
void headless_close();
// Captures, then queues the scripted input of the next turn; asks to quit once the run is over.
void headless_after_present(int frame);

// Every present ends here: the frame is counted, then the trace and the headless run see it.
void frame_presented();

}  // namespace platform::detail
