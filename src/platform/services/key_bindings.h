// The player's key bindings: keyboard keys that report one of the game's keys, so the key table
// and the key messages both see the game's key while the bound key is held.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/settings_types.h"

namespace platform {

// Takes these bindings in place of any before, with no keyboard key down; a key bound twice reports
// the last game key given.
void set_key_bindings(const std::vector<KeyBinding>& bindings);
// The scan code a keyboard key's press or release reports: its game key when bound, else itself.
// 0 for the release of a key whose press was never reported (Return let go after Alt+Return), so
// it lets go of nothing another key or a pad holds.
uint8_t game_key_of(uint8_t scan_code, bool down);

}  // namespace platform
