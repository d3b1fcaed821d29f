// Where the game's files are: the folder the player names, else one found without being told.
#pragma once
#include <string>
#include <vector>

namespace platform {

struct DataFolderSearch {
    std::string named;              // --assets DIR, else BRINDLEWAY_DATA; empty when neither is given
    std::string current;            // the current folder
    std::string program;            // this program's own file
    std::string data_from_program;  // the installed data folder, relative to the program's folder
    std::string marker;             // a file every complete data folder holds
};

// A named folder is taken as it is. Otherwise the current folder when it holds the marker, else the
// data folder beside the program when it does. Empty when none holds it. Every folder tried, in
// order, is kept for the start-up report (folders_looked_in).
std::string find_data_folder(const DataFolderSearch& search);
const std::vector<std::string>& folders_looked_in();

// This program's own file, as the system started it; empty when the system cannot say.
std::string program_file();

}  // namespace platform
