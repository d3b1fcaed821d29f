// Each pad keeps what each of its buttons and stick directions holds, so each lets go of the key it
// took, and unplugging a pad lets go of all it held.
#include "platform/adapters/gamepad.h"

#include <algorithm>

#include "platform/services/keys.h"
#include "platform/services/messages.h"

namespace platform {
namespace {

constexpr int MOST_PADS = 4;
constexpr int DEAD_ZONE = 8000;  // of the stick's 32767 each way
enum StickDirection { STICK_UP = SDL_CONTROLLER_BUTTON_MAX, STICK_DOWN, STICK_LEFT, STICK_RIGHT, SOURCES };

struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    uint8_t held[SOURCES] = {};  // the scan code each button or stick direction holds down, or 0
};

Pad pads[MOST_PADS];
uint8_t bound[SDL_CONTROLLER_BUTTON_MAX];  // the player's game key for a button, or 0
ReportKey reporter = nullptr;

// What a button gives unless the player bound it: Start leaves a level, and goes on anywhere else.
uint8_t game_key_of(int source) {
    if (source < SDL_CONTROLLER_BUTTON_MAX && bound[source]) return bound[source];
    switch (source) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
        case STICK_UP: return SCAN_UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        case STICK_DOWN: return SCAN_DOWN;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        case STICK_LEFT: return SCAN_LEFT;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        case STICK_RIGHT: return SCAN_RIGHT;
        case SDL_CONTROLLER_BUTTON_A: return SCAN_SPACE;
        case SDL_CONTROLLER_BUTTON_B: return SCAN_C;
        case SDL_CONTROLLER_BUTTON_X: return SCAN_RETURN;
        case SDL_CONTROLLER_BUTTON_START: return level_running() ? SCAN_ESCAPE : SCAN_RETURN;
        case SDL_CONTROLLER_BUTTON_BACK: return SCAN_ESCAPE;
        default: return 0;
    }
}

void hold(Pad* pad, int source, bool down) {
    uint8_t& key = pad->held[source];
    if (down == (key != 0)) return;
    if (down) {
        key = game_key_of(source);
        if (key) reporter(key, true);
    } else {
        reporter(key, false);
        key = 0;
    }
}

Pad* pad_of(SDL_JoystickID id) {
    for (Pad& pad : pads)
        if (pad.controller && pad.id == id) return &pad;
    return nullptr;
}

void plug_in(int device) {
    Pad* free_pad = std::find_if(pads, pads + MOST_PADS, [](const Pad& p) { return !p.controller; });
    if (free_pad == pads + MOST_PADS) return;
    SDL_GameController* controller = SDL_GameControllerOpen(device);
    if (!controller) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (pad_of(id)) {  // already open: SDL tells of the pads present at start twice
        SDL_GameControllerClose(controller);
        return;
    }
    *free_pad = Pad{controller, id, {}};
}

void unplug(Pad* pad) {
    for (int source = 0; source < SOURCES; ++source) hold(pad, source, false);
    SDL_GameControllerClose(pad->controller);
    *pad = Pad{};
}

// The left stick past the dead zone holds one arrow on each of its two axes.
void move_stick(Pad* pad, int axis, int value) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    bool across = axis == SDL_CONTROLLER_AXIS_LEFTX;
    hold(pad, across ? STICK_LEFT : STICK_UP, value < -DEAD_ZONE);
    hold(pad, across ? STICK_RIGHT : STICK_DOWN, value > DEAD_ZONE);
}

}  // namespace

int gamepad_button_named(const char* name) {
    SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name);
    return button == SDL_CONTROLLER_BUTTON_INVALID || button >= SDL_CONTROLLER_BUTTON_MAX ? -1 : button;
}

void gamepads_open(const std::vector<KeyBinding>& bindings) {
    std::fill(std::begin(bound), std::end(bound), 0);
    for (const KeyBinding& binding : bindings) bound[binding.key] = binding.game_key;
}

void gamepads_close() {
    for (Pad& pad : pads)
        if (pad.controller) unplug(&pad);
}

bool gamepad_event(const SDL_Event& event, ReportKey report) {
    reporter = report;
    Pad* pad = nullptr;
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: plug_in(event.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if ((pad = pad_of(event.cdevice.which))) unplug(pad);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if ((pad = pad_of(event.cbutton.which)) && event.cbutton.button < SDL_CONTROLLER_BUTTON_MAX)
                hold(pad, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if ((pad = pad_of(event.caxis.which))) move_stick(pad, event.caxis.axis, event.caxis.value);
            return true;
        default: return false;
    }
}

}  // namespace platform
