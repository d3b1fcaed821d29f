// What each frame shows for every combination of page and game state.
#include <gtest/gtest.h>

#include <cstring>

#include "graphics/display.h"
#include "graphics/image.h"
#include "headless_game.h"
#include "platform/services/display_device.h"
#include "platform/services/messages.h"
#include "shell/game_frame.h"

namespace {

// Draws single frames with game_frame and reads the presented pixels back to tell which page was
// shown. The fixture fills each picture of the shell with one flat colour of its own, so one pixel
// identifies the page: 0x2222 is the about page, 0x4002 the help picture with index 2. A test sets
// the shell's global variables, calls game_frame, then looks at the last presented frame through
// shown or area_has. Variables and message queue are reset before each test.
void paint(Image* image, uint16_t colour) {
    image_create(image, 0, 0, 640, 480, 16);
    auto* pixels = reinterpret_cast<uint16_t*>(image->buffer);
    for (int i = 0; i < 640 * 480; ++i) pixels[i] = colour;
    // No file is read here, so the flag is set by hand; without it a frame treats the picture as
    // missing, whatever its pixels hold.
    image->attributes |= IMAGE_LOADED;
}

// The pitch counts bytes, so the row is found on a byte pointer before going back to 16-bit
// pixels.
uint16_t shown(int x, int y) {
    int w = 0, h = 0, pitch = 0;
    const uint16_t* frame = platform::last_frame(&w, &h, &pitch);
    return reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(frame) + y * pitch)[x];
}

bool area_has(int x0, int y0, int x1, int y1, uint16_t colour) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (shown(x, y) == colour) return true;
    return false;
}

class GameFrame : public ::testing::Test {
protected:
    // As a member it is built before SetUp and destroyed after TearDown, so the display outlives
    // the pictures.
    HeadlessDisplay display;
    void SetUp() override {
        reset_shell_state();
        platform::clear_messages();
        paint(&menu_image, 0x1111);
        paint(&about_image, 0x2222);
        paint(&win_image, 0x3333);
        for (int i = 0; i < HELP_PAGES; ++i) paint(&help_images[i], static_cast<uint16_t>(0x4000 + i));
        for (int i = 0; i < INTRO_SLIDES; ++i) paint(&intro_images[i], static_cast<uint16_t>(0x5000 + i));
    }
    void TearDown() override {
        for (Image* image : {&menu_image, &about_image, &win_image}) image_destroy(image);
        for (Image& image : help_images) image_destroy(&image);
        for (Image& image : intro_images) image_destroy(&image);
        platform::clear_messages();
    }
};

struct PageCase {
    const char* name;
    int32_t overlay, state, started, page;
    uint16_t picture;
    int32_t started_after;
    bool cursor;
};

TEST_F(GameFrame, ShowsThePageOfEachState) {
    const PageCase cases[] = {
        {"menu", OVERLAY_MENU, STATE_LEVEL1, 1, 0, 0x1111, 1, true},
        {"about", OVERLAY_ABOUT, STATE_INTRO, 0, 0, 0x2222, 0, false},
        {"help of the intro", OVERLAY_HELP, STATE_INTRO, 0, 0, 0x4000, 0, false},
        {"help of Level 2", OVERLAY_HELP, STATE_LEVEL2, 1, 0, 0x4002, 1, false},
        {"help over the win screen shows the general page", OVERLAY_HELP, STATE_WIN, 1, 0, 0x4000, 1, false},
        {"intro slide 2", OVERLAY_NONE, STATE_INTRO, 0, 1, 0x5001, 0, false},
        {"Level 1 waits on its help page", OVERLAY_NONE, STATE_LEVEL1, 0, 3, 0x4001, 0, false},
        {"Level 3 waits on its help page", OVERLAY_NONE, STATE_LEVEL3, 0, 3, 0x4003, 0, false},
        {"Level 2 has no help page: one black frame", OVERLAY_NONE, STATE_LEVEL2, 0, 3, 0x0000, 1, false},
        {"the win screen", OVERLAY_NONE, STATE_WIN, 1, 3, 0x3333, 1, false},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        overlay_screen = c.overlay;
        game_state = c.state;
        state_started = c.started;
        intro_page = c.page;
        EXPECT_EQ(game_frame(), 1);
        EXPECT_EQ(shown(5, 5), c.picture);
        EXPECT_EQ(shown(639, 479), c.picture);
        // Only the Level 2 case moves this, from 0 to 1: with no help page to wait on, its one
        // black frame starts the level.
        EXPECT_EQ(state_started, c.started_after);
        EXPECT_EQ(platform::cursor_visible(), c.cursor);
    }
}

TEST_F(GameFrame, MenuWordsSitOverThePictureWithTheSelectedOneWhite) {
    menu_selection = 2;
    game_frame();
    for (int i = 0; i < MENU_ITEMS; ++i) {
        SCOPED_TRACE(menu_items[i]);
        // For i = 2 this is row 275. Words lie 50 rows apart and at most 18 rows are scanned, so a
        // neighbour's pixels are not counted.
        int y = 175 + 50 * i;
        EXPECT_TRUE(area_has(450, y, 500, y + 16, 0x0000)) << "black word";
        // The highlight may begin one pixel left of and above the word. Comparing with i == 2
        // fails both when the selected word lacks white and when another word has it.
        EXPECT_EQ(area_has(449, y - 1, 500, y + 16, 0xFFFF), i == 2) << "white highlight";
    }
}

TEST_F(GameFrame, QuitPageDrawsNothingAndPostsQuit) {
    overlay_screen = OVERLAY_QUIT;
    game_frame();
    EXPECT_EQ(shown(320, 240), 0x0000);
    platform::Message m{};
    ASSERT_TRUE(platform::take_message(&m));
    EXPECT_EQ(m.code, platform::MSG_QUIT);
}

// A menu page whose picture covers the screen is drawn over the last frame without a clear first;
// one whose picture did not load still starts from black, not from what the last frame left.
TEST_F(GameFrame, MenuPagesStartFromBlackUnlessTheirPictureCoversTheScreen) {
    struct MenuCase {
        const char* name;
        int32_t overlay;
        Image* picture;
        bool loaded;
        uint16_t corner;
    } cases[] = {
        {"menu", OVERLAY_MENU, &menu_image, true, 0x1111},
        {"menu without its picture", OVERLAY_MENU, &menu_image, false, 0x0000},
        {"about", OVERLAY_ABOUT, &about_image, true, 0x2222},
        {"about without its picture", OVERLAY_ABOUT, &about_image, false, 0x0000},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        overlay_screen = OVERLAY_HELP;  // the last frame: a help page all over the screen
        game_frame();
        // Has to hold before the real check: over a frame that was already black, a missing clear
        // would go unnoticed.
        ASSERT_EQ(shown(5, 5), 0x4000);
        // Only the flag goes. The pixels keep their colour, so a black corner shows that the flag
        // decides.
        if (!c.loaded) c.picture->attributes &= ~IMAGE_LOADED;
        overlay_screen = c.overlay;
        game_frame();
        EXPECT_EQ(shown(5, 5), c.corner);
        EXPECT_EQ(shown(639, 479), c.corner);
        c.picture->attributes |= IMAGE_LOADED;
    }
}

}  // namespace
