// What the window's keys and clicks do to the shell's variables.
#include <gtest/gtest.h>

#include "headless_game.h"
#include "platform/services/messages.h"
#include "shell/game_frame.h"

namespace {

// Calls window_proc directly, without a window or a running loop, and checks what each key or
// click does to five shell variables and the message queue. A case is a ShellState written by
// set_state, one message, and the ShellState expected afterwards. Quitting goes in two steps: the
// keys and the menu post a destroy message, which destroy_posted looks for, and handling that
// message posts the quit that ends the loop.
struct ShellState {
    int32_t overlay, state, started, selection, page;
};

struct KeyCase {
    const char* name;
    ShellState before;
    uint32_t key;
    bool control;
    ShellState after;
    bool quits;  // a destroy message was posted
};

void set_state(const ShellState& s) {
    overlay_screen = s.overlay;
    game_state = s.state;
    state_started = s.started;
    menu_selection = s.selection;
    intro_page = s.page;
}

// Empties the queue instead of stopping at the first match, so a message left by one case cannot
// count for the next.
bool destroy_posted() {
    platform::Message m;
    bool destroy = false;
    while (platform::take_message(&m)) destroy = destroy || m.code == platform::MSG_DESTROY;
    return destroy;
}

class WindowProc : public ::testing::Test {
protected:
    void SetUp() override {
        platform::clear_messages();
        reset_shell_state();
    }
    void TearDown() override {
        // The held state belongs to the platform, not to this fixture, so it would carry over into
        // the next test.
        platform::set_control_held(false);
        platform::clear_messages();
    }
};

constexpr uint32_t RET = platform::VKEY_RETURN, ESC = platform::VKEY_ESCAPE, UP = platform::VKEY_UP,
                   DOWN = platform::VKEY_DOWN;
// One letter each keeps a table row on one line; the numbers after it are state, started,
// selection and page, in ShellState's order.
constexpr int32_t M = OVERLAY_MENU, N = OVERLAY_NONE, H = OVERLAY_HELP, A = OVERLAY_ABOUT, Q = OVERLAY_QUIT;

// Return on the menu, help and about pages goes by the menu's selection, so the same key on help
// leaves for the game with selection 0 and stays on help with selection 1. Past the third slide,
// {N, 0, 1, 0, 2} becomes {N, 1, 0, 0, 3}: Level 1 is entered but not started until a second
// Return. Return on QUIT changes the overlay as well as posting the destroy message, while Escape
// and Q only post it.
const KeyCase KEY_CASES[] = {
    {"return on START leaves the menu", {M, 0, 0, 0, 0}, RET, false, {N, 0, 0, 0, 0}, false},
    {"return on QUIT quits", {M, 0, 0, 3, 0}, RET, false, {Q, 0, 0, 3, 0}, true},
    {"return on the help page applies the menu's entry", {H, 1, 1, 0, 3}, RET, false, {N, 1, 1, 0, 3}, false},
    {"return on a help page opened with HELP keeps it", {H, 0, 0, 1, 0}, RET, false, {H, 0, 0, 1, 0}, false},
    {"return on the about page opens about", {A, 0, 0, 2, 0}, RET, false, {A, 0, 0, 2, 0}, false},
    {"return in the intro steps a slide", {N, 0, 0, 0, 0}, RET, false, {N, 0, 1, 0, 1}, false},
    {"return on the third slide enters Level 1", {N, 0, 1, 0, 2}, RET, false, {N, 1, 0, 0, 3}, false},
    {"return on help1 starts Level 1", {N, 1, 0, 0, 3}, RET, false, {N, 1, 1, 0, 3}, false},
    {"return while a level runs changes nothing", {N, 1, 1, 0, 3}, RET, false, {N, 1, 1, 0, 3}, false},
    {"return on the win screen opens the menu", {N, 4, 1, 0, 3}, RET, false, {M, 0, 0, 0, 0}, false},
    {"escape on the menu quits", {M, 0, 0, 0, 0}, ESC, false, {M, 0, 0, 0, 0}, true},
    {"escape in a level opens the menu", {N, 2, 1, 0, 3}, ESC, false, {M, 2, 1, 0, 3}, false},
    {"escape on help opens the menu", {H, 3, 0, 1, 3}, ESC, false, {M, 3, 0, 1, 3}, false},
    {"up from START wraps to QUIT", {M, 0, 0, 0, 0}, UP, false, {M, 0, 0, 3, 0}, false},
    {"up from HELP", {M, 0, 0, 1, 0}, UP, false, {M, 0, 0, 0, 0}, false},
    {"down from QUIT wraps to START", {M, 0, 0, 3, 0}, DOWN, false, {M, 0, 0, 0, 0}, false},
    {"down off the menu is default", {N, 1, 1, 0, 3}, DOWN, false, {N, 1, 1, 0, 3}, false},
    {"up off the menu is default", {H, 0, 0, 0, 0}, UP, false, {H, 0, 0, 0, 0}, false},
    {"A opens about", {M, 0, 0, 3, 0}, 'A', false, {A, 0, 0, 3, 0}, false},
    {"H opens help", {M, 0, 0, 2, 0}, 'H', false, {H, 0, 0, 2, 0}, false},
    {"Q quits", {M, 0, 0, 0, 0}, 'Q', false, {M, 0, 0, 0, 0}, true},
    {"S starts", {M, 2, 0, 2, 3}, 'S', false, {N, 2, 0, 2, 3}, false},
    {"S off the menu does nothing", {A, 0, 0, 0, 0}, 'S', false, {A, 0, 0, 0, 0}, false},
    {"Q off the menu does nothing", {N, 1, 1, 0, 3}, 'Q', false, {N, 1, 1, 0, 3}, false},
    {"1 without control does nothing", {N, 0, 0, 0, 0}, '1', false, {N, 0, 0, 0, 0}, false},
    {"other keys are default", {M, 0, 0, 0, 0}, 'Z', false, {M, 0, 0, 0, 0}, false},
};

TEST_F(WindowProc, KeyTable) {
    for (const KeyCase& c : KEY_CASES) {
        SCOPED_TRACE(c.name);
        set_state(c.before);
        platform::set_control_held(c.control);
        window_proc(nullptr, platform::MSG_KEY_DOWN, c.key, 0);
        // All five variables are compared, including those a key should leave alone, so a side
        // effect fails the case too.
        EXPECT_EQ(overlay_screen, c.after.overlay);
        EXPECT_EQ(game_state, c.after.state);
        EXPECT_EQ(state_started, c.after.started);
        EXPECT_EQ(menu_selection, c.after.selection);
        EXPECT_EQ(intro_page, c.after.page);
        EXPECT_EQ(destroy_posted(), c.quits);
    }
}

TEST_F(WindowProc, ControlNumberSwitchesLevelUnderEveryOverlay) {
    for (int32_t overlay : {M, N, H, A}) {
        for (uint32_t key : {'1', '2', '3'}) {
            SCOPED_TRACE(testing::Message() << "overlay " << overlay << " key " << static_cast<char>(key));
            // Started is 1 beforehand, so the 0 expected below shows that the switch resets it and
            // the new level begins unstarted.
            set_state({overlay, STATE_INTRO, 1, 2, 0});
            platform::set_control_held(true);
            window_proc(nullptr, platform::MSG_KEY_DOWN, key, 0);
            // The digit is the state's number: '2' - '0' gives 2, Level 2.
            EXPECT_EQ(game_state, static_cast<int32_t>(key - '0'));
            EXPECT_EQ(state_started, 0);
            EXPECT_EQ(overlay_screen, overlay);
        }
    }
}

// Works because H opens the help page without moving the selection: it is still on START, and that
// is the entry Return then applies.
TEST_F(WindowProc, HelpThenReturnOnStartStartsTheGame) {
    window_proc(nullptr, platform::MSG_KEY_DOWN, 'H', 0);
    EXPECT_EQ(overlay_screen, OVERLAY_HELP);
    window_proc(nullptr, platform::MSG_KEY_DOWN, platform::VKEY_RETURN, 0);
    EXPECT_EQ(overlay_screen, OVERLAY_NONE);
    EXPECT_EQ(game_state, STATE_INTRO);
}

struct ClickCase {
    int x, y;
    int32_t overlay, selection;
    bool quits;
};

TEST_F(WindowProc, MenuClickZones) {
    // Each zone is tried on its first and last pixel. Columns 440 to 500 count; rows 170 to 200
    // are START, 201 to 255 HELP, 256 to 310 ABOUT and 311 to 355 QUIT. A click on QUIT posts the
    // destroy message but leaves overlay and selection as they were.
    const ClickCase cases[] = {
        {439, 180, M, 0, false}, {501, 180, M, 0, false}, {440, 170, N, 0, false}, {500, 200, N, 0, false},
        {470, 201, H, 1, false}, {470, 255, H, 1, false}, {470, 256, A, 2, false}, {470, 310, A, 2, false},
        {470, 311, M, 0, true},  {470, 355, M, 0, true},  {470, 356, M, 0, false}, {470, 169, M, 0, false},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "click at " << c.x << ", " << c.y);
        // Each click needs the menu open with START selected; the click before may have left
        // another page up.
        reset_shell_state();
        EXPECT_EQ(window_proc(nullptr, platform::MSG_LEFT_BUTTON_DOWN, 1, platform::pack_mouse_position(c.x, c.y)), 0);
        EXPECT_EQ(overlay_screen, c.overlay);
        EXPECT_EQ(menu_selection, c.selection);
        EXPECT_EQ(destroy_posted(), c.quits);
    }
}

TEST_F(WindowProc, ClickOffTheMenuIsLeftToDefaultHandling) {
    // The point clicked below would hit START on the menu. Selection 1 makes a wrong hit visible,
    // since START would set it to 0.
    set_state({H, 0, 0, 1, 0});
    window_proc(nullptr, platform::MSG_LEFT_BUTTON_DOWN, 1, platform::pack_mouse_position(470, 180));
    EXPECT_EQ(overlay_screen, OVERLAY_HELP);
    EXPECT_EQ(menu_selection, 1);
}

TEST_F(WindowProc, DestroyPostsQuit) {
    EXPECT_EQ(window_proc(nullptr, platform::MSG_DESTROY, 0, 0), 0);
    platform::Message m{};
    ASSERT_TRUE(platform::take_message(&m));
    EXPECT_EQ(m.code, platform::MSG_QUIT);
    // The quit message carries the exit code in wparam, so closing the window ends the game with
    // 0.
    EXPECT_EQ(m.wparam, 0u);
}

}  // namespace
