// The player's volumes scale the mixer's output: music the source, effects the buffers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/services/clock.h"
#include "platform/services/mix_limiter.h"
#include "platform/services/sound_device.h"
#include "platform/testing.h"

namespace {

constexpr float MUSIC_LEVEL = 0.1f;  // what the stand-in music adds to every frame

void constant_music(void*, float* left, float* right, int frames) {
    for (int i = 0; i < frames; ++i) left[i] += MUSIC_LEVEL, right[i] += MUSIC_LEVEL;
}

void keep_last(void* context, const int16_t* frames, int frame_count) {
    *static_cast<int*>(context) = frames[2 * (frame_count - 1)];
}

// The left sample once a steady effect (a constant buffer at +50 of 128) and the music have
// sounded for 100 ms at these volumes.
int steady_sample(int music, int effects) {
    platform::use_virtual_clock(true);
    platform::SoundOutput* output = platform::sound_output_open(platform::AudioSettings{});
    platform::set_output_volumes(music, effects);
    platform::SoundBuffer* buffer = platform::sound_buffer_create(output, 2205);
    std::vector<uint8_t> steady(2205, 178);
    platform::sound_buffer_write(buffer, 0, steady.data(), 2205);
    platform::sound_buffer_play(buffer, true);
    platform::sound_output_set_source(output, constant_music, nullptr);
    int last = 0;
    platform::set_mix_observer(keep_last, &last);
    platform::advance_virtual_clock(100);
    platform::set_mix_observer(nullptr, nullptr);
    platform::sound_output_close(output);
    platform::set_output_volumes(100, 100);
    platform::use_virtual_clock(false);
    return last;
}

TEST(Volumes, MusicAndEffectsEachScaleTheirOwnPartOfTheMix) {
    const double effect = 50.0 / 128.0 * 32768.0, music = MUSIC_LEVEL * 32768.0;
    const struct {
        int music, effects;
        double music_gain, effects_gain;  // the square of the share: half way sounds half as loud
    } cases[] = {
        {100, 100, 1.0, 1.0}, {50, 100, 0.25, 1.0}, {100, 50, 1.0, 0.25},
        {0, 100, 0.0, 1.0},   {100, 0, 1.0, 0.0},   {0, 0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "music " << c.music << "% effects " << c.effects << "%");
        const double sum = effect * c.effects_gain + music * c.music_gain;  // before the mix's last stage
        EXPECT_NEAR(steady_sample(c.music, c.effects), platform::limit_sample(sum / 32768.0) * 32768.0, 2.0);
    }
}

}  // namespace
