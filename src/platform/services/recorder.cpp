#include "platform/services/recorder.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

std::FILE* file = nullptr;
int next_turn = 1;

}  // namespace

bool recorder_open(const std::string& path, const std::string& header, std::string* error) {
    recorder_close();
    file = std::fopen(path.c_str(), "w");
    if (!file) {
        *error = "cannot write the recording " + path + ": " + std::strerror(errno);
        return false;
    }
    std::fputs(header.c_str(), file);
    next_turn = 1;
    return true;
}

void recorder_close() {
    if (file) std::fclose(file);
    file = nullptr;
}

void recorder_turn_done(int turn) { next_turn = turn + 1; }

void record_key(const char* name, bool down) {
    if (file) std::fprintf(file, "%d %s %s\n", next_turn, down ? "down" : "up", name);
}

void record_click(int x, int y) {
    if (file) std::fprintf(file, "%d click %d %d\n", next_turn, x, y);
}

bool recorded_seed(const std::string& path, uint32_t* seed) {
    std::FILE* in = std::fopen(path.c_str(), "r");
    if (!in) return false;
    char line[256];
    bool found = false;
    for (int n = 0; n < 5 && !found && std::fgets(line, sizeof line, in) && line[0] == '#'; ++n) {
        const char* at = std::strstr(line, " seed ");
        if (!at) continue;
        char* end = nullptr;
        unsigned long value = std::strtoul(at + 6, &end, 10);
        found = end != at + 6 && value <= 0xFFFFFFFFul;
        if (found) *seed = static_cast<uint32_t>(value);
    }
    std::fclose(in);
    return found;
}

}  // namespace platform
