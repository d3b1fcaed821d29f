// Plays a committed input script through the real program, headless, and reads its trace.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The trace of `frames` frames of tests/scripts/<script> with the given seed, one JSON line a frame.
// Fails the calling test when the program does not exit with 0. `options` go on the command line too.
std::vector<std::string> run_script(const std::string& script, int frames, uint32_t seed,
                                    const std::string& options = "");

// A number member ("name": value) of a trace line, looked for from `from`; `missing` when absent.
double trace_number(const std::string& line, const char* name, size_t from = 0, double missing = -1e9);
bool trace_has(const std::string& line, const char* name);
// A string member, without unescaping; empty when absent.
std::string trace_string(const std::string& line, const char* name);
// An array of whole numbers; empty when absent.
std::vector<int> trace_numbers(const std::string& line, const char* name);
