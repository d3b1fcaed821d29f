// The settings file, read with inih; saved by rewriting only the lines of what changed. The browser
// build reads and saves the same file in the page's storage.
#include "platform/services/settings_file.h"

#include <ini.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "platform/services/file_writer.h"
#include "platform/services/gamepad_buttons.h"
#include "platform/services/key_names.h"
#include "platform/services/setting_table.h"

namespace platform {
namespace {

constexpr off_t MOST_BYTES = off_t{64} * 1024;  // far more than any settings file

// inih reads the text a line at a time through next_line, which counts the lines, so each
// warning can name its line.
struct Reading {
    const std::string* text = nullptr;
    const std::string* path = nullptr;
    Settings* settings = nullptr;
    std::vector<std::string>* warnings = nullptr;
    size_t at = 0;
    int line = 0;
    std::string line_text;
    bool line_taken = true;  // the handler saw it, or it was already warned about
};

void warn(Reading* r, const std::string& what) {
    r->warnings->push_back(*r->path + ":" + std::to_string(r->line) + ": " + what);
}

// inih calls back for nothing but settings: a skipped line that is not blank, a comment or a
// section header was one it could not read.
void check_skipped_line(Reading* r) {
    if (r->line_taken) return;
    const bool byte_order_mark = r->line == 1 && r->line_text.rfind("\xEF\xBB\xBF", 0) == 0;  // inih skips it
    size_t first = r->line_text.find_first_not_of(" \t\r\n", byte_order_mark ? 3 : 0);
    if (first == std::string::npos) return;
    char c = r->line_text[first];
    if (c == ';' || c == '#' || (c == '[' && r->line_text.find(']') != std::string::npos)) return;
    warn(r, "cannot read '" + r->line_text.substr(first, r->line_text.find_last_not_of(" \t\r\n") + 1 - first) +
                "' (settings are 'name = value' lines)");
}

char* next_line(char* buffer, int size, void* stream) {
    Reading* r = static_cast<Reading*>(stream);
    check_skipped_line(r);
    if (r->at >= r->text->size()) return nullptr;
    size_t end = r->text->find('\n', r->at);
    end = end == std::string::npos ? r->text->size() : end + 1;
    r->line_text.assign(*r->text, r->at, end - r->at);
    r->at = end;
    ++r->line;
    r->line_taken = false;
    if (r->line_text.size() >= static_cast<size_t>(size)) {
        warn(r, "the line is too long");
        r->line_taken = true;
        r->line_text.clear();
    }
    std::memcpy(buffer, r->line_text.c_str(), r->line_text.size() + 1);
    return buffer;
}

// The game's keys a [keys] line may give more keys to.
const char* const GAME_KEYS[] = {"UP", "DOWN", "LEFT", "RIGHT", "SPACE", "RETURN", "ESCAPE", "C", "Q", "S", "H", "A"};

int scan_code_named(const char* name) {
    const KeyInfo* key = key_info(name);
    return key ? key->scan_code : -1;
}

// "UP = W K" in [keys]: W and K report UP too; "SPACE = a y" in [gamepad]: those buttons report SPACE.
std::string bind(const char* game_key, const char* names, int (*find)(const char*), const char* what,
                 std::vector<KeyBinding>* out) {
    const KeyInfo* game = key_info(game_key);
    bool known = std::any_of(std::begin(GAME_KEYS), std::end(GAME_KEYS),
                             [&](const char* k) { return strcasecmp(k, game_key) == 0; });
    if (!known || !game)
        return std::string("'") + game_key + "' is not a game key (UP, DOWN, LEFT, RIGHT, SPACE, " +
               "RETURN, ESCAPE, C, Q, S, H, A)";
    std::vector<KeyBinding> bindings;
    std::string list = names;
    for (char& c : list)
        if (c == ',') c = ' ';
    size_t at = list.find_first_not_of(' ');
    while (at != std::string::npos) {
        size_t end = list.find(' ', at);
        std::string name = list.substr(at, end == std::string::npos ? std::string::npos : end - at);
        int found = find(name.c_str());
        if (found < 0) return std::string("unknown ") + what + " '" + name + "' for " + game_key;
        bindings.push_back(KeyBinding{static_cast<uint8_t>(found), game->scan_code});
        at = end == std::string::npos ? end : list.find_first_not_of(' ', end);
    }
    if (bindings.empty()) return std::string(game_key) + " needs one or more " + what + " names";
    out->insert(out->end(), bindings.begin(), bindings.end());
    return "";
}

// Applies one setting, or says what was wrong with it.
std::string apply(Settings* settings, const std::string& section, const char* name, const char* value) {
    if (section == "keys") return bind(name, value, scan_code_named, "key", &settings->key_bindings);
    if (section == "gamepad") return bind(name, value, gamepad_button_named, "button", &settings->gamepad_bindings);
    if (!section.empty()) return "unknown section [" + section + "]";
    const SettingRow* row = setting_named(name);
    if (!row) return std::string("unknown setting '") + name + "'";
    if (set_setting(*row, value, settings)) return "";
    if (is_path(*row)) return std::string(name) + " needs " + setting_wants(*row);
    return std::string(name) + " '" + value + "' is not " + setting_wants(*row);
}

int on_setting(void* user, const char* section, const char* name, const char* value) {
    Reading* r = static_cast<Reading*>(user);
    r->line_taken = true;
    std::string wrong = apply(r->settings, section, name, value);
    if (!wrong.empty()) warn(r, wrong + "; it keeps its default");
    return 1;
}

// The file's text: false when it is missing, or not a settings file (then with the reason).
bool read_text(const std::string& path, std::string* text, std::string* reason) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) *reason = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        *reason = "not a file";
        return false;
    }
    if (info.st_size > MOST_BYTES) {
        *reason = "too big for a settings file (" + std::to_string(info.st_size) + " bytes)";
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        *reason = std::strerror(errno);
        return false;
    }
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0 && text->size() <= MOST_BYTES) text->append(chunk, n);
    std::fclose(file);
    for (char c : *text) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\n' && c != '\r' && c != '\t') {
            *reason = "not a text file";
            text->clear();
            return false;
        }
    }
    return true;
}

