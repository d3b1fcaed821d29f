// One Level 2 frame on the headless backend in the flooded middle room of the bottom storey
// (both room pictures, the plumber, barrels, water and player all drawn), beside a plain copy of
// as many pixels as that frame writes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "graphics/display.h"
#include "headless_game.h"
#include "levels/level2/level2.h"
#include "levels/level2/level2_state.h"
#include "pixel_copy.h"
#include "shell/game_frame.h"

namespace {

struct Level2Game {
    HeadlessGame game{1};
    Level2Game() {
        game.play(STATE_LEVEL2);
        level2.message_timer = 0;
        level2.room = 7;
        level2.storey = 1;
        level2.flood_storey = 1;
        plumber.place_for_room(7);
    }
    // The player kept in the water near the first barrel, so every frame does the same work.
    static void frame() {
        level2_player.sprite.x = 150;
        level2_player.sprite.y = 395;
        level2_player.health = 100;
        level2_frame();
    }
};

long sprite_pixels(const Sprite& sprite) {
    const int left = std::max(0, static_cast<int>(sprite.x));
    const int right = std::min(640, static_cast<int>(sprite.x + static_cast<double>(sprite.width)));
    const int top = std::max(0, static_cast<int>(sprite.y));
    const int bottom = std::min(480, static_cast<int>(sprite.y + static_cast<double>(sprite.height)));
    return right > left && bottom > top ? static_cast<long>(right - left) * (bottom - top) : 0;
}

// Two full-screen room pictures, then the plumber, barrels, player and water.
long frame_pixels() {
    long total = 2L * 640 * 480;
    total += sprite_pixels(plumber.sprite) + sprite_pixels(level2_player.sprite) + sprite_pixels(level2.wave);
    for (const Sprite& barrel : level2.barrels) total += sprite_pixels(barrel);
    return total;
}

void BM_Level2Frame(benchmark::State& state) {
    Level2Game game;
    Level2Game::frame();
    const long pixels = frame_pixels();
    for (auto _ : state) {
        Level2Game::frame();
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = static_cast<double>(pixels);
}
BENCHMARK(BM_Level2Frame)->Unit(benchmark::kMicrosecond);

void BM_Level2FramePixelCopy(benchmark::State& state) {
    long pixels;
    {
        Level2Game game;
        Level2Game::frame();
        pixels = frame_pixels();
    }
    run_pixel_copy(state, pixels);
}
BENCHMARK(BM_Level2FramePixelCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
