// A window session written down as an input script in the headless format: each key down and up
// and each click at the turn in which the game took it, so a headless run replays it exactly.
#pragma once
#include <string>

namespace platform {

// Starts the file with the header (comment lines). False with the reason when it cannot be written.
bool recorder_open(const std::string& path, const std::string& header, std::string* error);
void recorder_close();

// The turn that has just presented its frame; what comes in next belongs to the turn after it.
void recorder_turn_done(int turn);
// Nothing is written while no recording is open.
void record_key(const char* name, bool down);
void record_click(int x, int y);

// The seed a recording's header names ("# ... seed N"), looked for in its first lines.
bool recorded_seed(const std::string& path, uint32_t* seed);

}  // namespace platform
