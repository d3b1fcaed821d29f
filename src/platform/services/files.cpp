/*
 * Walks a game name one folder at a time to find the real path, opens files through it and tallies
 * what could and could not be read. Opens for reading land in opened or missing, and
 * report_unreadable moves one across when its content turns out to be bad. Paths named by the user
 * skip both the name matching and the tally: read_user_file checks kind and size itself and gives
 * its failure as text.
 */
#include "platform/services/files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform {
namespace {

bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// The entry of dir whose name matches part ignoring case, or part itself when none does.
std::string match_entry(const std::string& dir, const std::string& part) {
    std::string exact = dir.empty() ? part : dir + "/" + part;
    // An exact match wins without listing the folder. Only the name goes back, since resolve_path
    // does the joining.
    if (exists(exact)) return part;
    DIR* listing = opendir(dir.empty() ? "." : dir.c_str());
    if (!listing) return part;
    // Several names may differ only in case: take the first in byte order, so the choice is stable.
    std::string found;
    while (dirent* entry = readdir(listing))
        if (strcasecmp(entry->d_name, part.c_str()) == 0 && (found.empty() || found > entry->d_name))
            found = entry->d_name;
    // Nothing matched, so the name stays as given; a file about to be created keeps the spelling
    // the game used.
    if (found.empty()) found = part;
    closedir(listing);
    return found;
}

int opened = 0;
std::string missing;

void note_missing(const char* game_name) {
    if (!missing.empty()) missing += ", ";
    missing += game_name;
}

}  // namespace

std::string resolve_path(const char* game_name) {
    std::string dir;
    bool absolute = game_name[0] == '/' || game_name[0] == '\\';
    if (absolute) dir = "/";
    const char* p = game_name;
    while (*p) {
        while (*p == '/' || *p == '\\') ++p;
        const char* end = p;
        while (*end && *end != '/' && *end != '\\') ++end;
        // Only trailing separators were left, so "maps/" ends here as "maps".
        if (end == p) break;
        std::string part(p, end);
        std::string name = match_entry(dir, part);
        // The root already ends in a slash: "/" and "data" make "/data", not "//data".
        dir = dir.empty() ? name : (dir == "/" ? "/" + name : dir + "/" + name);
        p = end;
    }
    return dir;
}

std::FILE* open_file(const char* game_name, const char* mode) {
    if (!game_name || !*game_name) return nullptr;
    std::FILE* file = std::fopen(resolve_path(game_name).c_str(), mode);
    // "r+" counts as reading too; a failed open for writing or appending is not noted as missing.
    bool reading = mode[0] == 'r';
    if (reading && file) ++opened;
    if (reading && !file) note_missing(game_name);
    return file;
}

void report_unreadable(const char* game_name) {
    if (opened > 0) --opened;
    note_missing(game_name);
}

int files_opened() { return opened; }
const std::string& files_missing() { return missing; }

void clear_file_report() {
    opened = 0;
    missing.clear();
}

bool read_whole_file(const char* game_name, std::string* bytes) {
    std::FILE* file = open_file(game_name, "rb");
    if (!file) return false;
    bytes->clear();
    char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes->append(chunk, n);
    bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

const char* not_a_file(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    switch (fs::status(path, error).type()) {
        case fs::file_type::regular: return nullptr;
        case fs::file_type::not_found: return "does not exist";
        case fs::file_type::directory: return "is a folder";
        case fs::file_type::block:
        case fs::file_type::character: return "is a device";
        case fs::file_type::fifo: return "is a pipe";
        default: return error ? "cannot be looked at" : "is not a regular file";
    }
}

bool read_user_file(const std::string& path, size_t limit, std::string* bytes, std::string* why) {
    // Checked before opening, as fopen on a pipe would wait for a writer.
    if (const char* problem = not_a_file(path)) {
        *why = path + " " + problem;
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        *why = path + " cannot be read (" + std::strerror(errno) + ")";
        return false;
    }
    bytes->clear();
    char chunk[65536];
    // The loop may pass the limit by up to one chunk, which shows that a file is too large without
    // reading all of it. With a limit of 1048576, sixteen full chunks still allow one more read,
    // and a single further byte refuses the file.
    size_t n;
    while (bytes->size() <= limit && (n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes->append(chunk, n);
    bool failed = std::ferror(file);
    std::fclose(file);
    if (failed) *why = path + " cannot be read (" + std::strerror(errno) + ")";
    if (bytes->size() > limit) *why = path + " is larger than " + std::to_string(limit >> 20) + " MB";
    return !failed && bytes->size() <= limit;
}

}  // namespace platform
