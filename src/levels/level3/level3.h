// Level 3, the robot building: loading, the frame, and what the trace shows of it.
#pragma once
#include "core/trace_writer.h"

void level3_load();
void level3_unload();
int level3_frame();
// Adds the level's state to the headless trace's line, as fields under their own names.
void level3_trace(TraceWriter& out);
