// The player's settings file: an INI file of the options a player keeps between runs.
#pragma once
#include <string>
#include <vector>

#include "platform/settings_types.h"

namespace platform {

// $XDG_CONFIG_HOME/brindleway/brindleway.ini, or ~/.config/brindleway/brindleway.ini; in the page, a
// file in the folder the page keeps in the browser's storage.
std::string default_settings_path();

// Reads the settings in `path` into `settings`. A missing file changes nothing. Each bad line,
// unknown key or value out of range adds one warning naming the file and the line, and that
// setting keeps its value; a file that cannot be read as settings (a folder, not text, too big)
// adds one warning and changes nothing.
void read_settings(const std::string& path, Settings* settings, std::vector<std::string>* warnings);
// The same for settings text already read; `path` names it in the warnings.
void parse_settings(const std::string& text, const std::string& path, Settings* settings,
                    std::vector<std::string>* warnings);

// Writes the settings the game saves (the table's saved rows) that differ from `before`
// into the file, keeping every other line, through a temporary file renamed over it.
// False with a one-line warning when it cannot; the old file is then as it was.
bool save_settings(const std::string& path, const Settings& before, const Settings& now, std::string* warning);

}  // namespace platform
