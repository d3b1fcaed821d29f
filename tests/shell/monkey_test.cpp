// A monkey at the keyboard and the mouse: a random input script from a fixed seed played through
// the real game, in-process, for 20,000 turns. Every key is in it, with Control + 1, 2, 3, Escape,
// Return and clicks anywhere. When the monkey quits, the game starts again, as a player would
// start it again. In the sanitizer build any memory or undefined-behaviour fault ends the run
// with the sanitizer's report.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "headless_game.h"
#include "platform/headless/input_script.h"
#include "shell/game_frame.h"

namespace {

constexpr int TURNS = 20000;

std::vector<std::string> every_key() {
    std::vector<std::string> keys = {"RETURN", "ESCAPE", "LEFT", "RIGHT", "UP", "DOWN", "SPACE", "CONTROL"};
    for (char c = 'A'; c <= 'Z'; ++c) keys.emplace_back(1, c);
    for (char c = '0'; c <= '9'; ++c) keys.emplace_back(1, c);
    for (int f = 1; f <= 10; ++f) keys.push_back("F" + std::to_string(f));
    return keys;
}

// Mostly the keys of play held for a while, now and then any key, a level jump, Escape or a click.
std::string monkey_script(uint32_t seed) {
    std::mt19937 random(seed);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
    const std::vector<std::string> keys = every_key();
    const char* play_keys[] = {"LEFT", "RIGHT", "UP", "DOWN", "SPACE", "RETURN", "C"};
    std::ostringstream script;
    for (int frame = 1; frame < TURNS;) {
        const int roll = below(100);
        if (roll < 60) {
            const char* key = play_keys[below(7)];
            script << frame << " down " << key << "\n" << frame + 1 + below(40) << " up " << key << "\n";
        } else if (roll < 82) {
            const std::string& key = keys[below(static_cast<int>(keys.size()))];
            script << frame << " down " << key << "\n" << frame + below(10) << " up " << key << "\n";
        } else if (roll < 92) {
            const int level = 1 + below(3);
            script << frame << " down CONTROL\n"
                   << frame << " down " << level << "\n"
                   << frame + 1 << " up " << level << "\n"
                   << frame + 1 << " up CONTROL\n";
        } else if (roll < 94) {
            script << frame << " down ESCAPE\n" << frame + 1 << " up ESCAPE\n";
        } else {
            script << frame << " click " << below(640) << " " << below(480) << "\n";
        }
        frame += below(16);
    }
    return script.str();
}

TEST(Monkey, TwentyThousandRandomTurnsThroughEveryPartOfTheGame) {
    const std::string text = monkey_script(20261218);
    const std::string path = ::testing::TempDir() + "monkey_script.txt";
    std::ofstream(path) << text;
    SCOPED_TRACE("the script is in " + path);
    std::vector<platform::ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(platform::parse_input_script(text, &events, &error)) << error;
    std::stable_sort(events.begin(), events.end(),
                     [](const platform::ScriptEvent& a, const platform::ScriptEvent& b) { return a.frame < b.frame; });

    std::optional<HeadlessGame> game(std::in_place, 7);
    std::set<int> states_seen;
    int starts = 1;
    size_t next = 0;
    for (int turn = 1; turn <= TURNS; ++turn) {
        for (; next < events.size() && events[next].frame <= turn; ++next) platform::apply_script_event(events[next]);
        if (!game->turn()) {
            game.reset();
            game.emplace(7 + starts++);
        }
        states_seen.insert(game_state);
    }
    game.reset();
    for (int state : {STATE_INTRO, STATE_LEVEL1, STATE_LEVEL2, STATE_LEVEL3})
        EXPECT_TRUE(states_seen.count(state)) << "never in game state " << state;
    EXPECT_GT(starts, 1) << "the monkey never quit, so the quit paths went untried";
}

}  // namespace
