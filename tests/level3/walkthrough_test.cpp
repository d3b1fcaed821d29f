// The committed walkthrough played through the real program, headless, judged by its trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "walkthrough.h"

namespace {

constexpr int FRAMES = 3600;

struct TraceLine : WalkthroughLine {
    int room = -1, health = 0, stage = 0, food = 0, timer = 0, hurt_flash = 0;
    std::string dialogue;
    std::vector<int> robot_health;
};

std::vector<TraceLine> run_walkthrough() {
    return play_walkthrough<TraceLine>("level3_walkthrough.txt", FRAMES, 7,
                                       {{"l3_current_room", &TraceLine::room},
                                        {"l3_health", &TraceLine::health},
                                        {"l3_quest_stage", &TraceLine::stage},
                                        {"l3_food_delivered", &TraceLine::food},
                                        {"l3_dialogue_timer", &TraceLine::timer},
                                        {"l3_hurt_flash", &TraceLine::hurt_flash},
                                        {"l3_dialogue_text", &TraceLine::dialogue},
                                        {"l3_robot_health", &TraceLine::robot_health}});
}

TEST(Level3Walkthrough, PlaysThroughTheQuestToTheWinScreen) {
    const std::vector<TraceLine> trace = run_walkthrough();
    ASSERT_EQ(trace.size(), static_cast<size_t>(FRAMES));
    size_t won = 0;
    while (won < trace.size() && trace[won].game_state != 4) won++;
    ASSERT_LT(won, trace.size()) << "the win screen was never reached";
    ASSERT_GT(won, 0u);
    for (size_t i = won; i < trace.size(); i++) ASSERT_EQ(trace[i].game_state, 4) << "frame " << trace[i].frame;

    // Up to the win the game is in Level 3, and the quest only ever moves on.
    size_t first = 0;
    while (!trace[first].in_level) first++;
    int stage = 0;
    std::vector<int> stage_first_frame(3, 0);
    for (size_t i = first; i < won; i++) {
        ASSERT_EQ(trace[i].game_state, 3) << "frame " << trace[i].frame;
        ASSERT_GE(trace[i].stage, stage) << "frame " << trace[i].frame;
        if (trace[i].stage > stage) stage_first_frame[trace[i].stage] = trace[i].frame;
        stage = trace[i].stage;
        // A clean run: no robot ever touches the player, so he keeps full health and never dies.
        ASSERT_EQ(trace[i].hurt_flash, -1) << "touched on frame " << trace[i].frame;
        ASSERT_EQ(trace[i].health, 100) << "frame " << trace[i].frame;
        ASSERT_NE(trace[i].dialogue, "You Have Died.") << "frame " << trace[i].frame;
    }
    EXPECT_EQ(stage, 2);
    EXPECT_LT(stage_first_frame[1], stage_first_frame[2]);

    // The last frame of play: every robot destroyed, the food delivered, her line on its last frame.
    const TraceLine& last = trace[won - 1];
    EXPECT_EQ(last.room, 10);
    EXPECT_EQ(last.food, 1);
    EXPECT_EQ(last.dialogue, "You brought my food!");
    EXPECT_EQ(last.timer, 1);
    EXPECT_EQ(last.robot_health, std::vector<int>(11, 0));
    size_t delivered = won;
    while (delivered > 0 && trace[delivered - 1].food == 1) delivered--;
    EXPECT_EQ(won - delivered, 149u) << "the win comes 149 frames after the line was set";
}

}  // namespace
