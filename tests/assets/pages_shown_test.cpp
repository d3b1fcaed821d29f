// The shell's pages in the running game show exactly the generated pictures, and the menu's words
// have a calm panel to stand on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "graphics/bitmap.h"
#include "headless_game.h"
#include "shell/game_frame.h"

namespace {

struct Rect {
    int x0, y0, x1, y1;
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// Where the game writes START, HELP, ABOUT and QUIT over the menu picture.
constexpr Rect MENU_WORDS = {445, 170, 560, 350};

// Pixels of the shown frame that differ from the file, outside `skip`.
int differences(const HeadlessGame& game, const char* file, Rect skip) {
    if (bitmap_load(&load_bitmap, file) != 1) return -1;
    const uint16_t* p = reinterpret_cast<const uint16_t*>(load_bitmap.buffer);
    int differ = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (!skip.contains(x, y) && game.pixel(x, y) != p[y * 640 + x]) ++differ;
    bitmap_unload(&load_bitmap);
    return differ;
}

TEST(PagesShown, EachShellPageIsItsPictureOnScreen) {
    HeadlessGame game;
    struct Step {
        const char* file;
        std::function<void(HeadlessGame&)> go;
    };
    const Rect none = {-1, -1, -1, -1};
    // Control posts its own key message, so it is held over two turns: its own and the digit's.
    const Step steps[] = {
        {"menu.bmp", [](HeadlessGame&) {}},
        {"help0.bmp", [](HeadlessGame& g) { g.tap("H"); }},
        {"about.bmp", [](HeadlessGame& g) { g.tap("ESCAPE"), g.turn(), g.tap("A"); }},
        {"intro1.bmp", [](HeadlessGame& g) { g.tap("ESCAPE"), g.turn(), g.tap("S"); }},
        {"intro2.bmp", [](HeadlessGame& g) { g.tap("RETURN"); }},
        {"intro3.bmp", [](HeadlessGame& g) { g.tap("RETURN"); }},
        {"help1.bmp", [](HeadlessGame& g) { g.tap("RETURN"); }},
        {"help2.bmp",
         [](HeadlessGame& g) {
             g.press("CONTROL"), g.turn(), g.tap("2"), g.turn(), g.release("CONTROL"), g.tap("ESCAPE"), g.turn(),
                 g.tap("H");
         }},
        {"help3.bmp",
         [](HeadlessGame& g) {
             g.press("CONTROL"), g.turn(), g.tap("3"), g.turn(), g.release("CONTROL"), g.tap("ESCAPE"), g.turn(),
                 g.tap("S");
         }},
        {"win.bmp", [](HeadlessGame&) { game_state = STATE_WIN, state_started = 1, overlay_screen = OVERLAY_NONE; }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.file);
        step.go(game);
        game.run(2);
        EXPECT_EQ(differences(game, step.file, std::string(step.file) == "menu.bmp" ? MENU_WORDS : none), 0);
    }
}

TEST(PagesShown, MenuWordsStandOnACalmMidLightPanel) {
    // Black words and the white highlight (over its black copy) both need a plain, middling ground.
    HeadlessDisplay display;
    ASSERT_EQ(bitmap_load(&load_bitmap, BRINDLEWAY_ASSET_DIR "/menu.bmp"), 1);
    const uint16_t* p = reinterpret_cast<const uint16_t*>(load_bitmap.buffer);
    double sum = 0, sum_sq = 0;
    int n = 0;
    for (int y = MENU_WORDS.y0; y <= MENU_WORDS.y1; ++y)
        for (int x = MENU_WORDS.x0; x <= MENU_WORDS.x1 - 5; ++x) {
            uint16_t c = p[y * 640 + x];
            double l = 0.2126 * (c >> 11) / 31.0 + 0.7152 * ((c >> 5) & 63) / 63.0 + 0.0722 * (c & 31) / 31.0;
            sum += l, sum_sq += l * l, ++n;
        }
    bitmap_unload(&load_bitmap);
    double mean = sum / n, spread = std::sqrt(sum_sq / n - mean * mean);
    EXPECT_GT(mean, 0.25) << "black words need a light enough ground";
    EXPECT_LT(mean, 0.6) << "white words need a dark enough ground";
    EXPECT_LT(spread, 0.05) << "nothing busy behind the words";
}

}  // namespace
