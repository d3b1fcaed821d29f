// Level 2, the flooding building: loading, the frame, and what the trace shows of it.
#pragma once
#include <cstdio>

struct KeyboardDevice;

void level2_load(KeyboardDevice* keyboard);
void level2_unload();
int level2_frame();
// Writes the level's state as JSON members (each preceded by a comma) for the headless trace.
void level2_trace(std::FILE* out);
