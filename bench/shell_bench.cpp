// A menu frame (picture, four words, highlight, flip) on the headless backend, beside a plain copy
// of the same screen of pixels.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "graphics/display.h"
#include "platform/backend.h"
#include "shell/game_state.h"
#include "shell/main_loop.h"
#include "shell/start_options.h"

namespace {

struct MenuGame {
    MenuGame() {
        if (chdir(BRINDLEWAY_ASSET_DIR) != 0) return;
        platform::Options options;
        options.headless = true;
        std::string error;
        platform::backend_open(options, &error);
        start_seed_fixed = true;
        game_init();
    }
    ~MenuGame() {
        game_shutdown();
        platform::backend_close();
    }
};

void BM_MenuFrame(benchmark::State& state) {
    MenuGame game;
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
