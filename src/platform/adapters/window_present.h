// How a finished frame reaches the window, chosen once the window is open.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace platform::detail {

// False (SDL's reason in SDL_GetError) when the window can show nothing. With integer scaling the
// picture is shown only at whole multiples of its size.
bool window_present_open(SDL_Window* window, bool integer_scaling);
void window_present_close();
// The window was exposed or changed size: the next frame is presented even when it is unchanged.
void window_present_changed();
// Shows the picture on screen once more, as an exposed window needs while no turn runs.
void window_present_again();
// Window coordinates of the mouse to the frame's.
void window_to_frame(int* x, int* y);
// Shows the picture: the game's frame, with any notice already drawn over it.
bool window_present(const uint16_t* pixels, int pitch, int width, int height, int bits);

}  // namespace platform::detail
