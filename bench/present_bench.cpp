// The present path's conversions of one 640 x 480 frame into the window's 32-bit pixels, one to one
// and scaled into the default window (twice the size), beside a memcpy of the frame's 16-bit pixels.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/services/frame_convert.h"

namespace {

constexpr int FRAME_WIDTH = 640, FRAME_HEIGHT = 480;

// A frame with every 16-bit value somewhere in it, so no table entry stays in cache for free.
std::vector<uint16_t> test_frame() {
    std::vector<uint16_t> frame(static_cast<size_t>(FRAME_WIDTH) * FRAME_HEIGHT);
    for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint16_t>(i * 40503u);
    return frame;
}

void BM_PresentWiden(benchmark::State& state) {
    const std::vector<uint16_t> frame = test_frame();
    const platform::Widening widening(16);
    std::vector<uint32_t> window(frame.size());
    for (auto _ : state) {
        platform::widen_frame(frame.data(), FRAME_WIDTH * 2, FRAME_WIDTH, FRAME_HEIGHT, widening, window.data(),
                              FRAME_WIDTH * 4);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PresentWiden)->Unit(benchmark::kMicrosecond);

void BM_PresentScaledWiden(benchmark::State& state) {
    const int window_width = FRAME_WIDTH * 2, window_height = FRAME_HEIGHT * 2;
    const std::vector<uint16_t> frame = test_frame();
    const platform::Widening widening(16);
    const platform::ScaledWidener widener(FRAME_WIDTH, FRAME_HEIGHT, window_width, window_height, false);
    std::vector<uint32_t> window(static_cast<size_t>(window_width) * window_height);
    for (auto _ : state) {
        widener.draw(frame.data(), FRAME_WIDTH * 2, widening, window.data(), window_width * 4);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PresentScaledWiden)->Unit(benchmark::kMicrosecond);

void BM_PresentFrameMemcpy(benchmark::State& state) {
    const std::vector<uint16_t> frame = test_frame();
    std::vector<uint16_t> copy(frame.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), frame.data(), frame.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PresentFrameMemcpy)->Unit(benchmark::kMicrosecond);

}  // namespace
