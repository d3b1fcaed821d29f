// Without a sound card and off the virtual clock, the mixer runs on a sink paced by the real clock,
// so sounds still start and end on time.
#include <chrono>
#include <thread>

#include "platform/testing.h"
#include "sound_fixture.h"

namespace {

TEST(PacedOutput, SoundsStartAndEndOnTheRealClock) {
    using namespace std::chrono;
    TempDir dir;
    platform::use_virtual_clock(false);
    sound_first_init = 1;
    ASSERT_EQ(sound_init(), 1);
    int id = sound_load_wav(dir.write("quarter.wav", pcm_wave(square_samples(SAMPLES_PER_SECOND / 4))).c_str(),
                            SOUND_BUFFER_FLAGS);
    ASSERT_EQ(id, 0);
    auto capture = std::make_unique<MixCapture>();
    const steady_clock::time_point start = steady_clock::now();
    sound_play(id, 0);
    std::this_thread::sleep_until(start + milliseconds(100));
    EXPECT_EQ(sound_status(id), 1);
    std::this_thread::sleep_until(start + milliseconds(500));
    EXPECT_EQ(sound_status(id), 0) << "a 250 ms sound still plays after 500 ms";
    sound_shutdown();  // the sink's thread is done with the capture after this
    EXPECT_GE(capture->frames(), frames_in_ms(450));
    EXPECT_GT(capture->energy(0, capture->frames(), 0), 1e6);
}

// The frames mixed on the thread that waits for its next turn, as the wait begins.
struct TurnThreadMix {
    std::thread::id turn_thread = std::this_thread::get_id();
    size_t frames = 0;
    static void observe(void* context, const int16_t*, int frame_count) {
        auto self = static_cast<TurnThreadMix*>(context);
        if (std::this_thread::get_id() == self->turn_thread) self->frames += static_cast<size_t>(frame_count);
    }
};

// What a turn started is mixed as the turn's wait begins, on the turn's own thread, so the sound
// thread need not wake between turns: each wait mixes all the time passed since the one before
// (the waits here come well before the sound thread's own wake, a tenth of a second in).
TEST(PacedOutput, TheTurnsWaitMixesWhatIsDue) {
    platform::use_virtual_clock(false);
    sound_first_init = 1;
    ASSERT_EQ(sound_init(), 1);
    TurnThreadMix mix;
    platform::set_mix_observer(&TurnThreadMix::observe, &mix);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    platform::sleep_until_ms(platform::ticks_ms() + 1);
    const size_t at_first_wait = mix.frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    platform::sleep_until_ms(platform::ticks_ms() + 1);
    const size_t at_second_wait = mix.frames;
    sound_shutdown();
    platform::set_mix_observer(nullptr, nullptr);
    EXPECT_GE(at_first_wait, frames_in_ms(10));
    EXPECT_GE(at_second_wait - at_first_wait, frames_in_ms(10));
}

}  // namespace
