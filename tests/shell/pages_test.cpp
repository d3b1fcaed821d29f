// The shell's pages, in the real game with the generated pictures: each one shows a picture.
#include <gtest/gtest.h>

#include <set>

#include "headless_game.h"
#include "shell/game_state.h"

namespace {

// A page counts as shown when the frame holds a real picture, not a blank or a flat colour.
int distinct_colours(const HeadlessGame& game) {
    std::set<uint16_t> colours;
    for (int y = 0; y < 480; y += 4)
        for (int x = 0; x < 640; x += 4) colours.insert(game.pixel(x, y));
    return static_cast<int>(colours.size());
}

TEST(Pages, EveryPageOfTheShellShowsItsPicture) {
    HeadlessGame game;
    struct Step {
        const char* page;
        void (*go)(HeadlessGame&);
    };
    const Step steps[] = {
        {"menu", [](HeadlessGame&) {}},
        {"help0 from the menu", [](HeadlessGame& g) { g.tap("H"); }},
        {"about", [](HeadlessGame& g) { g.tap("ESCAPE"), g.turn(), g.tap("A"); }},
        {"intro 1", [](HeadlessGame& g) { g.tap("ESCAPE"), g.turn(), g.tap("S"); }},
        {"intro 2", [](HeadlessGame& g) { g.tap("RETURN"); }},
        {"intro 3", [](HeadlessGame& g) { g.tap("RETURN"); }},
        {"help1 before Level 1", [](HeadlessGame& g) { g.tap("RETURN"); }},
        {"help2 over Level 2", [](HeadlessGame& g) { g.press("CONTROL"), g.tap("2"), g.turn(), g.release("CONTROL"), g.tap("ESCAPE"), g.turn(), g.tap("H"); }},
        {"help3 before Level 3", [](HeadlessGame& g) { g.press("CONTROL"), g.tap("3"), g.turn(), g.release("CONTROL"), g.tap("ESCAPE"), g.turn(), g.tap("S"); }},
        {"the win screen", [](HeadlessGame&) { game_state = STATE_WIN, state_started = 1; }},
    };
    std::set<uint16_t> first_pixels;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.page);
        step.go(game);
        game.run(2);
        EXPECT_GT(distinct_colours(game), 16);
        first_pixels.insert(game.pixel(320, 400));
    }
    EXPECT_GT(first_pixels.size(), 3u) << "the pages are different pictures";
}

}  // namespace
