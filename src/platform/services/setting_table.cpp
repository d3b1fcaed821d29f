/*
 * Drives defaults, lookup, parsing and printing of the settings from one table, in which each row
 * points at the Settings member it describes. The type of that member pointer (int, bool or
 * string) decides which branch a function takes. Text comes in by finding a row by name or flag
 * and passing it to set_setting, and goes back out through setting_text. Rows are handed out as
 * pointers into the static table, so they stay valid while the program runs.
 */
#include "platform/services/setting_table.h"

#include <strings.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

// In this order --help lists the flags and a saved file gains its lines.
const SettingRow ROWS[] = {
    {.name = "fullscreen",
     .field = &Settings::fullscreen,
     .saved = true,
     .flag = "--fullscreen",
     .help = "  --fullscreen           start in desktop full screen (Alt+Enter toggles)\n"},
    {.name = "scale",
     .field = &Settings::scale,
     .fallback = 2,
     .low = 1,
     .high = 8,
     .flag = "--scale",
     .help = "  --scale N              window size as a multiple of 640 x 480 (1 to 8, default 2)\n"},
    {.name = "integer_scaling",
     .field = &Settings::integer_scaling,
     .flag = "--integer-scaling",
     .help = "  --integer-scaling      scale the picture by whole multiples only, black bars around it\n"},
    {.name = "soundfont",
     .field = &Settings::soundfont,
     .flag = "--soundfont",
     .help = "  --soundfont FILE       General MIDI SoundFont for the music (or set BRINDLEWAY_SOUNDFONT)\n",
     .path_is = "the path of a SoundFont file"},
    {.name = "game_speed",
     .field = &Settings::game_speed,
     .fallback = 100,
     .choices = {100, 75, 50},
     .flag = "--game-speed",
     .help = "  --game-speed 100|75|50 turns at this percent of the full speed, for more time to act\n"},
    {.name = "music_volume", .field = &Settings::music_volume, .fallback = 100, .high = 100, .saved = true},
    {.name = "effects_volume", .field = &Settings::effects_volume, .fallback = 100, .high = 100, .saved = true},
    {.name = "mute", .field = &Settings::mute, .saved = true},
    {.name = "pause_on_focus_loss", .field = &Settings::pause_on_focus_loss, .fallback = 1},
};

// The end pointer must reach the terminator, so "42x" is refused, and errno is cleared first
// because strtol sets it on overflow but never resets it. *out is written even when the result is
// false.
bool whole_number(const std::string& text, long* out) {
    char* end = nullptr;
    errno = 0;
    *out = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && errno == 0 && *end == '\0';
}

// Case is ignored, and *out is left alone when no word matches.
bool yes_or_no(const std::string& text, bool* out) {
    for (const char* yes : {"true", "yes", "on", "1"})
        if (strcasecmp(text.c_str(), yes) == 0) return *out = true, true;
    for (const char* no : {"false", "no", "off", "0"})
        if (strcasecmp(text.c_str(), no) == 0) return *out = false, true;
    return false;
}

}  // namespace

// get_if gives null for a member of another type, so each row sets at most one field here; path
// rows match neither test and their strings start empty.
Settings::Settings() {
    for (const SettingRow& row : ROWS) {
        if (auto whole = std::get_if<int Settings::*>(&row.field)) this->*(*whole) = row.fallback;
        if (auto yes_no = std::get_if<bool Settings::*>(&row.field)) this->*(*yes_no) = row.fallback != 0;
    }
}

std::span<const SettingRow> setting_rows() { return ROWS; }

const SettingRow* setting_named(const std::string& name) {
    for (const SettingRow& row : ROWS)
        if (name == row.name) return &row;
    return nullptr;
}

// Some rows have no flag, hence the null test before the comparison.
const SettingRow* setting_with_flag(const std::string& flag) {
    for (const SettingRow& row : ROWS)
        if (row.flag && flag == row.flag) return &row;
    return nullptr;
}

bool is_yes_no(const SettingRow& row) { return std::holds_alternative<bool Settings::*>(row.field); }
bool is_path(const SettingRow& row) { return std::holds_alternative<std::string Settings::*>(row.field); }

std::string setting_wants(const SettingRow& row) {
    if (is_yes_no(row)) return "true or false";
    if (is_path(row)) return row.path_is;
    // The list of choices ends at its first zero, so a zero in front means the row has a range
    // instead.
    if (row.choices[0] == 0)
        return "a whole number from " + std::to_string(row.low) + " to " + std::to_string(row.high);
    std::string out;
    for (size_t i = 0; i < row.choices.size() && row.choices[i] != 0; ++i) {
        // For 100, 75, 50 the pieces are "100", ", 75" and " or 50", giving "100, 75 or 50".
        const bool last = i + 1 == row.choices.size() || row.choices[i + 1] == 0;
        out += (i == 0 ? "" : last ? " or " : ", ") + std::to_string(row.choices[i]);
    }
    return out;
}

bool set_setting(const SettingRow& row, const std::string& text, Settings* settings) {
    if (auto yes_no = std::get_if<bool Settings::*>(&row.field)) return yes_or_no(text, &(settings->*(*yes_no)));
    if (auto path = std::get_if<std::string Settings::*>(&row.field)) {
        if (text.empty()) return false;
        settings->*(*path) = text;
        return true;
    }
    long value = 0;
    if (!whole_number(text, &value)) return false;
    // Searching only up to the first zero keeps unused places from matching: "0" is refused for
    // game_speed.
    const auto choices_end = std::find(row.choices.begin(), row.choices.end(), 0);
    const bool taken = choices_end == row.choices.begin()
                           ? value >= row.low && value <= row.high
                           : std::find(row.choices.begin(), choices_end, value) != choices_end;
    if (!taken) return false;
    // The value has already matched int bounds or choices, so narrowing it from long loses
    // nothing.
    settings->*std::get<int Settings::*>(row.field) = static_cast<int>(value);
    return true;
}

// The text is in a form set_setting takes back, except for an empty path, which it refuses.
std::string setting_text(const SettingRow& row, const Settings& settings) {
    if (auto yes_no = std::get_if<bool Settings::*>(&row.field)) return settings.*(*yes_no) ? "true" : "false";
    if (auto path = std::get_if<std::string Settings::*>(&row.field)) return settings.*(*path);
    return std::to_string(settings.*std::get<int Settings::*>(row.field));
}

}  // namespace platform
