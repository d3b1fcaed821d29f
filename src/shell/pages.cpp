// The shell's full-screen pages: loading their pictures and music, and drawing them.
#include <cstdio>

#include "audio/music.h"
#include "graphics/bitmap.h"
#include "graphics/display.h"
#include "graphics/image.h"
#include "graphics/text.h"
#include "shell/game_frame.h"

Image menu_image, about_image, win_image;
Image help_images[HELP_PAGES];
Image intro_images[INTRO_SLIDES];
int menu_music = -1;
// Row order is also the order of the OverlayScreen values and of the click bands in on_menu_click.
const char* const menu_items[MENU_ITEMS] = {"START", "HELP", "ABOUT", "QUIT"};

namespace {

void draw_picture(const Image* image) {
    back_buffer_lock();
    image_draw(image, back_buffer_memory, back_buffer_pitch, 0);
    back_buffer_unlock();
}

}  // namespace

void menu_load() {
    menu_music = music_load_midi("menu_bgmusic.mid");
    image_load_screen(&menu_image, "menu.bmp");
    image_load_screen(&about_image, "about.bmp");
    char name[16];
    for (int i = 0; i < HELP_PAGES; ++i) {
        // Help pictures are numbered from 0, matching help_draw's index by game_state, while the
        // intro's files start at 1: slide 0 is intro1.bmp.
        std::snprintf(name, sizeof name, "help%d.bmp", i);
        image_load_screen(&help_images[i], name);
    }
}

void intro_load() {
    intro_music = music_load_midi("intro_bgmusic.mid");
    char name[16];
    for (int i = 0; i < INTRO_SLIDES; ++i) {
        std::snprintf(name, sizeof name, "intro%d.bmp", i + 1);
        image_load_screen(&intro_images[i], name);
    }
}

void win_load() { image_load_screen(&win_image, "win.bmp"); }

void menu_draw() {
    music_keep_playing(menu_music);
    back_buffer_lock();
    if (overlay_screen == OVERLAY_MENU) {
        image_draw(&menu_image, back_buffer_memory, back_buffer_pitch, 0);
        // Each label is drawn in black, then the selected one again in white one pixel up and
        // left, leaving the black as its shadow: row 2 has black at y 275 and white at 274.
        for (int i = 0; i < MENU_ITEMS; ++i) draw_text(menu_items[i], 450, 175 + 50 * i, 0x000000, back_buffer);
        draw_text(menu_items[menu_selection], 449, 174 + 50 * menu_selection, 0xFFFFFF, back_buffer);
    } else {
        image_draw(&about_image, back_buffer_memory, back_buffer_pitch, 0);
    }
    back_buffer_unlock();
}

// Every condition must hold for game_frame to skip its clear: a picture that failed to load, is
// smaller than the screen or sits off its corner would leave old pixels showing.
bool menu_covers_frame() {
    const Image& page = overlay_screen == OVERLAY_MENU ? menu_image : about_image;
    return (page.attributes & IMAGE_LOADED) && page.buffer && page.bpp == 16 && page.x == 0 && page.y == 0 &&
           page.width == screen_width && page.height == screen_height;
}

void intro_frame() {
    music_keep_playing(intro_music);
    // intro_page must stay below INTRO_SLIDES here; on_return enters the first level as it reaches
    // that count.
    draw_picture(&intro_images[intro_page]);
}

void win_frame() {
    music_keep_playing(intro_music);
    draw_picture(&win_image);
}

// The win state has no help page of its own: it shows the general one.
void help_draw() { draw_picture(&help_images[game_state < HELP_PAGES ? game_state : 0]); }
