// The player's key bindings: keyboard keys that report one of the game's keys, so the key table
// and the key messages both see the game's key while the bound key is held.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/backend.h"

namespace platform {

// Takes these bindings in place of any before; a key bound twice reports the last game key given.
void set_key_bindings(const std::vector<KeyBinding>& bindings);
// The scan code the key reports: its game key when bound, else itself.
uint8_t game_key_of(uint8_t scan_code);

}  // namespace platform
