#include "shell/trace.h"

#include "audio/music.h"
#include "core/trace_writer.h"
#include "shell/game_state.h"
#include "shell/levels.h"

namespace {
std::FILE* trace_file = nullptr;
}

bool trace_open(const char* path) {
    trace_close();
    trace_file = std::fopen(path, "w");
    return trace_file != nullptr;
}

void trace_close() {
    if (trace_file) std::fclose(trace_file);
    trace_file = nullptr;
}

void trace_frame(int frame) {
    if (trace_file) trace_write(trace_file, frame);
}

void trace_write(std::FILE* out, int frame) {
    TraceWriter line(out);
    line.begin_line();
    line.field("frame", frame);
    line.field("game_state", game_state);
    line.field("overlay_screen", overlay_screen);
    line.field("menu_selection", menu_selection);
    line.field("state_started", state_started);
    line.field("intro_page", intro_page);
    line.field("current_music", current_music);
    if (const Level* level = level_in(game_state)) level->trace(line);
    line.end_line();
}
