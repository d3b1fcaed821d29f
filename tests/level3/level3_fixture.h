// Level 3 loaded by the real game on the headless backend, running as the shell runs it, with
// helpers that hold keys, place the player and robots, and paint walls into a room's mask.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "graphics/display.h"
#include "headless_game.h"
#include "input/keyboard.h"
#include "levels/level3/level3.h"
#include "levels/level3/level3_state.h"
#include "shell/game_frame.h"

class Level3Test : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<HeadlessGame>();
        std::memset(l3_dialogue_text, 0, sizeof l3_dialogue_text);
        level3_reset();
        game_state = STATE_LEVEL3;
        overlay_screen = OVERLAY_NONE;
        state_started = 1;
    }
    void TearDown() override {
        for (const std::string& key : held_) game_->release(key.c_str());
        game_.reset();
    }

    void hold(const char* key) {
        game_->press(key);
        held_.insert(key);
    }
    void let_go(const char* key) {
        game_->release(key);
        held_.erase(key);
    }
    static void frames(int n) {
        for (int i = 0; i < n; i++) level3_frame();
    }

    // Every robot out of the way: destroyed and parked, as a cookie leaves one.
    static void robots_destroyed() {
        for (int r = 0; r < L3_ROOMS; r++) {
            l3_robot_health[r] = 0;
            l3_robots[r].finished = 0;
            sprite_set_position(&l3_robots[r], -100, -100);
        }
    }
    static void robot_place(int r, int x, int y, int health = 5) {
        sprite_set_position(&l3_robots[r], x, y);
        l3_robot_health[r] = health;
        l3_robots[r].finished = 1;
        l3_robot_mode[r] = ROBOT_CHASE;
        l3_robot_rest[r] = 0;
    }
    // Puts the player into a room at a position, the room's mask taken in as a room change does.
    static void player_at(int room, int x, int y) {
        l3_current_room = room;
        l3_enter_room();
        sprite_set_position(&l3_player, x, y);
    }
    // A room whose mask is all floor but pixel (0, 0), so that only what a test paints blocks.
    static void open_room(int room) {
        uint16_t* pixels = reinterpret_cast<uint16_t*>(l3_room_masks[room].buffer);
        for (int i = 0; i < 640 * 480; i++) pixels[i] = 0xFFFF;
        pixels[0] = 0;
    }
    // Paints wall into a room's mask, columns x0..x1 and rows y0..y1 inclusive.
    static void wall(int room, int x0, int y0, int x1, int y1) {
        uint16_t* pixels = reinterpret_cast<uint16_t*>(l3_room_masks[room].buffer);
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) pixels[y * 640 + x] = 0;
    }
    static uint16_t mask_pixel(int x, int y) {
        int pitch = 0;
        const uint8_t* memory = surface_lock(l3_mask_surface, &pitch);
        const uint16_t value = reinterpret_cast<const uint16_t*>(memory + y * pitch)[x];
        surface_unlock(l3_mask_surface);
        return value;
    }
    static int active_cookies() {
        int n = 0;
        for (const Sprite& cookie : l3_cookies) n += l3_active(cookie) ? 1 : 0;
        return n;
    }

    std::unique_ptr<HeadlessGame> game_;
    std::set<std::string> held_;
};

// Room 5 cleared down to open floor, no robot anywhere, the player standing at (300, 200): only
// what a test puts there takes part.
class OpenRoomTest : public Level3Test {
protected:
    void SetUp() override {
        Level3Test::SetUp();
        robots_destroyed();
        open_room(5);
        player_at(5, 300, 200);
    }
};
