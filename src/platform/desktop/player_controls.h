// The player's own keys in a window, which the game never sees: mute, the two volumes, screenshots.
#pragma once
#include <string>

#include "platform/settings_types.h"

namespace platform {

enum class PlayerControl {
    MUTE,          // M
    MUSIC_DOWN,    // F9
    MUSIC_UP,      // F10
    EFFECTS_DOWN,  // Shift+F9
    EFFECTS_UP,    // Shift+F10
    SCREENSHOT,    // F12
};

// Writes the saved settings the player changed since they were bound (or last saved) into the
// settings file at `path`. False with a one-line warning when it cannot; they stay to be saved.
bool save_changed_settings(const std::string& path, std::string* warning);

// Carries the control out on the settings and shows a notice of what it did.
void player_control(PlayerControl control, Settings* options);

// The player's pictures folder's brindleway folder.
std::string screenshot_folder();
// Writes the last presented frame as a PNG in the folder (made when missing), named by the date
// and time. The file's path, or empty with the reason in `error`.
std::string save_screenshot(const std::string& folder, std::string* error);

}  // namespace platform
