/*
 * Writes the run's trace as one line per frame: trace_open starts the file, trace_frame adds lines
 * through trace_write, and trace_close commits it or trace_abandon drops it. The shared trace_file
 * carries the open and failed state between these calls.
 */
#include "shell/trace.h"

#include "audio/music.h"
#include "core/trace_writer.h"
#include "platform/services/file_writer.h"
#include "shell/game_frame.h"
#include "shell/levels.h"

namespace {
platform::FileWriter trace_file;
}

bool trace_open(const char* path, std::string* error) {
    // A trace still open is dropped first, so one file is written at a time.
    trace_file.abandon();
    if (trace_file.open(path, "cannot write the trace file")) return true;
    *error = trace_file.error();
    return false;
}

bool trace_close() {
    // Closing with no trace open counts as success.
    if (!trace_file.is_open()) return true;
    if (trace_file.commit()) return true;
    platform::note_write_failure(trace_file.error());
    return false;
}

void trace_abandon() { trace_file.abandon(); }

// A line that cannot be written stops the trace, and the run with it.
void trace_frame(int frame) {
    // Without an open trace this does nothing, and once the file has failed no more lines are
    // added.
    if (!trace_file.is_open() || trace_file.failed()) return;
    trace_write(trace_file.stream(), frame);
    if (!trace_file.check()) platform::note_write_failure(trace_file.error());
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
