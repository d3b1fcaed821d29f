// The window in the browser: the page's canvas, keys by KeyboardEvent.code, the page's touch
// controls and the gamepads, clicks in game coordinates, the menu's cursor and full screen, and the
// player's own keys for the volumes and mute, with their notices over the picture, kept in the
// settings as they change. The page's script (web/page.js) draws and plays.
// The browser calls us on each animation frame with its page time, and we run the turns that time
// has come to, one per period, so the game keeps its pace whatever the display's refresh rate; the
// turns are counted on the virtual clock. Between frames the page is the browser's: nothing waits.
// A hidden page (or one without focus, as a window behind another) runs no turn and holds no key.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "platform/backend_table.h"
#include "platform/desktop/notices.h"
#include "platform/desktop/player_controls.h"
#include "platform/desktop/window_art.h"
#include "platform/services/clock.h"
#include "platform/services/key_bindings.h"
#include "platform/services/key_names.h"
#include "platform/services/keys.h"
#include "platform/services/messages.h"
#include "platform/services/player_settings.h"
#include "platform/services/shown_frame.h"
#include "platform/web/gamepad_web.h"
#include "platform/web/settings_web.h"

namespace platform::detail {
namespace {

constexpr int LOGICAL_WIDTH = 640;
constexpr int LOGICAL_HEIGHT = 480;
constexpr const char* CANVAS = "#canvas";

struct CodeName {
    const char* code;
    const char* name;
};

// KeyboardEvent.code names the key's place on the keyboard, whatever the layout prints on it.
const CodeName CODES[] = {
    {"Escape", "ESCAPE"},       {"Enter", "RETURN"},
    {"NumpadEnter", "ENTER"},   {"Space", "SPACE"},
    {"Backspace", "BACKSPACE"}, {"Tab", "TAB"},
    {"ControlLeft", "CONTROL"}, {"ControlRight", "RIGHTCONTROL"},
    {"ShiftLeft", "SHIFT"},     {"ShiftRight", "RIGHTSHIFT"},
    {"AltLeft", "ALT"},         {"ArrowUp", "UP"},
    {"ArrowDown", "DOWN"},      {"ArrowLeft", "LEFT"},
    {"ArrowRight", "RIGHT"},
};

// The keys the game reads, which the page keeps from the browser; any other (Tab above all) does
// what it does in any page.
const uint8_t GAME_KEYS[] = {SCAN_ESCAPE, SCAN_RETURN, SCAN_SPACE, SCAN_UP, SCAN_DOWN, SCAN_LEFT, SCAN_RIGHT, SCAN_A,
                             SCAN_C,      SCAN_H,      SCAN_Q,     SCAN_S,  SCAN_1,    SCAN_2,    SCAN_3};
constexpr uint8_t SCAN_ENTER = 0x9C;  // the keypad's, which the game reads as Return

// After a longer gap (a debugger stop) the game resumes where it was rather than racing.
constexpr int MOST_TURNS_PER_FRAME = 10;

bool cursor_shown = true;
bool page_hidden = false;
bool page_unfocused = false;
bool paused = false;
bool keyboard_down[256];     // the keyboard's own keys held, by the game's scan code of each
bool restart_clock = false;  // the next frame counts the turns from its own time
ShownFrame shown;            // the picture on the canvas: only the rows that change are sent again

EM_JS(void, page_open, (const uint32_t* cursor_argb, int size, int hot_x, int hot_y),
      { Module.brindleway.open(cursor_argb, size, hot_x, hot_y); });
EM_JS(void, page_close, (), { Module.brindleway.close(); });
EM_JS(void, page_present, (const uint16_t* pixels, int width, int height, int pixel_format, int top, int bottom),
      { Module.brindleway.present(pixels, width, height, pixel_format, top, bottom); });
EM_JS(void, page_show_cursor, (bool shown), { Module.brindleway.showCursor(shown); });
EM_JS(void, page_toggle_fullscreen, (), { Module.brindleway.toggleFullscreen(); });
EM_JS(void, page_start_audio, (), { Module.brindleway.startAudio(); });
EM_JS(void, page_pause, (bool paused), { Module.brindleway.pause(paused); });
// Hands the screenshots the game saved in this folder to the browser as downloads.
EM_JS(void, page_offer_pictures, (const char* folder), { Module.brindleway.offerPictures(UTF8ToString(folder)); });
// Space and Return on a focused button, link or toggle of the page are theirs.
EM_JS(bool, page_control_focused, (), { return Module.brindleway.controlFocused(); });
// Suspends the game (by Asyncify) until the browser comes back to it; so does Emscripten's fsync,
// while the browser stores the settings file.
EM_ASYNC_JS(double, next_animation_frame, (), { return await new Promise(requestAnimationFrame); });

// The game's name for a key, so both windows and the headless scripts share one key table.
const KeyInfo* key_for(const char* code) {
    const size_t length = std::strlen(code);
    if (length == 4 && std::strncmp(code, "Key", 3) == 0) return key_info(code + 3);
    if (length == 6 && std::strncmp(code, "Digit", 5) == 0) return key_info(code + 5);
    if (code[0] == 'F' && (length == 2 || length == 3)) return key_info(code);
    for (const CodeName& entry : CODES)
        if (std::strcmp(entry.code, code) == 0) return key_info(entry.name);
    return nullptr;
}

// The player's own keys, as in a window: true when the key was one. F12's screenshot is downloaded.
bool player_key(const EmscriptenKeyboardEvent& key, bool down) {
    PlayerControl control;
    if (std::strcmp(key.code, "KeyM") == 0)
        control = PlayerControl::MUTE;
    else if (std::strcmp(key.code, "F9") == 0)
        control = key.shiftKey ? PlayerControl::EFFECTS_DOWN : PlayerControl::MUSIC_DOWN;
    else if (std::strcmp(key.code, "F10") == 0)
        control = key.shiftKey ? PlayerControl::EFFECTS_UP : PlayerControl::MUSIC_UP;
    else if (std::strcmp(key.code, "F12") == 0)
        control = PlayerControl::SCREENSHOT;
    else
        return false;
    if (down && !key.repeat) {
        player_control(control, &player_settings());
        if (control == PlayerControl::SCREENSHOT)
            page_offer_pictures(screenshot_folder().c_str());
        else
            player_settings_changed();
    }
    return true;
}

// The game's key on both roads, the key table and the key messages, as one of its holders: two
// keyboard keys bound to it, a touch control, a pad's button hold it until the last lets go.
void report_key(const KeyInfo& info, bool down, bool repeat) {
    if (!repeat && !key_holder(info.scan_code, down)) return;
    if (!repeat) key_event(info.scan_code, down);
    if (down && info.virtual_key) post_message(MSG_KEY_DOWN, info.virtual_key, 0);
}

// A touch control's or a pad's key, which never repeats.
void report_scan(uint8_t scan_code, bool down) {
    if (const KeyInfo* info = key_info_by_scan(scan_code)) report_key(*info, down, false);
}

bool game_reads(uint8_t scan_code) {
    return scan_code == SCAN_ENTER ||
           std::find(std::begin(GAME_KEYS), std::end(GAME_KEYS), scan_code) != std::end(GAME_KEYS);
}

EM_BOOL on_key(int type, const EmscriptenKeyboardEvent* key, void*) {
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    if (paused) return EM_FALSE;
    page_start_audio();  // browsers let a page sound only after the player has pressed or clicked
    if (down && std::strcmp(key->code, "Enter") == 0 && key->altKey) {
        if (!key->repeat) page_toggle_fullscreen();
        return EM_TRUE;
    }
    if (player_key(*key, down)) return EM_TRUE;
    set_control_held(key->ctrlKey);
    const KeyInfo* info = key_for(key->code);
    if (!info) return EM_FALSE;
    // A key pressed again before it was let go (as a page's own events may do) repeats, as in a window.
    bool& was_down = keyboard_down[info->scan_code];
    const bool repeat = key->repeat || (down && was_down);
    info = key_info_by_scan(game_key_of(info->scan_code, down));
    if (!info) return EM_FALSE;
    const bool pages_key = info->scan_code == SCAN_SPACE || info->virtual_key == VKEY_RETURN;
    if (down && !repeat && pages_key && page_control_focused()) return EM_FALSE;
    was_down = down;
    report_key(*info, down, repeat);  // a key's release always: a let-go of nothing held is none
    return game_reads(info->scan_code);
}

// No turn runs and no key is held while the page is hidden, or has lost the focus when the player
// wants the game paused then; the page suspends the sound meanwhile.
void update_pause() {
    const bool pause = page_hidden || (page_unfocused && player_settings().pause_on_focus_loss);
    if (pause == paused) return;
    paused = pause;
    if (paused) {
        release_all_keys();
        std::fill(std::begin(keyboard_down), std::end(keyboard_down), false);
        set_control_held(false);
        web_gamepads_forget();
        restart_clock = true;
    }
    page_pause(paused);
}

EM_BOOL on_visibility(int, const EmscriptenVisibilityChangeEvent* visibility, void*) {
    page_hidden = visibility->hidden;
    update_pause();
    return EM_FALSE;
}

EM_BOOL on_focus(int type, const EmscriptenFocusEvent*, void*) {
    page_unfocused = type == EMSCRIPTEN_EVENT_BLUR;
    update_pause();
    return EM_FALSE;
}

EM_BOOL on_mouse_down(int, const EmscriptenMouseEvent* mouse, void*) {
    page_start_audio();
    if (mouse->button != 0) return EM_FALSE;
    double css_width = 0, css_height = 0;
    if (emscripten_get_element_css_size(CANVAS, &css_width, &css_height) != EMSCRIPTEN_RESULT_SUCCESS ||
        css_width <= 0 || css_height <= 0)
        return EM_FALSE;
    const int x = std::clamp(static_cast<int>(mouse->targetX * LOGICAL_WIDTH / css_width), 0, LOGICAL_WIDTH - 1);
    const int y = std::clamp(static_cast<int>(mouse->targetY * LOGICAL_HEIGHT / css_height), 0, LOGICAL_HEIGHT - 1);
    post_message(MSG_LEFT_BUTTON_DOWN, 1, pack_mouse_position(x, y));
    return EM_TRUE;
}

void set_callbacks(bool set) {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, set ? on_key : nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, set ? on_key : nullptr);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, set ? on_visibility : nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, set ? on_focus : nullptr);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, set ? on_focus : nullptr);
}

