// A window session written down as an input script in the headless format: each key down and up
// and each click at the turn in which the game took it, so a headless run replays it exactly.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Starts the file with the header (comment lines). False with the reason when it cannot be written.
// A write that fails later ends the recording, and on_stop hears why; the game plays on.
bool recorder_open(const std::string& path, const std::string& header, void (*on_stop)(const std::string& why),
                   std::string* error);
// Puts the whole recording in place; false (on_stop told) when it could not be.
bool recorder_close();

// The turn that has just presented its frame; what comes in next belongs to the turn after it.
void recorder_turn_done(int turn);
// Nothing is written while no recording is open.
void record_key(const char* name, bool down);
void record_click(int x, int y);

// What a recording's header says ("# brindleway VERSION recording, seed N" on its first line).
struct RecordingHeader {
    bool recorded = false;  // the file is a recording, not a script written by hand
    uint32_t seed = 0;
    std::string version;
};
// False with the line at fault when the file is a recording whose header is damaged.
bool read_recording_header(const std::string& path, RecordingHeader* header, std::string* error);

}  // namespace platform
