// The keys the game knows by name: their scan code for the key table and the virtual-key code
// their press carries as a message (0 when it posts none the game reads).
#pragma once
#include <cstdint>

namespace platform {

struct KeyInfo {
    const char* name;
    uint8_t scan_code;
    uint32_t virtual_key;
};

// Case-insensitive; null when unknown.
const KeyInfo* key_info(const char* name);
// Null when no key has this scan code.
const KeyInfo* key_info_by_scan(uint8_t scan_code);

}  // namespace platform
