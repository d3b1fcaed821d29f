#include "platform/services/key_bindings.h"

namespace platform {
namespace {

uint8_t reported[256];  // by scan code; 0 when the key is not bound
bool down_now[256];     // the keyboard keys whose press was reported, until their release

}  // namespace

void set_key_bindings(const std::vector<KeyBinding>& bindings) {
    for (uint8_t& game_key : reported) game_key = 0;
    for (bool& down : down_now) down = false;
    for (const KeyBinding& binding : bindings) reported[binding.key] = binding.game_key;
}

uint8_t game_key_of(uint8_t scan_code, bool down) {
    if (!down && !down_now[scan_code]) return 0;
    down_now[scan_code] = down;
    return reported[scan_code] ? reported[scan_code] : scan_code;
}

}  // namespace platform
