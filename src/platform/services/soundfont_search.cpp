/*
 * Turns the XDG data path into an ordered list of folders, then gathers SoundFont files from them
 * in two passes. The first pass probes every folder for the default names, and the second lists
 * each folder's remaining files. The joined list is then reduced to one entry per real file,
 * keeping the earliest, so the order of the passes decides which path a caller sees first.
 */
#include "platform/services/soundfont_search.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string_view>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* DEFAULT_DATA_DIRS = "/usr/local/share:/usr/share";
constexpr const char* KINDS[] = {"sf2", "sf3"};

bool is_soundfont_name(const fs::path& file) {
    std::string extension = file.extension().string();
    // Lowercasing lets "Piano.SF2" match. The lambda takes unsigned char because std::tolower is
    // undefined for negative values other than EOF.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return extension == ".sf2" || extension == ".sf3";
}

bool is_file(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The folder's SoundFont files other than its default-GM ones, by name.
std::vector<fs::path> other_soundfonts(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code error;
    // A folder that is missing or unreadable sets error and ends the loop at once, giving an empty
    // list instead of an exception. An error midway keeps what was found so far.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& file = entry->path();
        if (file.stem() != "default-GM" && is_soundfont_name(file) && is_file(file)) found.push_back(file);
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

std::vector<std::string> soundfont_folders(const char* xdg_data_dirs) {
    std::string_view dirs = xdg_data_dirs && *xdg_data_dirs ? xdg_data_dirs : DEFAULT_DATA_DIRS;
    std::vector<std::string> folders;
    while (!dirs.empty()) {
        size_t colon = dirs.find(':');
        std::string_view dir = dirs.substr(0, colon);
        // With no colon left the rest becomes empty and the loop ends. "/a::/b" yields "/a", ""
        // and "/b", and the empty one is skipped below.
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
        if (dir.empty() || dir.front() != '/') continue;  // relative entries are ignored, as XDG says
        fs::path base = fs::path(dir) / "sounds";
        for (const char* kind : KINDS) folders.push_back((base / kind).string());
    }
    return folders;
}

std::vector<std::string> find_soundfonts(const char* xdg_data_dirs) {
    std::vector<fs::path> found;
    std::vector<std::string> folders = soundfont_folders(xdg_data_dirs);
    for (const std::string& folder : folders)
        for (const char* kind : KINDS) {
            fs::path file = fs::path(folder) / (std::string("default-GM.") + kind);
            if (is_file(file)) found.push_back(file);
        }
    for (const std::string& folder : folders)
        for (fs::path& file : other_soundfonts(folder)) found.push_back(std::move(file));

    std::vector<std::string> soundfonts;
    std::set<fs::path> seen;
    for (const fs::path& file : found) {
        std::error_code error;
        fs::path real = fs::canonical(file, error);
        // The resolved path serves only as the key for spotting duplicates, while the caller gets
        // the path as found. If resolving fails, the unresolved path is the key.
        if (seen.insert(error ? file : real).second) soundfonts.push_back(file.string());
    }
    return soundfonts;
}

}  // namespace platform
