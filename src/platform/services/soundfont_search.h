// Where the music's General MIDI SoundFont is looked for when none is named: sounds/sf2/ and
// sounds/sf3/ of each data folder of $XDG_DATA_DIRS (by default /usr/local/share and /usr/share),
// as Debian's SoundFont packages install them.
#pragma once
#include <string>
#include <vector>

namespace platform {

// The data folders' SoundFont folders, in the order they are searched.
std::vector<std::string> soundfont_folders(const char* xdg_data_dirs);

// The SoundFont files found in those folders, best first: every folder's default-GM.sf2 and
// default-GM.sf3 (the system's chosen one) before any other .sf2 or .sf3 file, those by name. A
// file reached twice (through a link) is listed once.
std::vector<std::string> find_soundfonts(const char* xdg_data_dirs);

}  // namespace platform
