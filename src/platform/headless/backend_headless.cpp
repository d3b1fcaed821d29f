// Headless runs: no window, the virtual clock, scripted input, PNG captures.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/backend_table.h"
#include "platform/headless/input_script.h"
#include "platform/services/clock.h"
#include "platform/services/display_device.h"
#include "platform/services/file_writer.h"
#include "platform/services/files.h"
#include "platform/services/messages.h"
#include "platform/services/png_writer.h"

namespace platform::detail {
namespace {

// Far more than a script of a whole day's play at one event a frame.
constexpr size_t MAX_SCRIPT_BYTES = 16 << 20;

Options run;
std::vector<ScriptEvent> script;
size_t next_event = 0;

// Applies every scripted event due by the start of the given turn.
void apply_events_until(int frame) {
    while (next_event < script.size() && script[next_event].frame <= frame) apply_script_event(script[next_event++]);
}

bool wants_capture(int frame) {
    if (run.capture_dir.empty()) return false;
    if (run.capture_every > 0 && frame % run.capture_every == 0) return true;
    return std::find(run.capture_at.begin(), run.capture_at.end(), frame) != run.capture_at.end();
}

void capture(const Frame& frame) {
    char name[32];
    std::snprintf(name, sizeof name, "/%06d.png", frame.number);
    std::string error;
    if (!write_png(run.capture_dir + name, frame.pixels, frame.width, frame.height, frame.pitch, frame.pixel_format,
                   &error))
        note_write_failure(error);
}

bool headless_open(const Options& options, std::string* error) {
    run = options;
    script.clear();
    next_event = 0;
    if (!options.input_script.empty()) {
        std::string text, why;
        if (!read_user_file(options.input_script, MAX_SCRIPT_BYTES, &text, &why)) {
            *error = "the input script " + why;
            return false;
        }
        if (!parse_input_script(text, &script, &why)) {
            *error = "input script " + options.input_script + ", " + why;
            return false;
        }
        std::stable_sort(script.begin(), script.end(),
                         [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    }
    use_virtual_clock(!options.realtime);
    apply_events_until(1);
    return true;
}

void headless_close() {
    script.clear();
    next_event = 0;
}

void headless_pump() {}

// Captures, then queues the scripted input of the next turn; asks to quit once the run is over, or
// with 1 once a file of the run (capture, trace, WAV) could not be written.
bool headless_present(const Frame& frame) {
    if (wants_capture(frame.number)) capture(frame);
    if (write_failure()) {
        request_quit_now(1);
        return true;
    }
    if (run.frames >= 0 && frame.number >= run.frames) {
        request_quit_now(0);
        return true;
    }
    apply_events_until(frame.number + 1);
    return true;
}

}  // namespace

const Backend headless_backend = {headless_open, headless_close, headless_pump, headless_present, nullptr};

}  // namespace platform::detail
