// What every frame shows and what the window's keys and clicks do: the game state, the page over
// it, the menu and the shell's full-screen pages.
#pragma once
#include <cstdint>
#include "core/game_state.h"
#include "graphics/image.h"

enum OverlayScreen : int32_t {
    OVERLAY_MENU = -1,
    OVERLAY_NONE = 0,
    OVERLAY_HELP = 1,
    OVERLAY_ABOUT = 2,
    OVERLAY_QUIT = 3,
};

constexpr int MENU_ITEMS = 4;
constexpr int HELP_PAGES = 4;
constexpr int INTRO_SLIDES = 3;

extern int32_t overlay_screen;
extern int32_t menu_selection;
extern int32_t intro_page;
extern const char* const menu_items[MENU_ITEMS];
extern Image menu_image, about_image, win_image;
extern Image help_images[HELP_PAGES];
extern Image intro_images[INTRO_SLIDES];
extern int menu_music;

void menu_load();
void intro_load();
void win_load();
int game_frame();
intptr_t window_proc(void* window, uint32_t message, uintptr_t wparam, intptr_t lparam);
void menu_draw();
// Whether menu_draw leaves no pixel of the last frame: its picture is loaded and covers the screen.
bool menu_covers_frame();
void intro_frame();
void win_frame();
void help_draw();
void quit_request();
