// Level 1 loaded by the real game on the headless backend with a fixed seed, the play state at its
// program-start values, and helpers that clear the street around the rider.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "core/random.h"
#include "graphics/display.h"
#include "headless_game.h"
#include "input/keyboard.h"
#include "levels/level1/level1_state.h"

// A seed whose draw number n (counting from 1) of the game's generator gives value; the generator
// is left seeded with it.
inline uint32_t seed_with_draw(int n, int value) {
    for (uint32_t seed = 0;; seed++) {
        game_srand(seed);
        int drawn = 0;
        for (int i = 0; i < n; i++) drawn = game_rand();
        if (drawn == value) {
            game_srand(seed);
            return seed;
        }
    }
}

inline void level1_play_state_clear() {
    time_remaining = 90.0f;
    scroll_total = 0;
    level1_result = LEVEL1_PLAYING;
    pushing = jumping = jump_ticks = jump_armed = fall_ticks = blink_ticks = 0;
    for (int i = 0; i < LANE_COUNT; i++) {
        car_cruise_speed[i] = 0;
        car_hit_rider[i] = horn_played[i] = brake_played[i] = shout_state[i] = engine_started[i] = 0;
    }
    wheelchair_turned = 0;
}

class Level1Test : public ::testing::Test {
protected:
    static constexpr uint32_t SEED = 20240611;

    void SetUp() override {
        level1_play_state_clear();
        game_ = std::make_unique<HeadlessGame>(seed());
        std::memset(keyboard_state, 0, sizeof keyboard_state);
    }
    void TearDown() override { game_.reset(); }
    virtual uint32_t seed() const { return SEED; }

    static void hold(uint8_t scan_code) { keyboard_state[scan_code] = KEY_DOWN_BIT; }
    static void let_go(uint8_t scan_code) { keyboard_state[scan_code] = 0; }

    // Moves every obstacle and both cars far from the rider, cars stopped, so that only what a
    // test puts back takes part.
    static void street_clear() {
        for (Sprite& manhole : manholes) manhole.x = 5000;
        for (Sprite& hydrant : hydrants) hydrant.x = 5000;
        wheelchair.x = 5000;
        for (int i = 0; i < LANE_COUNT; i++) {
            lane_car[i]->x = 300;
            lane_car[i]->y = static_cast<float>(LANE_BOTTOM[i] - lane_car[i]->height);
            lane_car[i]->vx = 0;
            car_cruise_speed[i] = 0;
        }
    }
    // The rider up, at rest, its top edge at y: the feet band is rows y + 54 .. y + 67.
    static void rider_place(float x, float y, float vx = 0) {
        rider.x = x;
        rider.y = y;
        rider.vx = vx;
        rider.vy = 0;
    }

    static void back_buffer_clear() { surface_fill(back_buffer, 0, nullptr); }
    // Whether anything but colour 0 lies in the rectangle of the back buffer.
    static bool drawn_in(int x, int y, int width, int height) {
        int pitch = 0;
        const uint8_t* memory = surface_lock(back_buffer, &pitch);
        bool found = false;
        for (int row = y; row < y + height && !found; row++) {
            const uint16_t* pixels = reinterpret_cast<const uint16_t*>(memory + row * pitch);
            for (int column = x; column < x + width && !found; column++) found = pixels[column] != 0;
        }
        surface_unlock(back_buffer);
        return found;
    }

    std::unique_ptr<HeadlessGame> game_;
};
