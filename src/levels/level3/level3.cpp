/*
 * The load, unload and trace bodies do nothing, and the frame only returns 1.
 */
#include "levels/level3/level3.h"

void level3_load() {}
void level3_unload() {}
int level3_frame() { return 1; }
void level3_trace(std::FILE* out) { (void)out; }
