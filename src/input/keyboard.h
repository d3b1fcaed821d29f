// The keyboard read by the levels: a 256-byte table by scan code, bit 0x80 while held.
#pragma once
#include <cstdint>

constexpr int KEYBOARD_STATE_SIZE = 256;
constexpr uint8_t KEY_DOWN_BIT = 0x80;

constexpr uint8_t DIK_Q = 0x10;
constexpr uint8_t DIK_RETURN = 0x1C;
constexpr uint8_t DIK_C = 0x2E;
constexpr uint8_t DIK_SPACE = 0x39;
constexpr uint8_t DIK_UP = 0xC8;
constexpr uint8_t DIK_LEFT = 0xCB;
constexpr uint8_t DIK_RIGHT = 0xCD;
constexpr uint8_t DIK_DOWN = 0xD0;

struct KeyboardObject;  // the input service, once opened
struct KeyboardDevice;  // the system keyboard

extern KeyboardObject* dinput_object;
extern KeyboardDevice* keyboard_device;
extern uint8_t keyboard_state[KEYBOARD_STATE_SIZE];

int keyboard_init();
void keyboard_release();
int keyboard_read(uint8_t* table);

// Whether the key with this scan code is held in a table filled by keyboard_read.
inline bool key_held(const uint8_t* table, uint8_t scan_code) { return (table[scan_code] & KEY_DOWN_BIT) != 0; }
