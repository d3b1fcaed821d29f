// Level 3, the robot building. Its rooms, robots and quest arrive with the level's own work;
// until then the shell's calls find these steps empty and the level's state shows a black frame.
#pragma once
#include <cstdio>

void level3_load();
void level3_unload();
int level3_frame();
void level3_trace(std::FILE* out);
