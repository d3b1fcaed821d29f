// Without a sound card and off the virtual clock, the mixer runs on a sink paced by the real clock,
// so sounds still start and end on time.
#include <chrono>
#include <thread>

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

}  // namespace
