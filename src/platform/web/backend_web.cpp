// The window in the browser: the page's canvas, keys by KeyboardEvent.code, clicks in game
// coordinates, the menu's cursor and full screen, and the player's own keys for the volumes and
// mute, with their notices over the picture, kept in the settings as they change. The page's
// script (web/page.js) draws and plays.
// The browser calls us on each animation frame with its page time, and we run the turns that time
// has come to, one per period, so the game keeps its pace whatever the display's refresh rate; the
// turns are counted on the virtual clock. Between frames the page is the browser's: nothing waits.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstring>
#include <string>

#include "platform/adapters/notices.h"
#include "platform/adapters/player_controls.h"
#include "platform/adapters/window_art.h"
#include "platform/backend_table.h"
#include "platform/services/clock.h"
#include "platform/services/key_bindings.h"
#include "platform/services/key_names.h"
#include "platform/services/keys.h"
#include "platform/services/messages.h"
#include "platform/services/shown_frame.h"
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

// After a longer gap (a hidden tab, a debugger stop) the game resumes where it was rather than racing.
constexpr int MOST_TURNS_PER_FRAME = 10;

bool cursor_shown = true;
ShownFrame shown;  // the picture on the canvas: only the rows that change are sent again

EM_JS(void, page_open, (const uint32_t* icon_argb, const uint32_t* cursor_argb, int size, int hot_x, int hot_y),
      { Module.brindleway.open(icon_argb, cursor_argb, size, hot_x, hot_y); });
EM_JS(void, page_close, (), { Module.brindleway.close(); });
EM_JS(void, page_present, (const uint16_t* pixels, int width, int height, int pixel_format, int top, int bottom),
      { Module.brindleway.present(pixels, width, height, pixel_format, top, bottom); });
EM_JS(void, page_show_cursor, (bool shown), { Module.brindleway.showCursor(shown); });
EM_JS(void, page_toggle_fullscreen, (), { Module.brindleway.toggleFullscreen(); });
EM_JS(void, page_start_audio, (), { Module.brindleway.startAudio(); });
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

// The player's own keys, as in a window (the browser keeps F12): true when the key was one.
bool player_key(const EmscriptenKeyboardEvent& key, bool down) {
    PlayerControl control;
    if (std::strcmp(key.code, "KeyM") == 0)
        control = PlayerControl::MUTE;
    else if (std::strcmp(key.code, "F9") == 0)
        control = key.shiftKey ? PlayerControl::EFFECTS_DOWN : PlayerControl::MUSIC_DOWN;
    else if (std::strcmp(key.code, "F10") == 0)
        control = key.shiftKey ? PlayerControl::EFFECTS_UP : PlayerControl::MUSIC_UP;
    else
        return false;
    if (down && !key.repeat) {
        player_control(control, &player_settings());
        player_settings_changed();
    }
    return true;
}

EM_BOOL on_key(int type, const EmscriptenKeyboardEvent* key, void*) {
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    page_start_audio();  // browsers let a page sound only after the player has pressed or clicked
    if (down && std::strcmp(key->code, "Enter") == 0 && key->altKey) {
        if (!key->repeat) page_toggle_fullscreen();
        return EM_TRUE;
    }
    if (player_key(*key, down)) return EM_TRUE;
    set_control_held(key->ctrlKey);
    const KeyInfo* info = key_for(key->code);
    if (info) info = key_info_by_scan(game_key_of(info->scan_code, down));
    if (!info) return EM_FALSE;
    if (!key->repeat) key_event(info->scan_code, down);
    if (down && info->virtual_key) post_message(MSG_KEY_DOWN, info->virtual_key, 0);
    return key->code[0] != 'F';  // the page keeps the arrows and Space; the browser keeps F5, F11, F12
}

int clamp(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

EM_BOOL on_mouse_down(int, const EmscriptenMouseEvent* mouse, void*) {
    page_start_audio();
    if (mouse->button != 0) return EM_FALSE;
    double css_width = 0, css_height = 0;
    if (emscripten_get_element_css_size(CANVAS, &css_width, &css_height) != EMSCRIPTEN_RESULT_SUCCESS ||
        css_width <= 0 || css_height <= 0)
        return EM_FALSE;
    const int x = clamp(static_cast<int>(mouse->targetX * LOGICAL_WIDTH / css_width), 0, LOGICAL_WIDTH - 1);
    const int y = clamp(static_cast<int>(mouse->targetY * LOGICAL_HEIGHT / css_height), 0, LOGICAL_HEIGHT - 1);
    post_message(MSG_LEFT_BUTTON_DOWN, 1, pack_mouse_position(x, y));
    return EM_TRUE;
}

bool web_open(const Options& options, std::string* error) {
    const EMSCRIPTEN_RESULT keys =
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, on_key) |
        emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, on_key);
    if (keys != EMSCRIPTEN_RESULT_SUCCESS ||
        emscripten_set_mousedown_callback(CANVAS, nullptr, EM_TRUE, on_mouse_down) != EMSCRIPTEN_RESULT_SUCCESS) {
        *error = "the page has no game canvas to play in; open the page index.html of the web build";
        return false;
    }
    page_open(window_icon_pixels(), menu_cursor_pixels(), WINDOW_ART_SIZE, MENU_CURSOR_HOT_X, MENU_CURSOR_HOT_Y);
    cursor_shown = true;
    shown.forget();
    notices_open(LOGICAL_WIDTH, LOGICAL_HEIGHT);
    use_virtual_clock(true);
    start_keeping_settings(options);
    return true;
}

void web_close() {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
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
        if (due < 0.0) due = now;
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

const Backend web_backend = {web_open, web_close, web_pump, web_present, web_run_turns};

}  // namespace platform::detail
