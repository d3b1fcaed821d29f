// The committed Level 2 script played through the real program, headless, judged by its trace.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "walkthrough.h"

namespace {

struct TraceLine : WalkthroughLine {
    int room = -1, flood_storey = -1, exit_countdown = -1, health = -1;
    double player_y = 0;
};

// Level 2's fields are in the trace while game_state is 2.
std::vector<TraceLine> run_walkthrough(int frames) {
    return play_walkthrough<TraceLine>("level2_walkthrough.txt", frames, 1,
                                       {{"flood_storey", &TraceLine::flood_storey},
                                        {"room", &TraceLine::room},
                                        {"exit_countdown", &TraceLine::exit_countdown},
                                        {"player.health", &TraceLine::health},
                                        {"player.y", &TraceLine::player_y}});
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
