// The mix bus's last stage: headroom, a soft limiter, and a sum of loud sounds that never reaches
// full scale.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/services/mix_limiter.h"
#include "sound_fixture.h"

namespace {

using platform::limit_sample;
using platform::LIMITER_CEILING;
using platform::LIMITER_KNEE;
using platform::MIX_HEADROOM;

// Feeds plain floats to limit_sample, then checks the whole path from playing sounds to captured
// 16-bit samples. Up to LIMITER_KNEE the output is the input times MIX_HEADROOM; past it the curve
// flattens towards LIMITER_CEILING, keeping its order and its symmetry about zero.
TEST(MixLimiter, QuietMixPassesWithOnlyTheHeadroom) {
    const float knee_in = LIMITER_KNEE / MIX_HEADROOM;  // the input that meets the knee
    for (float value : {0.0f, 0.001f, -0.25f, 0.5f, 0.7f, -knee_in}) {
        SCOPED_TRACE(value);
        EXPECT_FLOAT_EQ(limit_sample(value), value * MIX_HEADROOM);
    }
}

TEST(MixLimiter, LoudMixBendsTowardsTheCeilingWithoutAStepOrAFold) {
    // Starting from the sweep's own first input makes the first comparison an equality, so it
    // needs no special case.
    float previous = limit_sample(-16.0f);
    for (float value = -16.0f; value <= 16.0f; value += 0.001f) {
        const float out = limit_sample(value);
        ASSERT_LE(std::fabs(out), LIMITER_CEILING) << value;
        ASSERT_GE(out, previous) << "rises with its input at " << value;
        // The curve may nowhere be steeper than the headroom's straight line; 1e-6 allows for
        // float rounding.
        ASSERT_LE(out - previous, 0.001f * MIX_HEADROOM + 1e-6f) << "no step at " << value;
        previous = out;
    }
    EXPECT_FLOAT_EQ(limit_sample(-2.0f), -limit_sample(2.0f));
    EXPECT_GT(limit_sample(1.0f), LIMITER_KNEE + 0.15f) << "a full-scale input stays loud";
    EXPECT_GT(limit_sample(1e9f), 0.999f * LIMITER_CEILING);
}

TEST_F(SoundTest, FourFullScaleSoundsTogetherNeverReachFullScale) {
    MixCapture capture;
    const std::string loud = pcm_wave(square_samples(SAMPLES_PER_SECOND, 40, 127));
    for (int i = 0; i < 4; ++i) ASSERT_EQ(sound_play(load(loud, "loud" + std::to_string(i) + ".wav"), 0), 1);
    // Each sound holds one second of samples, so all four still overlap at 500 ms.
    run_ms(500);
    ASSERT_GT(capture.frames(), frames_in_ms(400));
    int loudest = 0;
    for (int16_t s : capture.samples()) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    EXPECT_LT(loudest, 32767);
    EXPECT_GT(loudest, static_cast<int>(0.85f * LIMITER_CEILING * 32768)) << "the sum is limited, not silenced";
}

}  // namespace
