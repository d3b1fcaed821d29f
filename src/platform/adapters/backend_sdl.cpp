// The real window: SDL2 video, keyboard, mouse and gamepads.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/adapters/gamepad.h"
#include "platform/adapters/window_present.h"
#include "platform/backend_table.h"
#include "platform/desktop/notices.h"
#include "platform/desktop/player_controls.h"
#include "platform/desktop/quiet_stderr.h"
#include "platform/desktop/window_art.h"
#include "platform/services/key_bindings.h"
#include "platform/services/key_names.h"
#include "platform/services/keys.h"
#include "platform/services/messages.h"
#include "platform/services/player_settings.h"
#include "platform/services/recorder.h"
#include "platform/services/sound_device.h"

namespace platform::detail {
namespace {

// Opens an SDL2 window, turns its events into the game's keys, clicks and messages, and puts
// finished frames on screen. Keyboard events go through handle_key and gamepad events through
// report_pad_key, and both end in report_key, so the game cannot tell the two apart. The rest of
// the program reaches this code through the table at the end. sdl_open must succeed before pumping
// or presenting, since both rely on the window and video system it sets up, and sdl_close undoes
// its work.
constexpr int LOGICAL_WIDTH = 640;
constexpr int LOGICAL_HEIGHT = 480;

SDL_Window* window = nullptr;
SDL_Cursor* menu_cursor = nullptr;
// Last state given to SDL, so sdl_present calls it only on a change; it starts true because SDL
// shows the cursor at first.
bool cursor_shown = true;

// The game's name for an SDL key, so both backends share one key table.
const KeyInfo* key_for(SDL_Scancode code) {
    // One letter and its terminating zero: SDL_SCANCODE_C is 2 past A, which gives "C".
    char name[2] = {0, 0};
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        name[0] = static_cast<char>('A' + (code - SDL_SCANCODE_A));
        return key_info(name);
    }
    // SDL numbers 0 after 9, so 0 falls outside this run and has its own case below.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        name[0] = static_cast<char>('1' + (code - SDL_SCANCODE_1));
        return key_info(name);
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10) {
        char fname[4] = {'F', static_cast<char>('1' + (code - SDL_SCANCODE_F1)), 0, 0};
        // '1' + 9 would be ':', so F10 is spelled out as two digits; the fourth byte keeps the
        // name terminated.
        if (code == SDL_SCANCODE_F10) fname[1] = '1', fname[2] = '0';
        return key_info(fname);
    }
    switch (code) {
        case SDL_SCANCODE_0: return key_info("0");
        case SDL_SCANCODE_ESCAPE: return key_info("ESCAPE");
        case SDL_SCANCODE_RETURN: return key_info("RETURN");
        case SDL_SCANCODE_KP_ENTER: return key_info("ENTER");
        case SDL_SCANCODE_SPACE: return key_info("SPACE");
        case SDL_SCANCODE_BACKSPACE: return key_info("BACKSPACE");
        case SDL_SCANCODE_TAB: return key_info("TAB");
        case SDL_SCANCODE_LCTRL: return key_info("CONTROL");
        case SDL_SCANCODE_RCTRL: return key_info("RIGHTCONTROL");
        case SDL_SCANCODE_LSHIFT: return key_info("SHIFT");
        case SDL_SCANCODE_RSHIFT: return key_info("RIGHTSHIFT");
        case SDL_SCANCODE_LALT: return key_info("ALT");
        case SDL_SCANCODE_UP: return key_info("UP");
        case SDL_SCANCODE_DOWN: return key_info("DOWN");
        case SDL_SCANCODE_LEFT: return key_info("LEFT");
        case SDL_SCANCODE_RIGHT: return key_info("RIGHT");
        default: return nullptr;
    }
}

// Wraps the pixels without copying them, so they must outlive the surface, and freeing the surface
// leaves them alone. A row is size * 4 bytes, one 32-bit ARGB value a pixel.
SDL_Surface* surface_from_art(const uint32_t* argb, int size) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb), size, size, 32, size * 4,
                                              SDL_PIXELFORMAT_ARGB8888);
}

