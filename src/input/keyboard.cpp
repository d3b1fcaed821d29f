// The keyboard device the levels read once per frame, over the platform's key table.
#include "input/keyboard.h"

#include "platform/services/keys.h"

// The input service and the system keyboard: one of each, living for the whole run.
struct KeyboardObject {};

struct KeyboardDevice {
    bool acquired;
};

KeyboardObject* dinput_object = nullptr;
KeyboardDevice* keyboard_device = nullptr;
uint8_t keyboard_state[KEYBOARD_STATE_SIZE];

// The levels' key names and the platform's table index the same keys.
static_assert(DIK_Q == platform::SCAN_Q && DIK_RETURN == platform::SCAN_RETURN && DIK_C == platform::SCAN_C &&
              DIK_SPACE == platform::SCAN_SPACE && DIK_UP == platform::SCAN_UP && DIK_LEFT == platform::SCAN_LEFT &&
              DIK_RIGHT == platform::SCAN_RIGHT && DIK_DOWN == platform::SCAN_DOWN);
static_assert(KEY_DOWN_BIT == platform::KEY_HELD);

namespace {

KeyboardObject input_service;
KeyboardDevice system_keyboard;

}  // namespace

int keyboard_init() {
    dinput_object = &input_service;
    system_keyboard = KeyboardDevice{};
    keyboard_device = &system_keyboard;
    // The table is always read in the background, shared with the window's own key messages, in
    // the one 256-byte layout: nothing to choose before acquiring it.
    keyboard_device->acquired = platform::keys_open();
    return keyboard_device->acquired ? 1 : 0;
}

void keyboard_release() {
    dinput_object = nullptr;
    if (keyboard_device) {
        if (keyboard_device->acquired) platform::keys_close();
        keyboard_device->acquired = false;
        keyboard_device = nullptr;
    }
}

int keyboard_read(uint8_t* table) {
    if (!keyboard_device || !table) return 0;
    if (platform::read_key_table(table)) return 1;
    // The device was taken away: acquire it again and try once more; the table stays as it was
    // until a read succeeds.
    keyboard_device->acquired = platform::keys_open();
    return keyboard_device->acquired && platform::read_key_table(table) ? 1 : 0;
}
