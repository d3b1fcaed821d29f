// Level 1, the street run: loading, the frame, and what the trace shows of it.
#pragma once
#include <cstdio>

void level1_load();
void level1_unload();
int level1_frame();
// Writes the level's state as JSON members (each preceded by a comma) for the headless trace.
void level1_trace(std::FILE* out);
