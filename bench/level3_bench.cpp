// One Level 3 frame on the headless backend, in room 4 with its boxes drawn and stamped, its robot
// on screen, ten cookies in flight and a line of dialogue up, beside a plain copy of as many
// pixels as that frame writes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "graphics/display.h"
#include "headless_game.h"
#include "levels/level3/level3.h"
#include "levels/level3/level3_state.h"
#include "pixel_copy.h"
#include "shell/game_frame.h"

namespace {

// The real game, loaded from the generated assets, in Level 3's room 4.
struct Level3Game {
    HeadlessGame game{1};
    Level3Game() {
        game.play(STATE_LEVEL3);
        l3_current_room = 4;
        l3_enter_room();
        sprite_set_position(&l3_player, 300, 300);
    }
};

// Keeps the frame the same on every run: the robot resting in view, the cookies mid-flight
// and away from it, the line on screen.
void frame_scene() {
    l3_robot_mode[4] = ROBOT_REST;
    l3_robot_rest[4] = 1000;
    sprite_set_position(&l3_robots[4], 490, 240);
    for (int k = 0; k < L3_COOKIES; k++) {
        l3_cookies[k].finished = 1;
        l3_cookie_life[k] = 20;
        l3_cookie_dir[k] = DIR_LEFT;
        sprite_set_position(&l3_cookies[k], 200, 120 + 12 * k);
    }
    l3_dialogue_timer = 100;
    std::strcpy(l3_dialogue_text, "                           You must kill all of these robots!");
}

// Room picture, the two boxes on screen and in the mask, player, cookies and robot.
long frame_pixels() { return 640L * 480 + 4L * 64 * 64 + 25L * 64 + L3_COOKIES * 7L * 7 + 23L * 23; }

void BM_Level3Frame(benchmark::State& state) {
    Level3Game game;
    for (auto _ : state) {
        frame_scene();
        level3_frame();
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = static_cast<double>(frame_pixels());
}
BENCHMARK(BM_Level3Frame)->Unit(benchmark::kMicrosecond);

void BM_Level3FramePixelCopy(benchmark::State& state) {
    const long pixels = frame_pixels();
    run_pixel_copy(state, pixels);
}
BENCHMARK(BM_Level3FramePixelCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
