// One Level 1 frame in the middle of the street (all 40 houses and lawns drawn, the clipper
// discarding those off screen) on the headless backend, beside a plain copy of as many pixels as
// that frame writes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "graphics/display.h"
#include "headless_game.h"
#include "levels/level1/level1.h"
#include "levels/level1/level1_state.h"
#include "pixel_copy.h"
#include "shell/game_frame.h"

namespace {

constexpr float MID_STREET = 3000;

// The real game, loaded from the generated assets with a fixed seed, in Level 1 mid-street.
struct Level1Game {
    HeadlessGame game{20240611};
    Level1Game() {
        game.play(STATE_LEVEL1);
        rider.x = MID_STREET + 320;
        street_scroll();
        // The cars enter and the street tiles leapfrog into view.
        for (int frame = 0; frame < 10; frame++) level1_frame();
    }
};

// Pixels of the screen a draw of the sprite at the given size covers.
long visible_pixels(const Sprite& sprite, int width, int height) {
    const int left = std::max(0, static_cast<int>(sprite.x));
    const int right = std::min(640, static_cast<int>(sprite.x + static_cast<double>(width)));
    const int top = std::max(0, static_cast<int>(sprite.y));
    const int bottom = std::min(480, static_cast<int>(sprite.y + static_cast<double>(height)));
    return right > left && bottom > top ? static_cast<long>(right - left) * (bottom - top) : 0;
}

long visible_pixels(const Sprite& sprite) { return visible_pixels(sprite, sprite.width, sprite.height); }

// What the frame draws: tiles, lawns and buildings, manholes, cars, rider, hydrants, wheelchair.
long frame_pixels() {
    long total = 0;
    for (const Sprite& tile : street_tiles) total += visible_pixels(tile);
    for (int i = 0; i < HOUSE_COUNT; i++) {
        total += visible_pixels(house_lawns[i], static_cast<int>(houses[i].width * 1.3), 60);
        total += visible_pixels(houses[i]);
    }
    total += visible_pixels(restaurant_lawn, 295, 60) + visible_pixels(apartment_lawn, 213, 60);
    total += visible_pixels(restaurant) + visible_pixels(apartment);
    for (const Sprite& manhole : manholes) total += visible_pixels(manhole);
    for (const Sprite* car : lane_car) total += visible_pixels(*car);
    total += visible_pixels(rider);
    for (const Sprite& hydrant : hydrants) total += visible_pixels(hydrant);
    if (wheelchair.x <= 640) total += visible_pixels(wheelchair);
    return total;
}

void BM_Level1Frame(benchmark::State& state) {
    Level1Game game;
    const long pixels = frame_pixels();
    for (auto _ : state) {
        time_remaining = 90;
        level1_frame();
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = static_cast<double>(pixels);
    state.counters["houses_drawn"] = HOUSE_COUNT;
}
BENCHMARK(BM_Level1Frame)->Unit(benchmark::kMicrosecond);

void BM_Level1FramePixelCopy(benchmark::State& state) {
    long pixels;
    {
        Level1Game game;
        pixels = frame_pixels();
    }
    run_pixel_copy(state, pixels);
}
BENCHMARK(BM_Level1FramePixelCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
