// A menu frame (picture, four words, highlight, flip) on the headless backend, beside a plain copy
// of the same screen of pixels.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "graphics/display.h"
#include "headless_game.h"
#include "shell/game_frame.h"

namespace {

void BM_MenuFrame(benchmark::State& state) {
    HeadlessGame game;  // on the menu, as the program starts
    for (auto _ : state) game_frame();
}
BENCHMARK(BM_MenuFrame);

void BM_CopyOfAScreen(benchmark::State& state) {
    std::vector<uint16_t> from(640 * 480, 0x1234), to(640 * 480);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * 2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyOfAScreen);

}  // namespace
