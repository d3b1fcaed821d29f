// Level 1, the street run: loading, the frame, and what the trace shows of it.
#pragma once
#include "core/trace_writer.h"

void level1_load();
void level1_unload();
int level1_frame();
// Adds the level's state to the headless trace's line, as fields under their own names.
void level1_trace(TraceWriter& out);
