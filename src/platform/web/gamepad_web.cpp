// Each pad keeps what each of its buttons and stick directions holds, so each lets go of the key it
// took, and a pad unplugged lets go of all it held. The browser's standard mapping numbers the
// buttons its own way; the settings' [gamepad] section names them as SDL does.
#include "platform/web/gamepad_web.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/services/keys.h"
#include "platform/services/messages.h"

namespace platform {
namespace {

constexpr int MOST_PADS = 4;
constexpr double DEAD_ZONE = 8000.0 / 32767.0;  // the window's dead zone, of the stick's full travel

// SDL's button numbers (web/gamepad_buttons_web.cpp names them).
enum Button {
    A,
    B,
    X,
    Y,
    BACK,
    GUIDE,
    START,
    LEFT_STICK,
    RIGHT_STICK,
    LEFT_SHOULDER,
    RIGHT_SHOULDER,
    DPAD_UP,
    DPAD_DOWN,
    DPAD_LEFT,
    DPAD_RIGHT,
    BUTTONS
};
enum StickDirection { STICK_UP = BUTTONS, STICK_DOWN, STICK_LEFT, STICK_RIGHT, SOURCES };
constexpr int NONE = -1;

// The standard mapping's buttons in its order, as SDL's numbers (its triggers are none of them).
const int STANDARD_BUTTONS[] = {A,       B,         X,         Y,          LEFT_SHOULDER, RIGHT_SHOULDER,
                                NONE,    NONE,      BACK,      START,      LEFT_STICK,    RIGHT_STICK,
                                DPAD_UP, DPAD_DOWN, DPAD_LEFT, DPAD_RIGHT, GUIDE};

struct Pad {
    bool present = false;
    uint8_t held[SOURCES] = {};  // the scan code each button or stick direction holds down, or 0
};

Pad pads[MOST_PADS];
uint8_t bound[BUTTONS];  // the player's game key for a button, or 0
EmscriptenGamepadEvent state;

// What a button gives unless the player bound it: Start leaves a level, and goes on anywhere else.
uint8_t game_key_of(int source) {
    if (source < BUTTONS && bound[source]) return bound[source];
    switch (source) {
        case DPAD_UP:
        case STICK_UP: return SCAN_UP;
        case DPAD_DOWN:
        case STICK_DOWN: return SCAN_DOWN;
        case DPAD_LEFT:
        case STICK_LEFT: return SCAN_LEFT;
        case DPAD_RIGHT:
        case STICK_RIGHT: return SCAN_RIGHT;
        case A: return SCAN_SPACE;
        case B: return SCAN_C;
        case X: return SCAN_RETURN;
        case START: return level_running() ? SCAN_ESCAPE : SCAN_RETURN;
        case BACK: return SCAN_ESCAPE;
        default: return 0;
    }
}

void hold(Pad* pad, int source, bool down, ReportPadKey report) {
    uint8_t& key = pad->held[source];
    if (down == (key != 0)) return;
    if (down) {
        key = game_key_of(source);
        if (key) report(key, true);
    } else {
        report(key, false);
        key = 0;
    }
}

void read_pad(Pad* pad, ReportPadKey report) {
    const int buttons = std::min<int>(state.numButtons, static_cast<int>(std::size(STANDARD_BUTTONS)));
    for (int i = 0; i < buttons; ++i)
        if (STANDARD_BUTTONS[i] != NONE) hold(pad, STANDARD_BUTTONS[i], state.digitalButton[i], report);
    // The left stick past the dead zone holds one arrow on each of its two axes.
    const double across = state.numAxes > 0 ? state.axis[0] : 0.0;
    const double down = state.numAxes > 1 ? state.axis[1] : 0.0;
    hold(pad, STICK_LEFT, across < -DEAD_ZONE, report);
    hold(pad, STICK_RIGHT, across > DEAD_ZONE, report);
    hold(pad, STICK_UP, down < -DEAD_ZONE, report);
    hold(pad, STICK_DOWN, down > DEAD_ZONE, report);
}

void unplug(Pad* pad, ReportPadKey report) {
    for (int source = 0; source < SOURCES; ++source) hold(pad, source, false, report);
    pad->present = false;
}

}  // namespace

void web_gamepads_open(const std::vector<KeyBinding>& bindings) {
    std::fill(std::begin(bound), std::end(bound), 0);
    for (const KeyBinding& binding : bindings)
        if (binding.key < BUTTONS) bound[binding.key] = binding.game_key;
    web_gamepads_forget();
}

void web_gamepads_poll(ReportPadKey report) {
    const bool sampled = emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS;
    const int count = sampled ? emscripten_get_num_gamepads() : 0;
    for (int i = 0; i < MOST_PADS; ++i) {
        Pad* pad = &pads[i];
        const bool there = i < count && emscripten_get_gamepad_status(i, &state) == EMSCRIPTEN_RESULT_SUCCESS &&
                           state.connected && std::strcmp(state.mapping, "standard") == 0;
        if (there) {
            pad->present = true;
            read_pad(pad, report);
        } else if (pad->present) {
            unplug(pad, report);
        }
    }
}

void web_gamepads_forget() {
    for (Pad& pad : pads) pad = Pad{};
}

}  // namespace platform