// "name = value" lines of the settings the game saves, for those that differ.
std::vector<std::pair<std::string, std::string>> changes(const Settings& before, const Settings& now) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const SettingRow& row : setting_rows()) {
        const std::string value = setting_text(row, now);
        if (row.saved && value != setting_text(row, before)) out.emplace_back(row.name, value);
    }
    return out;
}

// The name of a "name = value" line, or empty.
std::string name_of(const std::string& line) {
    size_t first = line.find_first_not_of(" \t");
    size_t equals = line.find('=');
    if (first == std::string::npos || equals == std::string::npos || equals < first) return "";
    size_t last = line.find_last_not_of(" \t", equals - 1);
    return last == std::string::npos || last < first ? "" : line.substr(first, last + 1 - first);
}

std::string rewritten(const std::string& text, std::vector<std::pair<std::string, std::string>> left) {
    std::string out;
    bool top = true;  // settings of ours live before the first section
    auto put_left = [&] {
        for (const auto& [name, value] : left) out += name + " = " + value + "\n";
        left.clear();
    };
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        size_t first = line.find_first_not_of(" \t");
        if (top && first != std::string::npos && line[first] == '[') {
            put_left();
            top = false;
        }
        std::string name = top ? name_of(line) : "";
        auto change = std::find_if(left.begin(), left.end(), [&](const auto& c) { return c.first == name; });
        if (!name.empty() && change != left.end()) {
            out += change->first + " = " + change->second + "\n";
            left.erase(change);
        } else {
            out += line + "\n";
        }
    }
    put_left();
    return out;
}

// Makes the folder that holds `path`, and its parent, when they are missing.
void make_folders(const std::string& path) {
    std::error_code ignored;  // a folder that cannot be made fails the write after it, which says why
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
}

}  // namespace

void parse_settings(const std::string& text, const std::string& path, Settings* settings,
                    std::vector<std::string>* warnings) {
    Reading reading;
    reading.text = &text;
    reading.path = &path;
    reading.settings = settings;
    reading.warnings = warnings;
    ini_parse_stream(next_line, &reading, on_setting, &reading);
}

void read_settings(const std::string& path, Settings* settings, std::vector<std::string>* warnings) {
    std::string text, reason;
    if (read_text(path, &text, &reason))
        parse_settings(text, path, settings, warnings);
    else if (!reason.empty())
        warnings->push_back(path + ": " + reason + "; using the default settings");
}

bool save_settings(const std::string& path, const Settings& before, const Settings& now, std::string* warning) {
    auto left = changes(before, now);
    if (left.empty()) return true;
    std::string text, unreadable;
    read_text(path, &text, &unreadable);
    if (!unreadable.empty()) {
        *warning = "cannot save the settings to " + path + ": " + unreadable;
        return false;
    }
    const std::string out = rewritten(text, left);
    make_folders(path);
    FileWriter file;
    if (file.open(path, "cannot save the settings to") && file.write(out.data(), out.size()) && file.commit())
        return true;
    *warning = file.error();
    return false;
}

}  // namespace platform
