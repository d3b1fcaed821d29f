// Playing sounds on the virtual clock: status, timing, volume, frequency and pan, heard in the mix.
#include <climits>
#include <cmath>
#include <cstdlib>

#include "sound_fixture.h"

namespace {

// A sound of one second at the default 22,050 Hz.
std::string one_second() { return pcm_wave(square_samples(SAMPLES_PER_SECOND)); }

// Loudness of one channel, 0 for left and 1 for right, between two times counted from the
// capture's start or its last clear(). For a square wave this is its amplitude, so ratios of two
// results can be compared directly with gains.
double rms(const MixCapture& capture, double from_ms, double to_ms, int channel) {
    return std::sqrt(capture.energy(frames_in_ms(from_ms), frames_in_ms(to_ms), channel));
}

TEST_F(SoundTest, StatusFollowsPlayOnceLoopAndEnd) {
    int id = load(one_second());
    EXPECT_EQ(sound_status(id), 0);
    expect_plays_for(id, 1000);

    EXPECT_EQ(sound_play(id, SOUND_PLAY_LOOPING), 1);
    // A looping sound reports 5, where one played once reports 1; code that tests for equality
    // with 1 would miss it.
    EXPECT_EQ(sound_status(id), 5);
    // Two and a half passes of the one-second sound, so the loop has gone round twice.
    run_ms(2500);
    EXPECT_EQ(sound_status(id), 5);
    EXPECT_EQ(sound_stop(id), 1);
    EXPECT_EQ(sound_status(id), 0);
}

TEST_F(SoundTest, FrequencyChangesThePlayingTime) {
    int id = load(one_second());
    expect_plays_for(id, 1000);
    EXPECT_EQ(sound_set_frequency(id, 44100), 1);
    // 22,050 samples at 44,100 a second last 500 ms; at 11,025 below they last 2000.
    expect_plays_for(id, 500);
    EXPECT_EQ(sound_set_frequency(id, 11025), 1);
    expect_plays_for(id, 2000);

    // Half the sound at 22,050 Hz, the other half at twice the speed: 500 + 250 ms.
    EXPECT_EQ(sound_set_frequency(id, 22050), 1);
    sound_play(id, 0);
    run_ms(500);
    // The change applies to the sound as it plays: 11,025 samples are gone and the other 11,025
    // now take 250 ms. The checks fall at 740 and 760 ms, on both sides of the end at 750.
    EXPECT_EQ(sound_set_frequency(id, 44100), 1);
    run_ms(240);
    EXPECT_EQ(sound_status(id), 1);
    run_ms(20);
    EXPECT_EQ(sound_status(id), 0);
}

TEST_F(SoundTest, FrequencyOutsideTheDeviceRangeIsRefusedAndKept) {
    int id = load(one_second());
    struct Case {
        int frequency;
        int result;
    };
    // The limits 100 and 100,000 are themselves accepted. 44,100 comes last because the lines
    // after the loop rely on it being the frequency in force.
    for (Case c : {Case{99, 0}, Case{0, 0}, Case{-22050, 0}, Case{100001, 0}, Case{INT_MAX, 0}, Case{100, 1},
                   Case{100000, 1}, Case{44100, 1}}) {
        SCOPED_TRACE(c.frequency);
        EXPECT_EQ(sound_set_frequency(id, c.frequency), c.result);
    }
    EXPECT_EQ(sound_set_frequency(id, 200000), 0);  // 44,100 stays
    expect_plays_for(id, 500);
}

TEST_F(SoundTest, PlayRestartsAPlayingSoundFromItsStart) {
    // First half silent, second half loud: a restart from the start is heard as silence.
    std::string samples = std::string(SAMPLES_PER_SECOND / 2, '\x80') + square_samples(SAMPLES_PER_SECOND / 2);
    // The byte 0x80 is the middle of unsigned 8-bit samples and so stands for silence.
    int id = load(pcm_wave(samples));
    MixCapture capture;
    sound_play(id, 0);
    run_ms(700);
    EXPECT_GT(rms(capture, 600, 700, 0), 10000.0);
    sound_play(id, 0);
    run_ms(400);
    EXPECT_EQ(sound_status(id), 1);
    // The window opens 5 ms after the restart at 700 ms, leaving room for the old loud part to
    // ramp down, and closes before the loud half returns at 1200.
    EXPECT_EQ(rms(capture, 705, 1100, 0), 0.0);
    run_ms(590);
    EXPECT_EQ(sound_status(id), 1);  // 990 ms after the restart
    run_ms(20);
    EXPECT_EQ(sound_status(id), 0);
}

TEST_F(SoundTest, VolumeMapsZeroToHundredOntoMinus3000To0AndRefusesAbove100) {
    int id = load(pcm_wave(square_samples(4410)));
    struct Case {
        int volume;
        int result;
    };
    // (volume - 100) x 30 must lie in -10000..0.
    for (Case c : {Case{100, 1}, Case{0, 1}, Case{-233, 1}, Case{-234, 0}, Case{101, 0}, Case{150, 0}, Case{INT_MAX, 0},
                   Case{INT_MIN, 0}}) {
        // Volume -233 gives -333 x 30 = -9990 and passes; -234 gives -10020 and is refused, as is
        // 101 with +30. With INT_MAX and INT_MIN the formula would overflow an int, so these must
        // be refused without relying on its result.
        SCOPED_TRACE(c.volume);
        EXPECT_EQ(sound_set_volume(id, c.volume), c.result);
    }

    MixCapture capture;
    ASSERT_EQ(sound_set_volume(id, 100), 1);
    sound_play(id, SOUND_PLAY_LOOPING);
    run_ms(100);
    ASSERT_EQ(sound_set_volume(id, 0), 1);
    run_ms(100);
    EXPECT_EQ(sound_set_volume(id, 150), 0);
    run_ms(100);
    // Each window skips the first 10 ms after a volume call, so that a gradual change of level
    // doesn't blur the measurement.
    double full = rms(capture, 10, 100, 0);
    double at_zero = rms(capture, 110, 200, 0);
    double after_refusal = rms(capture, 210, 300, 0);
    // The scale is in hundredths of a decibel, so an amplitude is 10 to the power of value / 2000:
    // -3000 gives about 0.0316.
    EXPECT_NEAR(at_zero / full, std::pow(10.0, -3000 / 2000.0), 0.001);  // -30 dB
    EXPECT_DOUBLE_EQ(after_refusal, at_zero);
}

TEST_F(SoundTest, SilentVolumeIsSilent) {
    int id = load(pcm_wave(square_samples(4410)));
    ASSERT_EQ(sound_set_volume(id, -233), 1);  // -9990
    ASSERT_EQ(sound_set_pan(id, 0), 1);
    MixCapture capture;
    sound_play(id, SOUND_PLAY_LOOPING);
    run_ms(100);
    // -99.9 dB leaves about a hundred-thousandth of the amplitude, less than one step of a 16-bit
    // sample even at full scale.
    EXPECT_LT(rms(capture, 10, 100, 0), 1.0);
}

TEST_F(SoundTest, SoundIsHeardFromItsPlayUntilItsStop) {
    int id = load(pcm_wave(square_samples(4410)));
    MixCapture capture;
    run_ms(50);
    sound_play(id, SOUND_PLAY_LOOPING);
    run_ms(100);
    sound_stop(id);
    run_ms(100);
    ASSERT_EQ(capture.frames(), frames_in_ms(250));
    size_t start = capture.first_sound();
    EXPECT_GE(start, frames_in_ms(50));
    // The sound has to begin on the frame where it was played; one frame more is allowed because
    // its very first sample may still be zero.
    EXPECT_LE(start, frames_in_ms(50) + 1);
    EXPECT_GT(rms(capture, 52, 150, 0), 10000.0);
    EXPECT_GT(rms(capture, 52, 150, 1), 10000.0);
    // The stop comes at 150 ms and gets 2 ms to fade. first_sound answers the total number of
    // frames when it finds nothing.
    EXPECT_EQ(capture.first_sound(frames_in_ms(152)), capture.frames()) << "sound after its stop";
}

TEST_F(SoundTest, PanMovesTheSoundBetweenChannels) {
    int id = load(pcm_wave(square_samples(4410)));
    struct Case {
        int pan;
        double left;  // expected amplitude relative to the centre
        double right;
    };
    MixCapture capture;
    sound_play(id, SOUND_PLAY_LOOPING);
    run_ms(100);
    double centre = rms(capture, 10, 100, 0);
    ASSERT_GT(centre, 10000.0);
    EXPECT_DOUBLE_EQ(rms(capture, 10, 100, 1), centre);
    // Pan weakens the far channel and leaves the near one at full level, again in hundredths of a
    // decibel: -2000 leaves 0.1 on the right, and 600 leaves 10 to the power of -0.3, about
    // 0.5012, on the left.
    for (Case c : {Case{-10000, 1.0, 0.0}, Case{10000, 0.0, 1.0}, Case{-2000, 1.0, 0.1}, Case{600, 0.5012, 1.0}}) {
        SCOPED_TRACE(c.pan);
        ASSERT_EQ(sound_set_pan(id, c.pan), 1);
        capture.clear();
        run_ms(100);
        EXPECT_NEAR(rms(capture, 10, 100, 0) / centre, c.left, 0.002);
        EXPECT_NEAR(rms(capture, 10, 100, 1) / centre, c.right, 0.002);
    }
    EXPECT_EQ(sound_set_pan(id, 10001), 0);
    EXPECT_EQ(sound_set_pan(id, -10001), 0);
    capture.clear();
    run_ms(100);
    EXPECT_NEAR(rms(capture, 10, 100, 0) / centre, 0.5012, 0.002);  // the last accepted pan stays
}

// A constant level makes any jump in the output a click.
TEST_F(SoundTest, StartStopAndRestartRampInsteadOfClicking) {
    // 0xE4 is 228, which lies 100 above the middle value of 128. As every sample is the same, the
    // seam of the loop makes no jump of its own.
    int id = load(pcm_wave(std::string(4410, '\xE4')));  // +100 of 128
    MixCapture capture;
    run_ms(10);
    sound_play(id, SOUND_PLAY_LOOPING);
    run_ms(20);
    sound_play(id, SOUND_PLAY_LOOPING);
    run_ms(20);
    sound_stop(id);
    run_ms(20);
    const std::vector<int16_t>& out = capture.samples();
    int largest_jump = 0, loudest = 0;
    for (size_t i = 2; i < out.size(); ++i) {
        // Left and right samples alternate, so the previous sample of the same channel is two
        // places back.
        largest_jump = std::max(largest_jump, std::abs(out[i] - out[i - 2]));
        loudest = std::max(loudest, std::abs(static_cast<int>(out[i])));
    }
    EXPECT_GT(loudest, 16000);  // +100 of 128 through the mix bus's headroom and limiter
    EXPECT_LT(largest_jump, loudest / 16) << "a jump of " << largest_jump;
}

TEST_F(SoundTest, FileOfAnotherFormatPlaysAsEightBitMonoAt22050) {
    // 22,050 bytes of "16-bit stereo at 44,100 Hz" are still one second of 8-bit samples.
    int id = load(wave_file(riff_chunk("fmt ", wave_format(1, 2, 44100, 16)) +
                            riff_chunk("data", square_samples(SAMPLES_PER_SECOND))));
    // Read as the header says, four bytes a frame at 44,100 Hz, the data would last only 125 ms.
    expect_plays_for(id, 1000);
}

TEST_F(SoundTest, StopAllStopsEverySound) {
    int a = load(one_second()), b = load(one_second());
    sound_play(a, 0);
    sound_play(b, SOUND_PLAY_LOOPING);
    EXPECT_EQ(sound_stop_all(), 1);
    EXPECT_EQ(sound_status(a), 0);
    EXPECT_EQ(sound_status(b), 0);
    MixCapture capture;
    run_ms(20);
    // The capture began after the stop, so its first 2 ms may still hold the fading ends of the
    // two sounds.
    EXPECT_EQ(capture.first_sound(frames_in_ms(2)), capture.frames());
}

}  // namespace
