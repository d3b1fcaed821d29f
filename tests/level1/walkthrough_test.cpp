// The committed input scripts played through the real program, headless, judged by its trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script_run.h"

namespace {

// Plays recorded key scripts through the program with a fixed seed, so the random draws repeat and
// the keys keep fitting the street. run_level1_script turns the trace into one TraceLine per
// frame, and the tests walk an index forward to the first frame where a result or state changes,
// then judge the stretch between two such frames.
constexpr unsigned WALKTHROUGH_SEED = 20240611;

struct TraceLine {
    int frame = 0;
    int game_state = -1;
    bool in_level1 = false;
    int level1_result = 0;
    double time_remaining = 0;
    int fall_ticks = 0;
};

std::vector<TraceLine> run_level1_script(const char* script, int frames) {
    std::vector<TraceLine> lines;
    for (const TraceFrame& frame : run_script(script, frames, WALKTHROUGH_SEED)) {
        TraceLine line;
        line.frame = frame.integer("frame");
        line.game_state = frame.integer("game_state");
        // The level's values are read only if level1_result is present; on other frames they stay
        // 0, so a time of 0 there does not mean the timer ran out.
        line.in_level1 = frame.has("level1_result");
        line.level1_result = line.in_level1 ? frame.integer("level1_result") : 0;
        line.time_remaining = line.in_level1 ? frame.number("time_remaining") : 0;
        line.fall_ticks = line.in_level1 ? frame.integer("fall_ticks") : 0;
        lines.push_back(line);
    }
    return lines;
}

TEST(Level1Walkthrough, WinsWithoutAFallAndReturnGoesToLevel2) {
    const std::vector<TraceLine> trace = run_level1_script("level1_walkthrough.txt", 1850);
    ASSERT_EQ(trace.size(), 1850u);
    size_t won = 0;
    while (won < trace.size() && trace[won].level1_result != 1) won++;
    // A search that finds nothing ends at the trace's size, so this has to stop the test before
    // trace[won] is read.
    ASSERT_LT(won, trace.size()) << "Level 1 was never won";
    EXPECT_GT(trace[won].time_remaining, 0);
    for (size_t i = 0; i < won; i++) {
        ASSERT_EQ(trace[i].fall_ticks, 0) << "the rider fell on frame " << trace[i].frame;
        ASSERT_NE(trace[i].level1_result, -1);
    }
    size_t next = won;
    while (next < trace.size() && trace[next].game_state == 1) {
        EXPECT_EQ(trace[next].level1_result, 1) << "the win picture waits for Return, frame " << trace[next].frame;
        next++;
    }
    ASSERT_LT(next, trace.size()) << "Return on the win picture did not leave Level 1";
    EXPECT_EQ(trace[next].game_state, 2);
    EXPECT_EQ(trace.back().game_state, 2);
}

TEST(Level1Walkthrough, TimerRunsOutAndReturnTriesAgain) {
    const std::vector<TraceLine> trace = run_level1_script("level1_timeout.txt", 3150);
    ASSERT_EQ(trace.size(), 3150u);
    // The first frame of play is the first on which the timer has run.
    size_t started = 0;
    while (started < trace.size() && !(trace[started].in_level1 && trace[started].time_remaining < 90)) started++;
    size_t lost = started;
    while (lost < trace.size() && trace[lost].level1_result != -1) lost++;
    ASSERT_LT(lost, trace.size()) << "the timer never ran out";
    // The timer loses 0.03 a frame: 89.97 on the first, about 0 on the 3,000th and below 0 on the
    // next, which lies 3,000 entries after the first.
    EXPECT_EQ(lost - started, 3000u) << "the 3,001st frame of play runs the timer below 0";
    EXPECT_LT(trace[lost].time_remaining, 0);
    EXPECT_GE(trace[lost - 1].time_remaining, 0);
    size_t reset = lost;
    while (reset < trace.size() && trace[reset].level1_result == -1) reset++;
    ASSERT_LT(reset, trace.size()) << "Return on the lose picture did not start again";
    // A level that restarted by itself soon after the loss would fail here.
    EXPECT_GT(reset - lost, 30u) << "the lose picture stays until Return";
    EXPECT_EQ(trace[reset].level1_result, 0);
    EXPECT_EQ(trace[reset].time_remaining, 90);
    EXPECT_EQ(trace[reset].game_state, 1);
    // The next check reads one entry further, which must exist.
    ASSERT_LT(reset + 1, trace.size());
    EXPECT_FLOAT_EQ(static_cast<float>(trace[reset + 1].time_remaining), 89.97f) << "and play goes on";
}

}  // namespace
