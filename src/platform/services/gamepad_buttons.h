// Gamepad buttons by name, for the [gamepad] settings: SDL's names natively (adapters/gamepad.cpp);
// the page, which has no gamepads, knows the same names (web/gamepad_buttons_web.cpp), so a
// settings file reads alike in both.
#pragma once

namespace platform {

// SDL's name of a button ("a", "start", "dpup"...), or -1 when there is none by that name.
int gamepad_button_named(const char* name);

}  // namespace platform
