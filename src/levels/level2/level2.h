// Level 2, the flooding building: loading, the frame, and what the trace shows of it.
#pragma once
#include "core/trace_writer.h"

struct KeyboardDevice;

// level2_load yields Level2::load's result; level2_unload always yields true.
bool level2_load(KeyboardDevice* keyboard);
bool level2_unload();
void level2_frame();
// Adds the level's state to the headless trace's line, as fields under their own names.
void level2_trace(TraceWriter& out);
