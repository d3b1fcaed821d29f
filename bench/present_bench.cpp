// The present path's work on one 640 x 480 frame beside a memcpy of the frame's 16-bit pixels: the
// compare that finds an unchanged frame, the widening one to one and scaled into the default window
// (twice the size), and the whole path for changed frames (compare, keep, redraw what changed).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/services/frame_convert.h"
#include "platform/services/shown_frame.h"

namespace {

constexpr int FRAME_WIDTH = 640, FRAME_HEIGHT = 480;
constexpr int WINDOW_WIDTH = FRAME_WIDTH * 2, WINDOW_HEIGHT = FRAME_HEIGHT * 2;

// A frame with every 16-bit value somewhere in it; `shift` gives another frame differing everywhere.
std::vector<uint16_t> test_frame(unsigned shift = 0) {
    std::vector<uint16_t> frame(static_cast<size_t>(FRAME_WIDTH) * FRAME_HEIGHT);
    for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint16_t>(i * 40503u + shift);
    return frame;
}

void BM_PresentFrameMemcpy(benchmark::State& state) {
    const std::vector<uint16_t> frame = test_frame();
    std::vector<uint16_t> copy(frame.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), frame.data(), frame.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PresentFrameMemcpy)->Unit(benchmark::kMicrosecond);

// What a still screen costs each turn: the frame found the same as the one on screen.
void BM_PresentUnchangedCompare(benchmark::State& state) {
    const std::vector<uint16_t> frame = test_frame();
    platform::ShownFrame shown;
    shown.replace(frame.data(), FRAME_WIDTH * 2, FRAME_WIDTH, FRAME_HEIGHT, 16);
    for (auto _ : state) {
        benchmark::DoNotOptimize(shown.replace(frame.data(), FRAME_WIDTH * 2, FRAME_WIDTH, FRAME_HEIGHT, 16).count);
    }
}
BENCHMARK(BM_PresentUnchangedCompare)->Unit(benchmark::kMicrosecond);

void BM_PresentWiden(benchmark::State& state) {
    const std::vector<uint16_t> frame = test_frame();
    std::vector<uint32_t> window(frame.size());
    for (auto _ : state) {
        platform::widen_frame(frame.data(), FRAME_WIDTH * 2, FRAME_WIDTH, FRAME_HEIGHT, 16, window.data(),
                              FRAME_WIDTH * 4);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PresentWiden)->Unit(benchmark::kMicrosecond);

void BM_PresentScaledWiden(benchmark::State& state) {
    const std::vector<uint16_t> frame = test_frame();
    platform::ScaledWidener widener(FRAME_WIDTH, FRAME_HEIGHT, WINDOW_WIDTH, WINDOW_HEIGHT, false);
    std::vector<uint32_t> window(static_cast<size_t>(WINDOW_WIDTH) * WINDOW_HEIGHT);
    for (auto _ : state) {
        widener.draw(frame.data(), FRAME_WIDTH * 2, 16, window.data(), WINDOW_WIDTH * 4);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PresentScaledWiden)->Unit(benchmark::kMicrosecond);

// Two frames shown in turn into the default window, as the window's present does for each: compared
// with the one on screen, kept, and only what changed redrawn.
void present_in_turn(benchmark::State& state, const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
    platform::ShownFrame shown;
    platform::ScaledWidener widener(FRAME_WIDTH, FRAME_HEIGHT, WINDOW_WIDTH, WINDOW_HEIGHT, false);
    std::vector<uint32_t> window(static_cast<size_t>(WINDOW_WIDTH) * WINDOW_HEIGHT);
    shown.replace(a.data(), FRAME_WIDTH * 2, FRAME_WIDTH, FRAME_HEIGHT, 16);
    bool second = true;
    for (auto _ : state) {
        const std::vector<uint16_t>& frame = second ? b : a;
        const platform::FrameChanges& changes =
            shown.replace(frame.data(), FRAME_WIDTH * 2, FRAME_WIDTH, FRAME_HEIGHT, 16);
        for (int i = 0; i < changes.count; ++i)
            widener.draw_part(frame.data(), FRAME_WIDTH * 2, 16, changes.bands[i], window.data(), WINDOW_WIDTH * 4);
        benchmark::ClobberMemory();
        second = !second;
    }
}

void BM_PresentChangedEverywhere(benchmark::State& state) { present_in_turn(state, test_frame(), test_frame(1)); }
BENCHMARK(BM_PresentChangedEverywhere)->Unit(benchmark::kMicrosecond);

// A level's turn: a 32 x 48 figure one step further on and a 64 x 16 counter, the rest still.
void BM_PresentChangedFigureAndCounter(benchmark::State& state) {
    const std::vector<uint16_t> a = test_frame();
    std::vector<uint16_t> b = a;
    const auto change = [&b](int left, int top, int width, int height) {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x) b[static_cast<size_t>(y) * FRAME_WIDTH + x] ^= 0x5555;
    };
    change(300, 380, 36, 48);
    change(560, 8, 64, 16);
    present_in_turn(state, a, b);
}
BENCHMARK(BM_PresentChangedFigureAndCounter)->Unit(benchmark::kMicrosecond);

}  // namespace
