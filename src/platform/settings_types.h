// The values the backends and services share: the player's settings, the run flags of a headless
// run, and key bindings. Plain types; this header includes nothing of the game.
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

// The player's settings: the settings file's, then the command line's. Each is a row of the table
// in services/setting_table.cpp, which gives its name, range, default and flag; a new setting is a
// field here and a row there.
struct Settings {
    Settings();  // every setting at its default

    bool fullscreen;
    int scale;                                 // a multiple of 640 x 480
    bool integer_scaling;                      // whole multiples of 640 x 480 only
    std::string soundfont;                     // overrides the found General MIDI SoundFont
    int game_speed;                            // percent: 100, 75 or 50 stretch the turn from 30 to 40 or 60 ms
    int music_volume;                          // percent
    int effects_volume;                        // percent
    bool mute;                                 // M toggles
    bool pause_on_focus_loss;                  // no turn runs while the window is behind another
    std::vector<KeyBinding> key_bindings;      // more keys for the game's keys, from the [keys] section
    std::vector<KeyBinding> gamepad_bindings;  // (button, game key) from the [gamepad] section
};

// The flags of a run, apart from the player's: headless, and what a headless run reads and writes.
struct RunOptions {
    bool headless = false;
    bool realtime = false;        // headless only: wait on the real clock
    int frames = -1;              // headless: turns to run, then quit; -1 runs until the game quits
    std::string input_script;     // headless: the scripted keys and clicks
    std::string capture_dir;      // headless: PNG captures go here
    std::vector<int> capture_at;  // frames to capture
    int capture_every = 0;        // or every K-th frame
    std::string trace_file;       // one JSON line per frame
    std::string audio_out;        // the mix, written as a WAV file
    int pixel_format = 16;        // 15 asks for the 5:5:5 layout
};

// What a backend opens with: the run's flags and the player's settings.
struct Options : RunOptions, Settings {};

}  // namespace platform
