/*
 * Drives the game's own main loop from a test. The constructor moves into the asset folder, opens
 * the backend, resets the shell's globals and only then calls game_init, so start-up sees the
 * fixed seed and a fresh state. Input goes in as script events between turns, and pixel reads back
 * the last frame. The working folder and shell variables belong to the whole process, so two games
 * cannot run side by side.
 */
#include "headless_game.h"

#include <unistd.h>

#include <stdexcept>

#include "platform/backend.h"
#include "platform/headless/input_script.h"
#include "platform/services/display_device.h"
#include "shell/game_frame.h"
#include "shell/main_loop.h"
#include "shell/start_options.h"

void reset_shell_state() {
    game_state = STATE_INTRO;
    overlay_screen = OVERLAY_MENU;
    menu_selection = 0;
    state_started = 0;
    intro_page = 0;
}

namespace {

platform::ScriptEvent key_event_for(const char* key, bool down) {
    platform::ScriptEvent event{};
    event.kind = down ? platform::ScriptEvent::KEY_DOWN : platform::ScriptEvent::KEY_UP;
    if (!platform::key_by_name(key, &event.scan_code, &event.virtual_key))
        throw std::invalid_argument(std::string("unknown key ") + key);
    return event;
}

}  // namespace

HeadlessGame::HeadlessGame(uint32_t seed, const std::string& asset_dir) {
    char here[4096];
    if (getcwd(here, sizeof here)) previous_dir_ = here;
    if (chdir(asset_dir.c_str()) != 0) throw std::runtime_error("no asset folder " + asset_dir);
    open_headless_backend();
    reset_shell_state();
    start_seed_fixed = true;
    start_seed = seed;
    app_instance = this;
    main_window = this;
    game_init();
}

HeadlessGame::~HeadlessGame() {
    game_shutdown();
    platform::backend_close();
    if (!previous_dir_.empty() && chdir(previous_dir_.c_str()) != 0) {
    }
}

void HeadlessGame::press(const char* key) { platform::apply_script_event(key_event_for(key, true)); }
void HeadlessGame::release(const char* key) { platform::apply_script_event(key_event_for(key, false)); }

void HeadlessGame::tap(const char* key) {
    press(key);
    release(key);
}

void HeadlessGame::click(int x, int y) {
    platform::ScriptEvent event{};
    event.kind = platform::ScriptEvent::CLICK;
    event.x = x;
    event.y = y;
    platform::apply_script_event(event);
}

void HeadlessGame::play(int32_t state) {
    enter_game_state(state);
    // Set after enter_game_state so that these values hold whatever that call leaves in them.
    overlay_screen = OVERLAY_NONE;
    state_started = 1;
}

bool HeadlessGame::turn() {
    // Once a turn has reported the end, main_loop_turn is not called again.
    if (running_) running_ = main_loop_turn();
    return running_;
}

int HeadlessGame::run(int n) {
    // The turn that reports the end is not counted: if the third returns false, run(5) gives 2.
    int turns = 0;
    while (turns < n && turn()) ++turns;
    return turns;
}

uint16_t HeadlessGame::pixel(int x, int y) const {
    int width = 0, height = 0, pitch = 0;
    const uint16_t* frame = platform::last_frame(&width, &height, &pitch);
    if (!frame || x < 0 || y < 0 || x >= width || y >= height) return 0;
    // The pitch is in bytes, so the row is found through a byte pointer before x counts in pixels.
    return reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(frame) + y * pitch)[x];
}
