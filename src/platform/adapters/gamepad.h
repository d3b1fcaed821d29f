// Gamepads (SDL game controllers), plugged in and out while the game runs: their buttons and the
// left stick report the game's keys, on both roads, as the keyboard's keys would.
#pragma once
#include <SDL.h>

#include <vector>

#include "platform/backend.h"
#include "platform/services/gamepad_buttons.h"

namespace platform {

// Takes the player's bindings (button, game key) over the buttons' own game keys.
void gamepads_open(const std::vector<KeyBinding>& bindings);
// Lets go of every key a pad holds and closes the pads.
void gamepads_close();

// Reports a button or stick direction taking or letting go of its game key, by scan code.
using ReportKey = void (*)(uint8_t scan_code, bool down);
// Takes a controller event: plugging, unplugging, buttons and the left stick. False for any other.
bool gamepad_event(const SDL_Event& event, ReportKey report);

}  // namespace platform
