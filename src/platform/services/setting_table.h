// The table of the player's settings: for each its name in the settings file, its field, range or
// choices, default, whether the game saves it, its command-line flag and its --help line. The
// settings file, the command line and --help are all read from it.
#pragma once
#include <array>
#include <span>
#include <string>
#include <variant>

#include "platform/settings_types.h"

namespace platform {

struct SettingRow {
    const char* name;  // in the settings file
    std::variant<int Settings::*, bool Settings::*, std::string Settings::*> field;
    int fallback = 0;              // the default of a number, or of a yes-or-no as 0 or 1 (a path's is empty)
    int low = 0, high = 0;         // a number's range, unless it has choices
    std::array<int, 4> choices{};  // or the only numbers it may be, ending at 0
    bool saved = false;            // the game writes it back when the player changes it
    const char* flag = nullptr;    // on the command line, or none
    const char* help = nullptr;    // the flag's --help line
    const char* path_is = "";      // a path's: what the file is
};

std::span<const SettingRow> setting_rows();
const SettingRow* setting_named(const std::string& name);
const SettingRow* setting_with_flag(const std::string& flag);

bool is_yes_no(const SettingRow& row);
bool is_path(const SettingRow& row);
// What a value must be, for messages: "a whole number from 1 to 8", "100, 75 or 50", "true or false".
std::string setting_wants(const SettingRow& row);
// Sets the setting from its text; false (and the setting as it was) when the text is not one it takes.
bool set_setting(const SettingRow& row, const std::string& text, Settings* settings);
// Its value as the settings file writes it.
std::string setting_text(const SettingRow& row, const Settings& settings);

}  // namespace platform
