/*
 * Stand-alone entry points that do nothing; the frame simply returns 1.
 */
#include "levels/level2/level2.h"

void level2_load(KeyboardDevice* keyboard) { (void)keyboard; }
void level2_unload() {}
int level2_frame() { return 1; }
void level2_trace(std::FILE* out) { (void)out; }
