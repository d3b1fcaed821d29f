// The build's record of a finished asset folder: a stamp written last, and beside it (STAMP.d) a
// make-style list of every file the stamp stands for, so the build makes the folder again as soon as
// one of them is gone.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

bool write_build_stamp(const std::filesystem::path& stamp, const std::vector<std::filesystem::path>& files,
                       std::string* error);
