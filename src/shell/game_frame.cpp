// The variables that decide what a frame shows over the game's stage, and the window's keys and clicks.
#include "shell/game_frame.h"

#include "audio/music.h"
#include "audio/sound.h"
#include "graphics/display.h"
#include "platform/services/messages.h"
#include "shell/levels.h"
#include "shell/main_loop.h"

int32_t overlay_screen = OVERLAY_MENU;
// The highlighted menu row, 0 to MENU_ITEMS - 1. Its numbers double as OverlayScreen values (0
// none, 1 help, 2 about, 3 quit), because on_return copies it straight into overlay_screen.
int32_t menu_selection = 0;
int32_t intro_page = 0;

namespace {

void run_state_frame() {
    if (const Level* level = level_in(game_state))
        level->frame();
    else if (game_state == STATE_INTRO)
        intro_frame();
    else if (game_state == STATE_WIN)
        win_frame();
}

// Only a waiting state, marked 0, is started; another value of state_started is left alone.
void dismiss_help_page() {
    if (state_started == 0) state_started = 1;
}

void on_return() {
    if (overlay_screen != OVERLAY_NONE) {
        // The highlighted row wins over the page being shown: with help opened by its letter while
        // row 0 is highlighted, Return goes on to the game.
        overlay_screen = menu_selection;
        if (overlay_screen == OVERLAY_NONE) music_stop(current_music);
        if (overlay_screen == OVERLAY_QUIT) quit_request();
        return;
    }
    if (game_state == STATE_INTRO) {
        intro_page += 1;
        // intro_page goes 0, 1, 2 over the slides; the third Return makes it 3 and enters the
        // first level instead. Leaving here keeps that same key press from also dismissing the
        // level's help page.
        if (intro_page >= INTRO_SLIDES) {
            enter_game_state(STATE_LEVEL1);
            return;
        }
    } else if (game_state == STATE_WIN) {
        enter_game_state(STATE_INTRO);
        overlay_screen = OVERLAY_MENU;
        intro_page = 0;  // the next game's slideshow starts from its first slide
        return;
    }
    dismiss_help_page();
}

void on_escape() {
    if (overlay_screen == OVERLAY_MENU)
        quit_request();
    else
        overlay_screen = OVERLAY_MENU;
}

// A menu letter: only the menu answers it.
void on_menu_letter(uint32_t key) {
    if (overlay_screen != OVERLAY_MENU) return;
    switch (key) {
        case 'A': overlay_screen = OVERLAY_ABOUT; break;
        case 'H': overlay_screen = OVERLAY_HELP; break;
        case 'Q': quit_request(); break;
        case 'S': overlay_screen = OVERLAY_NONE; break;
        default: break;
    }
}

// Answers a key-down: true when handled, false for the default handling.
bool on_key_down(uint32_t key) {
    switch (key) {
        case platform::VKEY_RETURN: on_return(); return true;
        case platform::VKEY_ESCAPE: on_escape(); return true;
        case platform::VKEY_UP:
            if (overlay_screen != OVERLAY_MENU) return false;
            menu_selection = menu_selection == 0 ? MENU_ITEMS - 1 : menu_selection - 1;
            return true;
        case platform::VKEY_DOWN:
            if (overlay_screen != OVERLAY_MENU) return false;
            menu_selection = menu_selection == MENU_ITEMS - 1 ? 0 : menu_selection + 1;
            return true;
        case '1':
        case '2':
        case '3':
            // '2' adds 1 to STATE_LEVEL1, so the three level states must be numbered in a row.
            // Without Control the digit does nothing but still counts as handled.
            if (platform::control_held()) enter_game_state(static_cast<int32_t>(STATE_LEVEL1 + (key - '1')));
            return true;
        case 'A':
        case 'H':
        case 'Q':
        case 'S': on_menu_letter(key); return true;
        default: return false;
    }
}

// The low 16 bits hold x and the next 16 y: 0x00D201CC is x 460, y 210, which opens help. The
// bands follow the rows menu_draw places 50 pixels apart from y 175, so the two must move
// together.
void on_menu_click(intptr_t lparam) {
    uint32_t x = static_cast<uint32_t>(lparam) & 0xFFFF;
    uint32_t y = (static_cast<uint32_t>(lparam) >> 16) & 0xFFFF;
    if (x < 440 || x > 500) return;
    if (y >= 170 && y <= 200) {
        menu_selection = 0;
        overlay_screen = OVERLAY_NONE;
    } else if (y >= 201 && y <= 255) {
        menu_selection = 1;
        overlay_screen = OVERLAY_HELP;
    } else if (y >= 256 && y <= 310) {
        menu_selection = 2;
        overlay_screen = OVERLAY_ABOUT;
    } else if (y >= 311 && y <= 355) {
        quit_request();
    }
}

// The platform's default handling: nothing the game relies on.
intptr_t default_handling() { return 0; }

}  // namespace

intptr_t window_proc(void* window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
    (void)window;
    switch (message) {
        case platform::MSG_CREATE:
        case platform::MSG_PAINT: return 0;
        case platform::MSG_DESTROY: platform::post_quit(0); return 0;
        case platform::MSG_KEY_DOWN: return on_key_down(static_cast<uint32_t>(wparam)) ? 0 : default_handling();
        case platform::MSG_LEFT_BUTTON_DOWN:
            if (overlay_screen != OVERLAY_MENU) return default_handling();
            on_menu_click(lparam);
            return 0;
        default: return default_handling();
    }
}

int game_frame() {
    platform::show_cursor(overlay_screen == OVERLAY_MENU);
    platform::show_level_running(overlay_screen == OVERLAY_NONE && state_started == 1 && level_in(game_state));
    const bool menu_shown = overlay_screen == OVERLAY_MENU || overlay_screen == OVERLAY_ABOUT;
    // menu_covers_frame tests the about picture for any overlay but the menu, so menu_shown has to
    // be checked first, or help and level frames could keep old pixels.
    if (!menu_shown || !menu_covers_frame()) surface_fill(back_buffer, 0, nullptr);  // else drawn over whole
    switch (overlay_screen) {
        case OVERLAY_NONE:
            // The intro runs without being started. Level 2 skips its help page: it spends one
            // cleared frame being marked as started and runs from the next. Other states show help
            // until Return.
            if (state_started == 1 || game_state == STATE_INTRO)
                run_state_frame();
            else if (game_state == STATE_LEVEL2)
                state_started = 1;
            else
                help_draw();
            break;
        case OVERLAY_HELP: help_draw(); break;
        case OVERLAY_QUIT: platform::post_quit(0); break;
        case OVERLAY_MENU:
        case OVERLAY_ABOUT:
            menu_draw();
            sound_stop_all();
            break;
        default: break;
    }
    display_flip();
    return 1;
}

// Only posts: the message comes back through window_proc, which posts the quit that main_loop_turn
// stops on, so the current frame still finishes.
void quit_request() { platform::post_message(platform::MSG_DESTROY, 0, 0); }
