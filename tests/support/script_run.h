// Plays a committed input script through the real program, headless, and reads its trace.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "trace_reader.h"

// The trace of `frames` frames of tests/scripts/<script> with the given seed, one object a frame.
// Fails the calling test when the program does not exit with 0. `options` go on the command line too.
std::vector<TraceFrame> run_script(const std::string& script, int frames, uint32_t seed,
                                   const std::string& options = "");
