/*
 * Writes the list of files first and the stamp after it, and reports success only when both have
 * been flushed.
 */
#include "build_stamp.h"

#include <fstream>

namespace {

// Spaces, '#' and '$' would end or change a name in a make-style list.
std::string escaped(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

}  // namespace

bool write_build_stamp(const std::filesystem::path& stamp, const std::vector<std::filesystem::path>& files,
                       std::string* error) {
    std::ofstream list(stamp.string() + ".d");
    list << escaped(stamp.string()) << ":";
    for (const std::filesystem::path& file : files) list << " \\\n  " << escaped(file.string());
    list << "\n";
    std::ofstream mark(stamp);
    mark << files.size() << " files\n";
    // The streams buffer their output, so a full disk may show only at the flush.
    if (list.flush() && mark.flush()) return true;
    *error = "cannot write " + stamp.string();
    return false;
}
