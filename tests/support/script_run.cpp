#include "script_run.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

std::string key_of(const char* name) { return std::string("\"") + name + "\":"; }

}  // namespace

std::vector<std::string> run_script(const std::string& script, int frames, uint32_t seed, const std::string& options) {
    // The process id keeps runs of the same script by other test programs at the same time apart.
    const std::string trace =
        ::testing::TempDir() + script + "." + std::to_string(frames) + "." + std::to_string(getpid()) + ".trace";
    const std::string command = std::string("'") + BRINDLEWAY_GAME_BINARY + "' --headless --frames " +
                                std::to_string(frames) + " --seed " + std::to_string(seed) +
                                " --assets '" BRINDLEWAY_ASSET_DIR "' --input '" BRINDLEWAY_SOURCE_DIR +
                                "/tests/scripts/" + script + "' --trace '" + trace + "' " + options;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<std::string> lines;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::remove(trace.c_str());
    return lines;
}

double trace_number(const std::string& line, const char* name, size_t from, double missing) {
    const std::string key = key_of(name);
    const size_t at = line.find(key, from);
    if (at == std::string::npos) return missing;
    return std::strtod(line.c_str() + at + key.size(), nullptr);
}

bool trace_has(const std::string& line, const char* name) { return line.find(key_of(name)) != std::string::npos; }

std::string trace_string(const std::string& line, const char* name) {
    const std::string key = key_of(name) + "\"";
    const size_t at = line.find(key);
    if (at == std::string::npos) return "";
    const size_t end = line.find('"', at + key.size());
    return line.substr(at + key.size(), end - at - key.size());
}

std::vector<int> trace_numbers(const std::string& line, const char* name) {
    std::vector<int> values;
    const std::string key = key_of(name) + "[";
    const size_t at = line.find(key);
    if (at == std::string::npos) return values;
    const char* p = line.c_str() + at + key.size();
    while (*p && *p != ']') {
        char* end = nullptr;
        values.push_back(static_cast<int>(std::strtol(p, &end, 10)));
        if (end == p) break;
        p = *end == ',' ? end + 1 : end;
    }
    return values;
}
