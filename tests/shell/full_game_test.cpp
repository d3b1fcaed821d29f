// The whole game played from the program's start to the win screen and back to the menu, and
// what it sounds like on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "audio_fixtures.h"
#include "script_run.h"

namespace {

constexpr int FRAMES = 8480;
enum Stage { MENU = 0, LEVEL1 = 1, LEVEL2 = 2, LEVEL3 = 3, WIN = 4 };

// One run of the script for all the tests: its trace and its mixed sound.
class FullGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string wav = ::testing::TempDir() + "full_game." + std::to_string(getpid()) + ".wav";
        trace_ = run_script("full_game.txt", FRAMES, 20240611, "--audio-out '" + wav + "'");
        std::ifstream in(wav, std::ios::binary);
        samples_ = read_wav_samples(std::string(std::istreambuf_iterator<char>(in), {}));
        std::remove(wav.c_str());
    }
    static int stage_at(int frame) { return trace_[frame].integer("game_state"); }

    static std::vector<TraceFrame> trace_;
    static std::vector<int16_t> samples_;  // interleaved stereo
};
std::vector<TraceFrame> FullGame::trace_;
std::vector<int16_t> FullGame::samples_;

double decibels(double mean_square) { return 10 * std::log10(mean_square / (32768.0 * 32768.0) + 1e-20); }

TEST_F(FullGame, PlaysFromTheMenuThroughEveryLevelToTheWinScreen) {
    ASSERT_EQ(trace_.size(), static_cast<size_t>(FRAMES));
    // The stages the game passes through, in the order they first appear.
    std::vector<int> stages;
    for (int frame = 0; frame < FRAMES; ++frame)
        if (stages.empty() || stages.back() != stage_at(frame)) stages.push_back(stage_at(frame));
    EXPECT_EQ(stages, (std::vector<int>{MENU, LEVEL1, LEVEL2, LEVEL3, WIN, MENU}));
    const TraceFrame& last = trace_.back();
    EXPECT_EQ(last.integer("overlay_screen"), -1) << "Return on the win screen opens the menu";
    EXPECT_EQ(last.integer("intro_page"), 0) << "the next game's slideshow starts from its first slide";
}

// The menu and every level at one loudness, effects over the music without a jolt, and a mix
// that never reaches full scale.
TEST_F(FullGame, MenuAndEveryLevelSoundAsLoudAsEachOtherAndNothingClips) {
    ASSERT_EQ(trace_.size(), static_cast<size_t>(FRAMES));
    ASSERT_FALSE(samples_.empty());
    const size_t per_frame = samples_.size() / 2 / FRAMES;
    ASSERT_EQ(per_frame, 1323u) << "44,100 frames a second at 33.3 game frames";

    // The mean square of each stage, and its loudest tenth of a second.
    constexpr size_t WINDOW = 4410;
    std::map<int, double> energy, loudest_window;
    std::map<int, size_t> count;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const int stage = stage_at(frame);
        for (size_t i = frame * per_frame * 2; i < (frame + 1) * per_frame * 2; ++i)
            energy[stage] += static_cast<double>(samples_[i]) * samples_[i];
        count[stage] += per_frame * 2;
    }
    for (size_t start = 0; start + WINDOW <= samples_.size() / 2; start += WINDOW) {
        double sum = 0;
        for (size_t i = start * 2; i < (start + WINDOW) * 2; ++i) sum += static_cast<double>(samples_[i]) * samples_[i];
        const int stage = stage_at(static_cast<int>(start / per_frame));
        loudest_window[stage] = std::max(loudest_window[stage], sum / (WINDOW * 2));
    }
    double quietest = 0, loudest = -200;
    for (int stage : {MENU, LEVEL1, LEVEL2, LEVEL3}) {
        const double level = decibels(energy[stage] / count[stage]);
        const double burst = decibels(loudest_window[stage]);
        SCOPED_TRACE("stage " + std::to_string(stage) + ": " + std::to_string(level) + " dB RMS, loudest 0.1 s " +
                     std::to_string(burst) + " dB");
        EXPECT_GT(level, -30) << "heard";
        EXPECT_LT(burst - level, 12) << "no effect startles over the stage's sound";
        quietest = stage == MENU ? level : std::min(quietest, level);
        loudest = std::max(loudest, level);
    }
    EXPECT_LT(loudest - quietest, 4) << "the menu and the levels within 4 dB of each other";

    const auto full_scale =
        std::count_if(samples_.begin(), samples_.end(), [](int16_t s) { return s >= 32767 || s <= -32767; });
    EXPECT_EQ(full_scale, 0);
}

TEST(FullGameScript, UsesNeitherControlNorTheFreeMovementKey) {
    std::ifstream script(BRINDLEWAY_SOURCE_DIR "/tests/scripts/full_game.txt");
    for (std::string line; std::getline(script, line);) {
        const std::string event = line.substr(0, line.find('#'));
        EXPECT_EQ(event.find("CONTROL"), std::string::npos) << line;
        EXPECT_EQ(event.find(" Q"), std::string::npos) << line;
    }
}

}  // namespace
