// The keyboard as a 256-byte table of held keys, indexed by PC set-1 scan codes.
#pragma once
#include <cstdint>

namespace platform {

enum ScanCode : uint8_t {
    SCAN_ESCAPE = 0x01,
    SCAN_1 = 0x02,
    SCAN_2 = 0x03,
    SCAN_3 = 0x04,
    SCAN_Q = 0x10,
    SCAN_S = 0x1F,
    SCAN_A = 0x1E,
    SCAN_H = 0x23,
    SCAN_C = 0x2E,
    SCAN_RETURN = 0x1C,
    SCAN_LEFT_CONTROL = 0x1D,
    SCAN_SPACE = 0x39,
    SCAN_UP = 0xC8,
    SCAN_LEFT = 0xCB,
    SCAN_RIGHT = 0xCD,
    SCAN_DOWN = 0xD0,
};

constexpr uint8_t KEY_HELD = 0x80;

// Backends report presses and releases here.
void key_event(uint8_t scan_code, bool down);
void release_all_keys();

// A key may have several holders at once: two keyboard keys bound to it, a pad's button and its
// stick, a keyboard key and a pad. It is down from the first of them taking it to the last letting
// go. True when this press or release moves the key itself; a let-go by nothing that held it is not.
bool key_holder(uint8_t scan_code, bool down);

// Opens the table for reading; false when no keyboard is there.
bool keys_open();
void keys_close();
// Fills the table: a key is held if it is down now or was pressed since the last read,
// so a tap between two reads is still seen once. False when the keyboard is not open.
bool read_key_table(uint8_t table[256]);

}  // namespace platform
