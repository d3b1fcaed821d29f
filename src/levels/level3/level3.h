// Level 3, the robot building: loading, the frame, and what the trace shows of it.
#pragma once
#include <cstdio>

void level3_load();
void level3_unload();
int level3_frame();
// Writes the level's state as JSON members (each preceded by a comma) for the headless trace.
void level3_trace(std::FILE* out);
