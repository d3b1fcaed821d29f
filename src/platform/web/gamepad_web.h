// The page's gamepads (the browser's Gamepad API, standard mapping), read on each animation frame:
// the same buttons and left stick as the window's pads, reporting the game's keys by scan code.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/settings_types.h"

namespace platform {

// Takes the player's bindings (SDL button number, game key) over the buttons' own game keys.
void web_gamepads_open(const std::vector<KeyBinding>& bindings);

// Reports a button or stick direction taking or letting go of its game key.
using ReportPadKey = void (*)(uint8_t scan_code, bool down);
// Reads every pad: a change since the last read reports its key; a pad gone lets go of all it held.
void web_gamepads_poll(ReportPadKey report);
// Forgets what the pads hold without reporting it (every key was let go meanwhile): a button still
// down at the next read takes its key anew.
void web_gamepads_forget();

}  // namespace platform
