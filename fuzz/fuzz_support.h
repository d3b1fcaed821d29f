// What the fuzz targets share: the input as a file the game's loaders can open, the headless
// backend with its virtual clock, and a check that stops the run when an invariant breaks.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Writes the input over this process's scratch file and returns the file's path.
const std::string& scratch_file(const uint8_t* data, size_t size);

// The headless backend, a 640 x 480 display of 16 bits and the sound table, opened once per process.
void open_game_once();

// Aborts, naming the broken invariant, so the fuzzer keeps the input.
void require(bool holds, const char* invariant);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
