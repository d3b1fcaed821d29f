// A committed walkthrough played through the real program, headless, and read back one line a frame.
#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "script_run.h"

// What every line of a walkthrough holds; a test's own line adds the fields of its level.
struct WalkthroughLine {
    int frame = 0;
    int game_state = -1;
    bool in_level = false;  // the frame's trace has the level's fields
};

// One field of a level's trace and the member of the test's line it is read into.
template <typename Line>
struct LevelField {
    const char* name;
    std::variant<int Line::*, double Line::*, std::string Line::*, std::vector<int> Line::*> member;
};

inline void read_trace_field(const TraceFrame& frame, const char* name, int* to) { *to = frame.integer(name); }
inline void read_trace_field(const TraceFrame& frame, const char* name, double* to) { *to = frame.number(name); }
inline void read_trace_field(const TraceFrame& frame, const char* name, std::string* to) { *to = frame.text(name); }
inline void read_trace_field(const TraceFrame& frame, const char* name, std::vector<int>* to) {
    *to = frame.integers(name);
}

// The `frames` frames of tests/scripts/<script> with the given seed, as Lines (made from
// WalkthroughLine). A frame is in the level when its trace has the first of `fields`; there every
// field is read into its member, and on the other frames the members keep their defaults.
template <typename Line>
std::vector<Line> play_walkthrough(const std::string& script, int frames, uint32_t seed,
                                   const std::vector<LevelField<Line>>& fields) {
    std::vector<Line> lines;
    lines.reserve(static_cast<size_t>(frames));
    for (const TraceFrame& frame : run_script(script, frames, seed)) {
        Line line;
        line.frame = frame.integer("frame");
        line.game_state = frame.integer("game_state");
        line.in_level = !fields.empty() && frame.has(fields.front().name);
        if (line.in_level)
            for (const LevelField<Line>& field : fields)
                std::visit([&](auto member) { read_trace_field(frame, field.name, &(line.*member)); }, field.member);
        lines.push_back(line);
    }
    return lines;
}
