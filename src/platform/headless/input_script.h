// Scripted input of headless runs: the script's lines, and the keys and clicks they apply.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct ScriptEvent {
    enum Kind { KEY_DOWN, KEY_UP, CLICK } kind;
    int frame;
    uint8_t scan_code;     // keys
    uint32_t virtual_key;  // keys: 0 when the key posts no message
    int x, y;              // clicks
};

// Parses "FRAME down|up KEY" and "FRAME click X Y" lines, '#' comments. False with a reason naming the line.
bool parse_input_script(const std::string& text, std::vector<ScriptEvent>* events, std::string* error);
// Looks a key name up (RETURN, ESCAPE, LEFT, ..., A, Z, 0..9): false when unknown.
bool key_by_name(const std::string& name, uint8_t* scan_code, uint32_t* virtual_key);

// Applies one event now: the key table, and the message a press or click posts.
void apply_script_event(const ScriptEvent& event);

}  // namespace platform
