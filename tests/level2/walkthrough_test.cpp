// The committed Level 2 script played through the real program, headless, judged by its trace.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "script_run.h"

namespace {

struct TraceLine {
    int frame = 0, game_state = -1;
    int room = -1, flood_storey = -1, exit_countdown = -1, health = -1;
    double player_y = 0;
};

std::vector<TraceLine> run_walkthrough(int frames) {
    std::vector<TraceLine> lines;
    for (const TraceFrame& frame : run_script("level2_walkthrough.txt", frames, 1)) {
        TraceLine line;
        line.frame = frame.integer("frame");
        line.game_state = frame.integer("game_state");
        if (line.game_state == 2) {
            line.room = frame.integer("room");
            line.flood_storey = frame.integer("flood_storey");
            line.exit_countdown = frame.integer("exit_countdown");
            line.health = frame.integer("player.health");
            line.player_y = frame.number("player.y");
        }
        lines.push_back(line);
    }
    return lines;
}

TEST(Level2Walkthrough, FloodsTheStoreysInOrderAndLeavesThroughTheRoofOfRoom2WithoutDying) {
    const std::vector<TraceLine> trace = run_walkthrough(3300);
    ASSERT_EQ(trace.size(), 3300u);
    size_t left = 0;
    while (left < trace.size() && !(left > 0 && trace[left - 1].game_state == 2 && trace[left].game_state == 3)) left++;
    ASSERT_LT(left, trace.size()) << "Level 2 was never left for Level 3";
    const TraceLine& last = trace[left - 1];
    EXPECT_EQ(last.room, 2);
    EXPECT_LT(last.player_y, 0) << "above the top edge";
    EXPECT_EQ(last.exit_countdown, 1) << "the 75th frame above the top ends the level";
    // The flood only grows while the level runs, one storey at a time, and reaches the top.
    int flood = 0;
    for (size_t i = 0; i < left; i++) {
        if (trace[i].game_state != 2) continue;
        ASSERT_GE(trace[i].flood_storey, flood) << "frame " << trace[i].frame;
        ASSERT_LE(trace[i].flood_storey, flood + 1) << "frame " << trace[i].frame;
        flood = trace[i].flood_storey;
    }
    EXPECT_EQ(flood, 3);
    // A clean run: health never reaches the death rule (at or below 0), so the level never
    // restarts, which is the only way health goes up again.
    int health = 100;
    for (size_t i = 0; i < left; i++) {
        if (trace[i].game_state != 2) continue;
        ASSERT_GT(trace[i].health, 0) << "the player dies at frame " << trace[i].frame;
        ASSERT_LE(trace[i].health, health) << "a restart at frame " << trace[i].frame;
        health = trace[i].health;
    }
    for (size_t i = left; i < trace.size(); i++) EXPECT_EQ(trace[i].game_state, 3) << "frame " << trace[i].frame;
}

TEST(Level2Walkthrough, ScriptNeverUsesFreeMovement) {
    std::ifstream script(BRINDLEWAY_SOURCE_DIR "/tests/scripts/level2_walkthrough.txt");
    ASSERT_TRUE(script.good());
    for (std::string line; std::getline(script, line);) {
        if (line.empty() || line[0] == '#') continue;
        EXPECT_NE(line.substr(line.size() - 2), " Q") << line;
    }
}

}  // namespace
