/*
 * Runs the game binary as a child process through the shell, then parses the trace file it wrote
 * and deletes it.
 */
#include "script_run.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>

std::vector<TraceFrame> run_script(const std::string& script, int frames, uint32_t seed, const std::string& options) {
    // The process id keeps runs of the same script by other test programs at the same time apart.
    const std::string trace =
        ::testing::TempDir() + script + "." + std::to_string(frames) + "." + std::to_string(getpid()) + ".trace";
    // Paths are quoted for the shell, but options is not, so it can carry several arguments.
    const std::string command = std::string("'") + BRINDLEWAY_GAME_BINARY + "' --headless --frames " +
                                std::to_string(frames) + " --seed " + std::to_string(seed) +
                                " --assets '" BRINDLEWAY_ASSET_DIR "' --input '" BRINDLEWAY_SOURCE_DIR +
                                "/tests/scripts/" + script + "' --trace '" + trace + "' " + options;
    // A failed expectation does not return, so the trace is still read and removed.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<TraceFrame> lines = trace_read(trace);
    std::remove(trace.c_str());
    return lines;
}
