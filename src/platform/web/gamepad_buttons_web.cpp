// SDL 2's game controller button names, in the order of its button numbers, matched as SDL matches
// them (any case).
#include <strings.h>

#include <iterator>

#include "platform/services/gamepad_buttons.h"

namespace platform {
namespace {

// Maps a button's name to its number, which is the name's position in this table. Reordering or
// inserting names would shift the numbers that web_gamepads_open compares with its own Button
// values. The names from "misc1" on give 15 to 20, which that function passes over.
const char* const BUTTONS[] = {"a",
                               "b",
                               "x",
                               "y",
                               "back",
                               "guide",
                               "start",
                               "leftstick",
                               "rightstick",
                               "leftshoulder",
                               "rightshoulder",
                               "dpup",
                               "dpdown",
                               "dpleft",
                               "dpright",
                               "misc1",
                               "paddle1",
                               "paddle2",
                               "paddle3",
                               "paddle4",
                               "touchpad"};

}  // namespace

int gamepad_button_named(const char* name) {
    // The whole name has to match: "DPUP" gives 11, "dp" nothing.
    for (int i = 0; i < static_cast<int>(std::size(BUTTONS)); ++i)
        if (strcasecmp(BUTTONS[i], name) == 0) return i;
    // Test for this before storing the result in KeyBinding's uint8_t key, where -1 would become
    // 255.
    return -1;
}

}  // namespace platform
