// The whole game played from the program's start to the win screen and back to the menu.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "script_run.h"

namespace {

TEST(FullGame, PlaysFromTheMenuThroughEveryLevelToTheWinScreen) {
    const std::vector<nlohmann::json> trace = run_script("full_game.txt", 8480, 20240611);
    ASSERT_EQ(trace.size(), 8480u);
    // The stages the game passes through, in the order they first appear.
    std::vector<int> stages;
    for (const nlohmann::json& frame : trace) {
        const int state = frame.at("game_state");
        if (stages.empty() || stages.back() != state) stages.push_back(state);
    }
    EXPECT_EQ(stages, (std::vector<int>{0, 1, 2, 3, 4, 0}));
    const nlohmann::json& last = trace.back();
    EXPECT_EQ(last.at("overlay_screen"), -1) << "Return on the win screen opens the menu";
    EXPECT_EQ(last.at("intro_page"), 0) << "the next game's slideshow starts from its first slide";
}

TEST(FullGame, ScriptUsesNeitherControlNorTheFreeMovementKey) {
    std::ifstream script(BRINDLEWAY_SOURCE_DIR "/tests/scripts/full_game.txt");
    for (std::string line; std::getline(script, line);) {
        const std::string event = line.substr(0, line.find('#'));
        EXPECT_EQ(event.find("CONTROL"), std::string::npos) << line;
        EXPECT_EQ(event.find(" Q"), std::string::npos) << line;
    }
}

}  // namespace
