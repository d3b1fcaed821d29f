/*
 * Finds the data folder by testing candidates for a marker file, and keeps the list of those tried
 * until the next search clears it.
 */
#include "platform/services/data_folder.h"

#include <filesystem>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> looked_in;

// Notes the folder before testing it, so failed candidates are listed too; a file system error
// counts as not found.
bool holds(const std::string& folder, const std::string& marker) {
    looked_in.push_back(folder);
    std::error_code error;
    return fs::is_regular_file(fs::path(folder) / marker, error);
}

}  // namespace

std::string find_data_folder(const DataFolderSearch& search) {
    looked_in.clear();
    if (!search.named.empty()) {
        looked_in.push_back(search.named);
        return search.named;
    }
    if (holds(search.current, search.marker)) return search.current;
    if (search.program.empty()) return {};
    const fs::path installed = (fs::path(search.program).parent_path() / search.data_from_program).lexically_normal();
    std::string folder = installed.string();
    // Normalising can leave a final slash: "/opt/game/bin/.." becomes "/opt/game/". The size test
    // spares the root folder.
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return holds(folder, search.marker) ? folder : std::string();
}

const std::vector<std::string>& folders_looked_in() { return looked_in; }

std::string program_file() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
}

}  // namespace platform
