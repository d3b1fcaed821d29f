/*
 * Runs the game from bring-up to take-down: game_main calls game_init, hands main_loop_turn to
 * run_turns until a turn returns false, then calls game_shutdown. A turn notes its start tick,
 * pumps events, gives at most one queued message to window_proc, draws a frame and waits out the
 * rest of its period. MSG_QUIT ends the loop, and its wparam is kept in quit_code to become
 * game_main's result once shutdown is done.
 */
#include "shell/main_loop.h"

#include <unistd.h>
#include <cstdio>
#include <ctime>
#include <string>

#include "audio/music.h"
#include "audio/sound.h"
#include "core/random.h"
#include "graphics/display.h"
#include "graphics/image.h"
#include "input/keyboard.h"
#include "platform/backend.h"
#include "platform/services/clock.h"
#include "platform/services/data_folder.h"
#include "platform/services/files.h"
#include "platform/services/log.h"
#include "platform/services/messages.h"
#include "platform/services/turn_log.h"
#include "shell/game_frame.h"
#include "shell/levels.h"
#include "shell/start_options.h"

namespace {

// The window and the program instance are ours alone; these stand for them.
int the_window;
int the_instance;

int quit_code = 0;

// The folders the start-up search looked in, or the current one when the game was started in it.
std::string folders_searched() {
    std::string folders;
    for (const std::string& folder : platform::folders_looked_in()) folders += (folders.empty() ? "" : " or ") + folder;
    char here[512];
    if (folders.empty() && getcwd(here, sizeof here)) folders = here;
    return folders;
}

// Has to run after the loads, as it reports what they opened and missed. When no file was opened
// at all, the searched folders are named; otherwise the missing files are listed.
void report_asset_folder() {
    const std::string& missing = platform::files_missing();
    if (missing.empty()) return;
    char folder[512];
    if (!getcwd(folder, sizeof folder)) folder[0] = 0;
    if (platform::files_opened() == 0)
        platform::log_warning(
            "none of the game's files are in %s - name their folder with --assets DIR or "
            "BRINDLEWAY_DATA. Pages stay blank.",
            folders_searched().c_str());
    else
        platform::log_warning("missing or unreadable asset files in %s (shown blank or silent): %s", folder,
                              missing.c_str());
}

}  // namespace

bool start_seed_fixed = false;
uint32_t start_seed = 0;
platform::AudioSettings start_audio;
uint32_t turn_period_ms = FRAME_PERIOD_MS;
void* app_instance = nullptr;
void* main_window = nullptr;
uint32_t frame_start_tick = 0;

// The order matters: the file report is cleared before the first load, the keyboard is set up
// before level 2's load takes keyboard_device, and the seed is set before the levels load, so a
// fixed one covers random draws made there.
int game_init() {
    platform::clear_file_report();
    display_init(640, 480, 16, 0);
    keyboard_init();
    if (sound_init(start_audio)) music_init(start_audio.soundfont);
    menu_load();
    intro_load();
    win_load();
    game_srand(start_seed_fixed ? start_seed : static_cast<uint32_t>(std::time(nullptr)));
    for (const Level& level : levels) level.load();
    report_asset_folder();
    return 1;
}

int game_shutdown() {
    keyboard_release();
    music_delete_all();
    music_shutdown();
    sound_stop_all();
    sound_delete_all();
    sound_shutdown();
    image_destroy(&menu_image);
    image_destroy(&about_image);
    for (Image& page : help_images) image_destroy(&page);
    for (Image& slide : intro_images) image_destroy(&slide);
    image_destroy(&win_image);
    for (const Level& level : levels) level.unload();
    display_shutdown();
    return 1;
}

uint32_t frame_clock_start() {
    frame_start_tick = platform::ticks_ms();
    return frame_start_tick;
}

// The wait counts from the turn's start, not from now: 12 ms of work in a 30 ms turn leaves 18 ms
// to sleep.
uint32_t frame_clock_wait(uint32_t ms) {
    platform::sleep_until_ms(frame_start_tick + ms);
    return platform::ticks_ms();
}

bool main_loop_turn() {
    platform::turn_log_start_turn();
    frame_clock_start();
    platform::pump_events();
    platform::Message message;
    // One message a turn: three queued key presses are spread over three turns, with a frame drawn
    // after each.
    if (platform::take_message(&message)) {
        if (message.code == platform::MSG_QUIT) {
            quit_code = static_cast<int>(message.wparam);
            return false;
        }
        window_proc(main_window, message.code, message.wparam, message.lparam);
    }
    game_frame();
    frame_clock_wait(turn_period_ms);
    return true;
}

int game_main() {
    app_instance = &the_instance;
    main_window = &the_window;
    game_init();
    platform::run_turns(main_loop_turn, FRAME_PERIOD_MS);
    game_shutdown();
    return quit_code;
}
