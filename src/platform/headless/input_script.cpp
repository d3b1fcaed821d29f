/*
 * Turns the text of an input script into events and plays single events into the game's input.
 * Each line passes through comment stripping and a blank test before parse_line reads its words,
 * and the first bad line ends the parse with a reason. Events come out in line order, not sorted
 * by frame; the headless backend sorts them stably, so lines of one frame keep their order.
 */
#include <cctype>
#include <climits>
#include <sstream>

#include "platform/headless/input_script.h"
#include "platform/services/key_names.h"
#include "platform/services/keys.h"
#include "platform/services/messages.h"

namespace platform {

bool key_by_name(const std::string& name, uint8_t* scan_code, uint32_t* virtual_key) {
    const KeyInfo* info = key_info(name.c_str());
    if (!info) return false;
    *scan_code = info->scan_code;
    *virtual_key = info->virtual_key;
    return true;
}

namespace {

bool parse_line(const std::string& line, ScriptEvent* event, std::string* why) {
    std::istringstream in(line);
    std::string action;
    long frame = 0;
    bool read = static_cast<bool>(in >> frame);
    if ((read || frame == LONG_MAX) && frame > INT_MAX) {  // a number past long's range reads as its maximum
        *why = "frame numbers go up to " + std::to_string(INT_MAX);
        return false;
    }
    // A negative frame, or a first word that is no number, ends here; frame 0 passes.
    if (!read || frame < 0) {
        *why = "a line starts with a frame number";
        return false;
    }
    if (!(in >> action)) {
        *why = "missing action after the frame number (down, up or click)";
        return false;
    }
    event->frame = static_cast<int>(frame);
    event->scan_code = 0;
    event->virtual_key = 0;
    event->x = event->y = 0;
    if (action == "down" || action == "up") {
        std::string key;
        // A missing key leaves the name empty, so the reason reads "unknown key ''".
        if (!(in >> key) || !key_by_name(key, &event->scan_code, &event->virtual_key)) {
            *why = "unknown key '" + key + "'";
            return false;
        }
        event->kind = action == "down" ? ScriptEvent::KEY_DOWN : ScriptEvent::KEY_UP;
    } else if (action == "click") {
        if (!(in >> event->x >> event->y) || event->x < 0 || event->y < 0 || event->x > 639 || event->y > 479) {
            *why = "click needs X and Y within 640 x 480";
            return false;
        }
        event->kind = ScriptEvent::CLICK;
    } else {
        *why = "unknown action '" + action + "' (down, up or click)";
        return false;
    }
    // One word too many fails the line: "5 click 10 20 30" is refused for its "30".
    std::string extra;
    if (in >> extra) {
        *why = "unexpected '" + extra + "' at the end";
        return false;
    }
    return true;
}

}  // namespace

bool parse_input_script(const std::string& text, std::vector<ScriptEvent>* events, std::string* error) {
    events->clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in an error matches the script's own
        // lines.
        ++number;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        bool blank = true;
        for (char c : line) blank = blank && std::isspace(static_cast<unsigned char>(c));
        if (blank) continue;
        ScriptEvent event{};
        std::string why;
        if (!parse_line(line, &event, &why)) {
            *error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        // After a failure the list still holds the events of the lines before the bad one.
        events->push_back(event);
    }
    return true;
}

void apply_script_event(const ScriptEvent& event) {
    switch (event.kind) {
        case ScriptEvent::KEY_DOWN:
        case ScriptEvent::KEY_UP: {
            bool down = event.kind == ScriptEvent::KEY_DOWN;
            // The key table and the control state change before the message is posted. A release
            // changes them too but posts nothing.
            key_event(event.scan_code, down);
            if (event.virtual_key == 0x11) set_control_held(down);
            if (down && event.virtual_key) post_message(MSG_KEY_DOWN, event.virtual_key, 0);
            break;
        }
        case ScriptEvent::CLICK: post_message(MSG_LEFT_BUTTON_DOWN, 1, pack_mouse_position(event.x, event.y)); break;
    }
}

}  // namespace platform
