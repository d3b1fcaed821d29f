// The key table both backends feed: held keys now, plus presses latched until the next read.
#include "platform/services/keys.h"

#include <cstring>

#include "platform/testing.h"

namespace platform {

namespace {

bool down_now[256];
bool pressed_since_read[256];
uint8_t holders[256];  // how many things hold each key
bool table_open = false;
bool table_lost = false;

}  // namespace

void key_event(uint8_t scan_code, bool down) {
    down_now[scan_code] = down;
    if (down) pressed_since_read[scan_code] = true;
}

void release_all_keys() {
    std::memset(down_now, 0, sizeof down_now);
    std::memset(pressed_since_read, 0, sizeof pressed_since_read);
    std::memset(holders, 0, sizeof holders);
}

bool key_holder(uint8_t scan_code, bool down) {
    if (down) return holders[scan_code]++ == 0;
    return holders[scan_code] != 0 && --holders[scan_code] == 0;
}

bool keys_open() {
    table_open = true;
    return true;
}

void keys_close() { table_open = false; }

bool keys_open_now() { return table_open; }

bool read_key_table(uint8_t table[256]) {
    if (!table_open || table_lost || !table) return false;
    for (int k = 0; k < 256; ++k) {
        table[k] = (down_now[k] || pressed_since_read[k]) ? KEY_HELD : 0;
        pressed_since_read[k] = false;
    }
    return true;
}

void set_keys_lost(bool lost) { table_lost = lost; }

}  // namespace platform
