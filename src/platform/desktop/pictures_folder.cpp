/*
 * Looks for the pictures folder in the environment, then in user-dirs.dirs, then falls back to a
 * fixed name under the home folder. pictures_dir_in splits the file's text into lines and
 * pictures_dir_of_line parses each from left to right, giving up at the first thing out of place.
 * An empty string means "none" throughout, so an unset variable and an empty one count alike.
 */
#include "platform/desktop/pictures_folder.h"

#include <cstdlib>

#include "platform/services/files.h"

namespace platform {
namespace {

constexpr size_t MOST_USER_DIRS_BYTES = size_t{64} * 1024;  // the file holds a dozen short lines

const char* BLANKS = " \t\r";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The folder one line names, or empty when the line is not a well-formed XDG_PICTURES_DIR line.
std::string pictures_dir_of_line(const std::string& line, const std::string& home) {
    static const std::string NAME = "XDG_PICTURES_DIR";
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line.compare(at, NAME.size(), NAME) != 0) return "";
    // After the name only blanks may come before the '=', so a longer name such as
    // XDG_PICTURES_DIR2 is refused here.
    at = line.find_first_not_of(" \t", at + NAME.size());
    if (at == std::string::npos || line[at] != '=') return "";
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line[at] != '"') return "";
    ++at;
    std::string dir;
    // With home "/home/a", "$HOME/Pics" starts dir as "/home/a/" and moves on to the P. A bare
    // "$HOME" lacks the slash and is refused below.
    if (line.compare(at, 6, "$HOME/") == 0) {
        if (home.empty()) return "";
        dir = home + "/";
        at += 6;
    } else if (at >= line.size() || line[at] != '/') {
        return "";
    }
    for (; at < line.size() && line[at] != '"'; ++at) {
        if (line[at] == '$' || line[at] == '`') return "";  // a shell would expand it
        // The escaped character skips the tests above, so \$ gives a plain dollar sign and \" does
        // not end the value.
        if (line[at] == '\\' && at + 1 < line.size()) ++at;
        dir += line[at];
    }
    if (at >= line.size()) return "";  // no closing quote
    // BLANKS includes the carriage return, so lines ending in CRLF still parse.
    size_t after = line.find_first_not_of(BLANKS, at + 1);
    if (after != std::string::npos && line[after] != '#') return "";
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

}  // namespace

std::string pictures_dir_in(const std::string& user_dirs, const std::string& home) {
    std::string found;
    size_t start = 0;
    while (start < user_dirs.size()) {
        size_t end = user_dirs.find('\n', start);
        if (end == std::string::npos) end = user_dirs.size();
        std::string dir = pictures_dir_of_line(user_dirs.substr(start, end - start), home);
        // A bad line after a good one leaves the earlier answer standing.
        if (!dir.empty()) found = dir;
        start = end + 1;
    }
    return found;
}

std::string pictures_folder() {
    std::string pictures = environment("XDG_PICTURES_DIR");
    if (!pictures.empty() && pictures[0] == '/') return pictures;
    const std::string home = environment("HOME");
    const std::string config = environment("XDG_CONFIG_HOME");
    const std::string user_dirs =
        (!config.empty() && config[0] == '/' ? config : (home.empty() ? "." : home) + "/.config") + "/user-dirs.dirs";
    std::string text, why;
    if (read_user_file(user_dirs, MOST_USER_DIRS_BYTES, &text, &why)) {
        std::string dir = pictures_dir_in(text, home);
        if (!dir.empty()) return dir;
    }
    return (home.empty() ? "." : home) + "/Pictures";
}

}  // namespace platform