// Art that cannot be made is skipped and the window opens without it. The surfaces can go at once,
// but the cursor must live as long as SDL shows it, so sdl_close frees it.
void set_window_art() {
    if (SDL_Surface* icon = surface_from_art(window_icon_pixels(), WINDOW_ART_SIZE)) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    if (SDL_Surface* cursor = surface_from_art(menu_cursor_pixels(), WINDOW_ART_SIZE)) {
        menu_cursor = SDL_CreateColorCursor(cursor, MENU_CURSOR_HOT_X, MENU_CURSOR_HOT_Y);
        SDL_FreeSurface(cursor);
        if (menu_cursor) SDL_SetCursor(menu_cursor);
    }
}

// Reads the present state from the window itself, then keeps the new one in the player's settings.
void toggle_fullscreen() {
    bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    player_settings().fullscreen = !full;
}

// The player's own keys: true when the key was one (the game does not see those).
bool player_key(const SDL_KeyboardEvent& key, bool down) {
    bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
    PlayerControl control;
    switch (key.keysym.scancode) {
        case SDL_SCANCODE_M: control = PlayerControl::MUTE; break;
        case SDL_SCANCODE_F9: control = shift ? PlayerControl::EFFECTS_DOWN : PlayerControl::MUSIC_DOWN; break;
        case SDL_SCANCODE_F10: control = shift ? PlayerControl::EFFECTS_UP : PlayerControl::MUSIC_UP; break;
        case SDL_SCANCODE_F12: control = PlayerControl::SCREENSHOT; break;
        default: return false;
    }
    // Only the first press acts; repeats and the release are still swallowed, so the game never
    // gets half of such a key.
    if (down && !key.repeat) player_control(control, &player_settings());
    return true;
}

// The game's key on both roads: the key table and the key messages.
void report_key(const KeyInfo& info, bool down, bool repeat) {
    if (!repeat && !key_holder(info.scan_code, down)) return;  // another key or a pad's button holds it too
    record_key(info.name, down);
    if (!repeat) key_event(info.scan_code, down);
    if (down && info.virtual_key) post_message(MSG_KEY_DOWN, info.virtual_key, 0);
}

void handle_key(const SDL_KeyboardEvent& key, bool down) {
    // Tested before anything else, so the Return of Alt+Return is not also reported to the game as
    // a press.
    if (down && key.keysym.scancode == SDL_SCANCODE_RETURN && (key.keysym.mod & KMOD_ALT)) {
        if (!key.repeat) toggle_fullscreen();
        return;
    }
    if (player_key(key, down)) return;
    set_control_held((key.keysym.mod & KMOD_CTRL) != 0);  // as it was at this key, not at the pump
    const KeyInfo* info = key_for(key.keysym.scancode);
    // Swaps the pressed key for the game key it stands for; all that follows works on that one,
    // and a key without an entry is dropped.
    if (info) info = key_info_by_scan(game_key_of(info->scan_code, down));
    if (info) report_key(*info, down, key.repeat != 0);
}

// A gamepad's key, which never repeats.
void report_pad_key(uint8_t scan_code, bool down) {
    if (const KeyInfo* info = key_info_by_scan(scan_code)) report_key(*info, down, false);
}

// SDL's drivers that show nothing: taken only when the user names them in SDL_VIDEODRIVER.
bool invisible_driver_unasked() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // An empty SDL_VIDEODRIVER counts as not asking.
    if (!driver || (asked && *asked)) return false;
    return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// While the window is behind another no turn runs and the sound holds still, so nothing (Level 1's
// timer least of all) moves on; keys let go meanwhile are still let go.
void wait_for_focus() {
    sound_output_pause(true);
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) {
            post_message(MSG_DESTROY, 0, 0);
            break;
        }
        // Only releases pass: a press made meanwhile is dropped, but a key held when focus went
        // must not stay stuck down.
        if (event.type == SDL_KEYUP) handle_key(event.key, false);
        if (event.type == SDL_CONTROLLERBUTTONUP || event.type == SDL_CONTROLLERDEVICEREMOVED)
            gamepad_event(event, report_pad_key);
        if (event.type != SDL_WINDOWEVENT) continue;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) break;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window_present_changed();
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) window_present_again();
    }
    sound_output_pause(false);
}

