// Level 2, the flooding building. Its rooms, plumber and flood arrive with the level's own work;
// until then the shell's calls find these steps empty and the level's state shows a black frame.
#pragma once
#include <cstdio>

struct KeyboardDevice;

void level2_load(KeyboardDevice* keyboard);
void level2_unload();
int level2_frame();
void level2_trace(std::FILE* out);
