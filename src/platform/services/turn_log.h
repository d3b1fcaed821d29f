// For measuring frame pacing: with BRINDLEWAY_TURN_LOG=FILE set, one line per main-loop turn, its
// length in microseconds, how many pictures the window was given in it and the bytes of pixels those
// sent (to the graphics card's texture, or to the window's surface). Nothing else changes.
#pragma once

namespace platform {

// Marks the start of a turn (and so the end of the last one).
void turn_log_start_turn();
// Counts a picture handed to the window in the current turn, which sent `bytes` of pixels.
void turn_log_window_presented(long bytes);

}  // namespace platform
