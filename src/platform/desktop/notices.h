// Short notices ("Music 60%") over the presented picture for about two seconds. They are drawn on
// a copy of the game's frame, so the frame itself (and any capture of it) stays as the game drew it.
#pragma once
#include <cstdint>

namespace platform {

// Makes the copy the notices are drawn on; false when there is no memory for it.
bool notices_open(int width, int height);
void notices_close();

// Shows the text (cut to a line) from now on, in place of any notice before it.
void show_notice(const char* notice);
// The notice showing now, or null.
const char* current_notice();

// The picture to present: the frame itself, or while a notice shows, the copy with it drawn over.
const uint16_t* with_notice(const uint16_t* frame, int pitch, int* presented_pitch);

}  // namespace platform
