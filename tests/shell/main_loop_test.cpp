// The main loop's turns and the frame wait.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <ctime>

#include "graphics/display.h"
#include "headless_game.h"
#include "platform/services/clock.h"
#include "platform/services/display_device.h"
#include "platform/services/messages.h"
#include "platform/testing.h"
#include "shell/game_frame.h"
#include "shell/main_loop.h"

namespace {

// Runs the main loop turn by turn in a headless game, and the frame clock on its own. The loop
// tests queue messages or keys first, then take turns and compare the frame count, the queue
// length and the shell's variables. The clock tests call frame_clock_start, let some time pass,
// then call frame_clock_wait: on a virtual clock to check exact waits, on the real one to check
// that waiting costs little processor time and few wakes.
double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

double wall_seconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// Times this thread gave the processor away of its own accord.
long voluntary_switches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

TEST(MainLoop, QuitEndsTheLoopBeforeThatTurnsFrameAndTakeDownStillRuns) {
    HeadlessGame game;
    game.run(3);
    int frames = platform::frames_presented();
    platform::post_quit(0);
    EXPECT_FALSE(game.turn());
    EXPECT_EQ(platform::frames_presented(), frames);
}

TEST(MainLoop, GameMainTakesTheGameDownAndReturnsTheQuitCode) {
    HeadlessDisplay backend_only;  // the backend; game_main brings up its own display
    display_shutdown();
    reset_shell_state();
    // Queued before game_main starts, so the loop meets the quit on its first turn and no frame is
    // presented.
    platform::post_quit(0);
    EXPECT_EQ(game_main(), 0);
    EXPECT_EQ(back_buffer, nullptr);
    EXPECT_EQ(platform::frames_presented(), 0);
}

TEST(MainLoop, QueuedMessagesAreHandledOnePerTurnWhileEveryTurnDrawsItsFrame) {
    HeadlessGame game;
    for (int i = 0; i < 10; ++i) platform::post_message(platform::MSG_KEY_DOWN, platform::VKEY_DOWN, 0);
    uint32_t first_turn = 0;
    for (int turn = 1; turn <= 10; ++turn) {
        int frames = platform::frames_presented();
        uint32_t start = platform::ticks_ms();
        if (turn == 1) first_turn = start;
        ASSERT_TRUE(game.turn());
        // Each message moves the selection down by one of four entries, so it wraps: turn 4 gives
        // 0, turn 5 gives 1.
        EXPECT_EQ(menu_selection, turn % 4);
        EXPECT_EQ(platform::frames_presented(), frames + 1);
        EXPECT_EQ(platform::pending_messages(), 10 - turn);
        if (turn == 10) {
            // Nine full turns lie between the starts of turn 1 and turn 10, and 9 * 30 ms is 270:
            // a waiting message does not shorten a turn's wait.
            EXPECT_GE(start - first_turn, 270u);
        }
    }
}

struct WaitCase {
    const char* name;
    uint32_t start;
    uint32_t work_ms;
    uint32_t waited_ms;
};

// Control is already up when the digit's message is handled, so the switch works only if Control
// counts as held from the moment the digit was typed, not from the moment of handling.
TEST(MainLoop, ControlAndADigitBothTypedWithinOneTurnStillSwitchLevel) {
    for (const char* digit : {"1", "2", "3"}) {
        SCOPED_TRACE(digit);
        HeadlessGame game;
        game.press("CONTROL");
        game.tap(digit);
        game.release("CONTROL");   // all four before the turn that takes the digit's message
        ASSERT_TRUE(game.turn());  // takes Control's own message
        ASSERT_TRUE(game.turn());  // takes the digit's
        EXPECT_EQ(game_state, STATE_LEVEL1 + (digit[0] - '1'));
    }
}

TEST(MainLoop, ADigitTypedAfterControlWentUpDoesNotSwitchLevel) {
    HeadlessGame game;
    game.tap("CONTROL");
    game.tap("2");
    ASSERT_TRUE(game.turn());  // takes Control's own message
    ASSERT_TRUE(game.turn());  // takes the digit's
    EXPECT_EQ(game_state, STATE_INTRO);
}

TEST(FrameClock, WaitsOutTheRestOfThePeriodOnly) {
    const WaitCase cases[] = {
        {"an idle turn waits 30 ms", 1000, 0, 30},
        {"a 10 ms turn waits 20 ms", 1000, 10, 20},
        {"a 45 ms turn is followed by no wait", 1000, 45, 0},
        {"a wait across the counter's wrap", 0xFFFFFFF0u, 0, 30},
        {"a turn ending just past the wrap", 0xFFFFFFF0u, 20, 10},
    };
    // The choice of clock outlasts a test, which is why each FrameClock test sets it first.
    platform::use_virtual_clock(true);
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::set_virtual_ticks(c.start);
        frame_clock_start();
        platform::advance_virtual_clock(c.work_ms);
        uint32_t before = platform::ticks_ms();
        uint32_t result = frame_clock_wait(FRAME_PERIOD_MS);
        // Unsigned subtraction stays right across the wrap: from 0xFFFFFFF0, 20 ms of work ends at
        // tick 4 and the wait at tick 14, a difference of 10. After 45 ms of work the remainder
        // must come out as 0, not as a huge unsigned number.
        EXPECT_EQ(platform::ticks_ms() - before, c.waited_ms);
        EXPECT_EQ(result, platform::ticks_ms());
    }
}

TEST(FrameClock, WaitSleepsInsteadOfHoldingTheProcessor) {
    platform::use_virtual_clock(false);
    frame_clock_start();
    double wall = wall_seconds(), cpu = cpu_seconds();
    frame_clock_wait(300);
    double wall_spent = wall_seconds() - wall, cpu_spent = cpu_seconds() - cpu;
    // Slightly under 300 ms, because the frame clock was started just before the first wall
    // reading.
    EXPECT_GE(wall_spent, 0.299);
    EXPECT_LT(cpu_spent, 0.1 * wall_spent) << "cpu " << cpu_spent << " s of " << wall_spent << " s";
}

// A wait is one timer wake at its deadline, not a sleep followed by polling its last milliseconds.
TEST(FrameClock, RealWaitWakesOnceAtItsDeadline) {
    platform::use_virtual_clock(false);
    for (uint32_t period : {FRAME_PERIOD_MS, 3u}) {
        SCOPED_TRACE(period);
        const uint32_t start = frame_clock_start();
        const long switches = voluntary_switches();
        const uint32_t woke = frame_clock_wait(period);
        // One switch is the sleep itself and one is spare; a wait made of many short sleeps would
        // exceed this.
        EXPECT_LE(voluntary_switches() - switches, 2);
        EXPECT_GE(woke - start, period);
    }
}

}  // namespace
