/*
 * Times a memcpy of the requested number of 16-bit pixels between two buffers and reports that
 * number as a counter.
 */
#include "pixel_copy.h"

#include <cstdint>
#include <cstring>
#include <vector>

void run_pixel_copy(benchmark::State& state, long pixels) {
    std::vector<uint16_t> source(pixels, 0x1234), destination(pixels);
    for (auto _ : state) {
        std::memcpy(destination.data(), source.data(), pixels * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = static_cast<double>(pixels);
}
