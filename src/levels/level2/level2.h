// Level 2, the flooding building: loading, the frame, and what the trace shows of it.
#pragma once
#include <cstdio>

struct KeyboardDevice;

// level2_load yields Level2::load's result; level2_unload always yields true.
bool level2_load(KeyboardDevice* keyboard);
bool level2_unload();
void level2_frame();
// Writes the level's state as JSON members (each preceded by a comma) for the headless trace.
void level2_trace(std::FILE* out);
