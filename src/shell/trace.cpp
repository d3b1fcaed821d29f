#include "shell/trace.h"

#include "audio/music.h"
#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "shell/game_state.h"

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
    std::fprintf(out,
                 "{\"frame\":%d,\"game_state\":%d,\"overlay_screen\":%d,\"menu_selection\":%d,"
                 "\"state_started\":%d,\"intro_page\":%d,\"current_music\":%d",
                 frame, game_state, overlay_screen, menu_selection, state_started, intro_page, current_music);
    switch (game_state) {
        case STATE_LEVEL1: level1_trace(out); break;
        case STATE_LEVEL2: level2_trace(out); break;
        case STATE_LEVEL3: level3_trace(out); break;
        default: break;
    }
    std::fputs("}\n", out);
}