bool web_open(const Options& options, std::string* error) {
    if (emscripten_set_mousedown_callback(CANVAS, nullptr, EM_TRUE, on_mouse_down) != EMSCRIPTEN_RESULT_SUCCESS) {
        *error = "the page has no game canvas to play in; open the page index.html of the web build";
        return false;
    }
    set_callbacks(true);
    page_open(menu_cursor_pixels(), WINDOW_ART_SIZE, MENU_CURSOR_HOT_X, MENU_CURSOR_HOT_Y);
    cursor_shown = true;
    page_hidden = page_unfocused = paused = restart_clock = false;
    std::fill(std::begin(keyboard_down), std::end(keyboard_down), false);
    web_gamepads_open(options.gamepad_bindings);
    shown.forget();
    notices_open(LOGICAL_WIDTH, LOGICAL_HEIGHT);
    use_virtual_clock(true);
    start_keeping_settings();
    return true;
}

void web_close() {
    set_callbacks(false);
    emscripten_set_mousedown_callback(CANVAS, nullptr, EM_TRUE, nullptr);
    notices_close();
    page_close();
}

// Keys and clicks arrive as the browser's events, between turns.
void web_pump() {}

bool web_present(const Frame& frame) {
    if (cursor_shown != cursor_visible()) {
        cursor_shown = cursor_visible();
        page_show_cursor(cursor_shown);
    }
    int pitch = frame.pitch;
    const uint16_t* pixels = with_notice(frame.pixels, frame.pitch, &pitch);  // over the game's frame only
    const FrameChanges& changes = shown.replace(pixels, pitch, frame.width, frame.height, frame.pixel_format);
    int top = 0, bottom = 0;  // the rows that changed
    if (changes.count) {
        top = changes.bands[0].y;
        bottom = changes.bands[changes.count - 1].y + changes.bands[changes.count - 1].height;
    }
    page_present(shown.pixels(), frame.width, frame.height, frame.pixel_format, top, bottom);
    return true;
}

