/*
 * Counts presented pictures and their bytes in file-wide totals, and writes them out with the
 * elapsed time when the next turn starts. A turn's line therefore appears only once another turn
 * begins.
 */
#include "platform/services/turn_log.h"
#include "platform/services/log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace platform {
namespace {

FILE* log_file = nullptr;
bool looked = false;
// Zero means no turn has started yet, so the first call writes no line.
uint64_t turn_start_us = 0;
int turn_presents = 0;
long turn_bytes = 0;

uint64_t now_us() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000000u + static_cast<uint64_t>(now.tv_nsec) / 1000u;
}

// The file named by the variable, line-buffered so a reader sees each turn as it ends; null without one.
FILE* open_log() {
    looked = true;
    const char* path = std::getenv("BRINDLEWAY_TURN_LOG");
    if (!path || !*path) return nullptr;
    FILE* file = std::fopen(path, "w");
    if (!file) {
        log_warning("cannot write the turn log %s", path);
        return nullptr;
    }
    setvbuf(file, nullptr, _IOLBF, 256);
    return file;
}

}  // namespace

void turn_log_start_turn() {
    // The environment is looked up once, even if that yields no file; later calls then return
    // early.
    if (!looked) log_file = open_log();
    if (!log_file) return;
    const uint64_t now = now_us();
    if (turn_start_us != 0)
        std::fprintf(log_file, "%llu %d %ld\n", static_cast<unsigned long long>(now - turn_start_us), turn_presents,
                     turn_bytes);
    // The same reading ends one turn and starts the next, so no time is lost between lines.
    turn_start_us = now;
    turn_presents = 0;
    turn_bytes = 0;
}

void turn_log_window_presented(long bytes) {
    ++turn_presents;
    turn_bytes += bytes;
}

}  // namespace platform
