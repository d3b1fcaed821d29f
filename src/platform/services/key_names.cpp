/*
 * Looks keys up in one fixed table, by name or by scan code, with a linear search that returns the
 * first match. The returned pointers refer to the table itself, so they stay valid for the whole
 * run and callers free nothing.
 */
#include "platform/services/key_names.h"

#include <strings.h>

namespace platform {
namespace {

// Each name and each scan code appears once, but virtual keys repeat: RETURN and ENTER both carry
// 0x0D, so a virtual key alone cannot tell them apart. Letters and digits use their own ASCII code
// as virtual key, in upper case.
const KeyInfo KEYS[] = {
    {"ESCAPE", 0x01, 0x1B},     {"1", 0x02, '1'},      {"2", 0x03, '2'},
    {"3", 0x04, '3'},           {"4", 0x05, '4'},      {"5", 0x06, '5'},
    {"6", 0x07, '6'},           {"7", 0x08, '7'},      {"8", 0x09, '8'},
    {"9", 0x0A, '9'},           {"0", 0x0B, '0'},      {"BACKSPACE", 0x0E, 0x08},
    {"TAB", 0x0F, 0x09},        {"Q", 0x10, 'Q'},      {"W", 0x11, 'W'},
    {"E", 0x12, 'E'},           {"R", 0x13, 'R'},      {"T", 0x14, 'T'},
    {"Y", 0x15, 'Y'},           {"U", 0x16, 'U'},      {"I", 0x17, 'I'},
    {"O", 0x18, 'O'},           {"P", 0x19, 'P'},      {"RETURN", 0x1C, 0x0D},
    {"CONTROL", 0x1D, 0x11},    {"A", 0x1E, 'A'},      {"S", 0x1F, 'S'},
    {"D", 0x20, 'D'},           {"F", 0x21, 'F'},      {"G", 0x22, 'G'},
    {"H", 0x23, 'H'},           {"J", 0x24, 'J'},      {"K", 0x25, 'K'},
    {"L", 0x26, 'L'},           {"SHIFT", 0x2A, 0x10}, {"Z", 0x2C, 'Z'},
    {"X", 0x2D, 'X'},           {"C", 0x2E, 'C'},      {"V", 0x2F, 'V'},
    {"B", 0x30, 'B'},           {"N", 0x31, 'N'},      {"M", 0x32, 'M'},
    {"RIGHTSHIFT", 0x36, 0x10}, {"ALT", 0x38, 0x12},   {"SPACE", 0x39, 0x20},
    {"F1", 0x3B, 0x70},         {"F2", 0x3C, 0x71},    {"F3", 0x3D, 0x72},
    {"F4", 0x3E, 0x73},         {"F5", 0x3F, 0x74},    {"F6", 0x40, 0x75},
    {"F7", 0x41, 0x76},         {"F8", 0x42, 0x77},    {"F9", 0x43, 0x78},
    {"F10", 0x44, 0x79},        {"ENTER", 0x9C, 0x0D}, {"RIGHTCONTROL", 0x9D, 0x11},
    {"UP", 0xC8, 0x26},         {"LEFT", 0xCB, 0x25},  {"RIGHT", 0xCD, 0x27},
    {"DOWN", 0xD0, 0x28},
};

}  // namespace

// The name must not be null, as strcasecmp reads it at once.
const KeyInfo* key_info(const char* name) {
    for (const KeyInfo& key : KEYS)
        if (strcasecmp(key.name, name) == 0) return &key;
    return nullptr;
}

// Zero belongs to no entry, so it gives null.
const KeyInfo* key_info_by_scan(uint8_t scan_code) {
    for (const KeyInfo& key : KEYS)
        if (key.scan_code == scan_code) return &key;
    return nullptr;
}

}  // namespace platform