// Declared early because sdl_open calls it to clean up after a failure.
void sdl_close();

bool sdl_open(const Options& options, std::string* error) {
    bool started = false;
    {
        QuietStderr quiet;  // the Wayland library's own complaint when there is no session
        started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    if (!started) {
        *error = std::string("cannot open a window (") + SDL_GetError() +
                 "); is a display available? Use --headless to run without one";
        return false;
    }
    if (invisible_driver_unasked()) {
        *error = "cannot open a window (no display found; SDL offered only its invisible '" +
                 std::string(SDL_GetCurrentVideoDriver()) +
                 "' driver); is a display available? Use --headless to run without one";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // Set before any texture exists, because SDL reads this hint when it creates one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // A scale of 2 opens a 1280 by 960 window; the game's frame stays 640 by 480.
    window = SDL_CreateWindow("Brindleway", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              LOGICAL_WIDTH * options.scale, LOGICAL_HEIGHT * options.scale, flags);
    if (!window || !window_present_open(window, options.integer_scaling)) {
        *error = std::string("cannot open a window (") + SDL_GetError() +
                 "); is a display available? Use --headless to run without one";
        // Comes after the error text is built, as closing could change what SDL_GetError returns.
        // sdl_close copes with a window that was never made.
        sdl_close();
        return false;
    }
    set_window_art();
    notices_open(LOGICAL_WIDTH, LOGICAL_HEIGHT);
    // This only sets the bindings; pads already plugged in arrive later as added events through
    // sdl_pump.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) gamepads_open(options.gamepad_bindings);  // else none
    return true;
}

void sdl_close() {
    // Pads are closed while their subsystem still runs, and each releases the keys it holds
    // through report_pad_key.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        gamepads_close();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    notices_close();
    // The presenter goes before the window it draws to.
    window_present_close();
    if (window) SDL_DestroyWindow(window);
    if (menu_cursor) SDL_FreeCursor(menu_cursor);
    window = nullptr;
    menu_cursor = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Empties SDL's queue without waiting, except when lost focus sends it into wait_for_focus; events
// still queued are handled after that.
void sdl_pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: post_message(MSG_DESTROY, 0, 0); break;
            case SDL_KEYDOWN: handle_key(event.key, true); break;
            case SDL_KEYUP: handle_key(event.key, false); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    window_present_changed();
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && player_settings().pause_on_focus_loss)
                    wait_for_focus();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    int x = event.button.x, y = event.button.y;
                    window_to_frame(&x, &y);
                    // A click beyond the picture counts at its nearest edge: x = 700 becomes 639,
                    // y = -5 becomes 0.
                    x = std::clamp(x, 0, LOGICAL_WIDTH - 1);
                    y = std::clamp(y, 0, LOGICAL_HEIGHT - 1);
                    post_message(MSG_LEFT_BUTTON_DOWN, 1, pack_mouse_position(x, y));
                    record_click(x, y);
                }
                break;
            // Everything else is offered to the gamepads, which ignore events that are not theirs.
            default: gamepad_event(event, report_pad_key); break;
        }
    }
}

bool sdl_present(const Frame& frame) {
    if (cursor_shown != cursor_visible()) {
        cursor_shown = cursor_visible();
        SDL_ShowCursor(cursor_shown ? SDL_ENABLE : SDL_DISABLE);
    }
    // Describes the buffer with_notice returns, which need not be the frame's own, so
    // window_present takes this and not frame.pitch.
    int pitch = frame.pitch;
    recorder_turn_done(frame.number);
    const uint16_t* pixels = with_notice(frame.pixels, frame.pitch, &pitch);  // over the game's frame only
    return window_present(pixels, pitch, frame.width, frame.height, frame.pixel_format);
}

}  // namespace

// Filled by position, so the order must follow Backend's fields.
const Backend sdl_backend = {sdl_open, sdl_close, sdl_pump, sdl_present, nullptr};

}  // namespace platform::detail
