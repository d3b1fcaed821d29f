// Level 2 loaded by the real game on the headless backend, shown as the running level, with
// helpers that run its frame and place the player.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "graphics/display.h"
#include "headless_game.h"
#include "levels/level2/level2.h"
#include "levels/level2/level2_state.h"
#include "shell/game_frame.h"

class Level2Test : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<HeadlessGame>(1);
        KeyReader::space_count = 0;
        KeyReader::c_count = 0;
        enter_game_state(STATE_LEVEL2);
        overlay_screen = OVERLAY_NONE;
        state_started = 1;
    }
    void TearDown() override { game_.reset(); }

    // One frame of the level, after the shell's clear of the back buffer.
    static bool frame() {
        surface_fill(back_buffer, 0, nullptr);
        level2_frame();
        return game_state == STATE_LEVEL2;
    }
    static void frames(int n) {
        for (int i = 0; i < n; i++) frame();
    }
    // The player at rest at (x, y) in a room of the given storey, the plumber gone.
    static void player_place(int room, float x, float y) {
        level2.room = room;
        level2.storey = 3 - room / 3;
        plumber.place_for_room(-1);
        Sprite& player = level2_player.sprite;
        player.x = x;
        player.y = y;
        player.vx = 0;
        player.vy = 0;
    }

    // Whether anything but colour 0 lies in the rectangle of the back buffer, clipped to it.
    static bool drawn_in(int x, int y, int width, int height) {
        int pitch = 0;
        const uint8_t* memory = surface_lock(back_buffer, &pitch);
        bool found = false;
        for (int row = std::max(y, 0); row < std::min(y + height, 480) && !found; row++) {
            const uint16_t* pixels = reinterpret_cast<const uint16_t*>(memory + row * pitch);
            for (int column = std::max(x, 0); column < std::min(x + width, 640) && !found; column++)
                found = pixels[column] != 0;
        }
        surface_unlock(back_buffer);
        return found;
    }

    std::unique_ptr<HeadlessGame> game_;
};
