// Game file names as the original platform read them: '\' and '/' both separate folders,
// repeated separators collapse, and letter case is ignored where nothing matches exactly.
#pragma once
#include <cstdio>
#include <string>

namespace platform {

// The path on this machine the game's name resolves to (the cleaned name when nothing exists).
std::string resolve_path(const char* game_name);
std::FILE* open_file(const char* game_name, const char* mode);
bool read_whole_file(const char* game_name, std::string* bytes);

// Why a path named by the user cannot be read as a file ("does not exist", "is a folder",
// "is a device", ...), or nullptr when it is a regular file.
const char* not_a_file(const std::string& path);
// A regular file of at most limit bytes read whole; false with a reason that names the path.
bool read_user_file(const std::string& path, size_t limit, std::string* bytes, std::string* why);

// What the game's loaders met: files opened, and files missing or refused as broken, so start-up
// can say in one line what is wrong with the asset folder.
void report_unreadable(const char* game_name);
int files_opened();
const std::string& files_missing();  // comma-separated game names, empty when none
void clear_file_report();

}  // namespace platform
