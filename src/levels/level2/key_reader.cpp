// Level 2's own keyboard reader: its table of the keys, the two axes and the once-per-press keys.
#include "levels/level2/level2_state.h"

int32_t KeyReader::space_count = 0;
int32_t KeyReader::c_count = 0;

bool KeyReader::init(KeyboardDevice* keyboard) {
    horizontal = 0;
    vertical = 0;
    device = keyboard;
    return true;
}

// A refused read leaves the table as the last read left it.
void KeyReader::read() {
    if (device != nullptr) keyboard_read(keys);
}

bool KeyReader::held(uint8_t scan_code) const { return key_held(keys, scan_code); }

int KeyReader::horizontal_axis() {
    int axis = 0;
    if (held(DIK_LEFT)) axis = -1;
    if (held(DIK_RIGHT)) axis += 1;
    horizontal = axis;
    return axis;
}

// Up is positive.
int KeyReader::vertical_axis() {
    int axis = 0;
    if (held(DIK_DOWN)) axis = -1;
    if (held(DIK_UP)) axis += 1;
    vertical = axis;
    return axis;
}

namespace {

// A press counts on the first read it is held, however long it is held after.
bool first_read_of_press(bool down, int32_t* count) {
    if (!down) {
        *count = 0;
        return false;
    }
    *count += 1;
    return *count == 1;
}

}  // namespace

bool KeyReader::space_pressed() { return first_read_of_press(held(DIK_SPACE), &space_count); }

bool KeyReader::c_pressed() { return first_read_of_press(held(DIK_C), &c_count); }

bool KeyReader::q_held() const { return held(DIK_Q); }