void web_run_turns(bool (*turn)(), uint32_t period_ms) {
    double due = -1.0;
    for (;;) {
        const double now = next_animation_frame();
        if (paused) continue;
        web_gamepads_poll(report_scan);
        if (due < 0.0 || restart_clock) due = now;
        restart_clock = false;
        for (int ran = 0; due <= now; ++ran) {
            if (ran == MOST_TURNS_PER_FRAME) {
                due = now + period_ms;
                break;
            }
            if (!turn()) return;
            due += period_ms;
        }
        write_changed_settings();
    }
}

}  // namespace

// The page's touch controls hold the game's keys (by scan code) as the keyboard's keys do.
extern "C" EMSCRIPTEN_KEEPALIVE void brindleway_touch_key(int scan_code, bool down) {
    if (!paused) report_scan(static_cast<uint8_t>(scan_code), down);
}

// A tap on the picture is Return on the pages that wait for it (the intro's slides, the help pages,
// the win screen); on the menu it stays the click it is, and while a level runs it is nothing.
extern "C" EMSCRIPTEN_KEEPALIVE bool brindleway_tap_is_return() { return !cursor_visible() && !level_running(); }

const Backend web_backend = {web_open, web_close, web_pump, web_present, web_run_turns};

}  // namespace platform::detail
