// Picks and runs one of the backends: a window (SDL's, or the page's canvas in the browser build), or
// a headless run on a virtual clock.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A keyboard key that reports one of the game's keys (scan codes of the key table).
struct KeyBinding {
    uint8_t key;
    uint8_t game_key;
};

struct Options {
    bool headless = false;
    bool fullscreen = false;
    int scale = 2;
    bool realtime = false;        // headless only: wait on the real clock
    int frames = -1;              // headless: turns to run, then quit; -1 runs until the game quits
    std::string input_script;     // headless: the scripted keys and clicks
    std::string capture_dir;      // headless: PNG captures go here
    std::vector<int> capture_at;  // frames to capture
    int capture_every = 0;        // or every K-th frame
    std::string trace_file;       // one JSON line per frame
    std::string audio_out;        // the mix, written as a WAV file
    std::string soundfont;        // overrides the found General MIDI SoundFont
    int pixel_format = 16;        // 15 asks for the 5:5:5 layout

    // The player's settings: the settings file's, then the command line's.
    bool integer_scaling = false;              // whole multiples of 640 x 480 only
    int music_volume = 100;                    // percent
    int effects_volume = 100;                  // percent
    bool mute = false;                         // M toggles
    bool pause_on_focus_loss = true;           // no turn runs while the window is behind another
    int game_speed = 100;                      // percent: 100, 75 or 50 stretch the turn from 30 to 40 or 60 ms
    std::vector<KeyBinding> key_bindings;      // more keys for the game's keys, from the [keys] section
    std::vector<KeyBinding> gamepad_bindings;  // (button, game key) from the [gamepad] section
};

// Starts the backend the options choose (closing any open one). False with a one-line reason when it
// cannot run; no backend is open then.
bool backend_open(const Options& options, std::string* error);
void backend_close();

// Reads the open backend's pending events into the key table and the message queue.
void pump_events();

// Called after every presented frame with its number, counting from 1.
using FrameObserver = void (*)(int frame);
void set_frame_observer(FrameObserver observer);

// Runs turns until one returns false: back to back natively and headless, where each turn waits out
// its own period; in the page, one turn per period of page time on the browser's animation frames.
void run_turns(bool (*turn)(), uint32_t period_ms);

}  // namespace platform
