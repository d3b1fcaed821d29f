// How a finished frame reaches the window, chosen once the window is open.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace platform::detail {

// False (SDL's reason in SDL_GetError) when the window can show nothing.
bool window_present_open(SDL_Window* window);
void window_present_close();
// The window was exposed or changed size: the next frame is presented even when it is unchanged.
void window_present_changed();
// Window coordinates of the mouse to the frame's.
void window_to_frame(int* x, int* y);
bool window_present(const uint16_t* pixels, int pitch, int width, int height, int bits);

}  // namespace platform::detail
