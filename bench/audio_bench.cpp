// The mixer's cost per second of audio (sounds, and sounds with a music track), and the delay from
// sound_play to the first samples in the output on the real clock.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "audio/music.h"
#include "audio/sound.h"
#include "platform/services/clock.h"
#include "platform/services/sound_device.h"
#include "platform/testing.h"

namespace {

constexpr uint32_t SECOND = 1000;
constexpr const char* BENCH_TRACK = "menu_bgmusic.mid";

// The game's audio started in the asset folder, on the virtual clock unless asked otherwise.
class AudioRun {
public:
    explicit AudioRun(bool with_music, bool virtual_clock = true) {
        if (getcwd(previous_, sizeof previous_) == nullptr) previous_[0] = '\0';
        if (chdir(BRINDLEWAY_ASSET_DIR) != 0) return;
        platform::use_virtual_clock(virtual_clock);
        sound_first_init = 1;
        sound_init();
        if (with_music) music_init();
    }
    ~AudioRun() {
        music_delete_all();
        music_shutdown();
        sound_stop_all();
        sound_delete_all();
        sound_shutdown();
        platform::use_virtual_clock(false);
        if (previous_[0] && chdir(previous_) != 0) {
        }
    }

    // A second of a rough 440 Hz tone, straight into the device, whatever the asset folder holds.
    platform::SoundBuffer* tone() {
        uint8_t samples[22050];
        for (int i = 0; i < 22050; ++i) samples[i] = static_cast<uint8_t>(128 + ((i * 880 / 22050) % 2 ? 90 : -90));
        platform::SoundBuffer* buffer = platform::sound_buffer_create(sound_device, sizeof samples);
        platform::sound_buffer_write(buffer, 0, samples, sizeof samples);
        return buffer;
    }

private:
    char previous_[4096];
};

void BM_MixOneSecond(benchmark::State& state) {
    AudioRun run(false);
    const int voices = static_cast<int>(state.range(0));
    for (int i = 0; i < voices; ++i) {
        platform::SoundBuffer* buffer = run.tone();
        platform::sound_buffer_set_frequency(buffer, 11025 + 1000 * i);  // resampled, at different rates
        platform::sound_buffer_set_pan(buffer, (i % 2 ? 1 : -1) * 300 * i);
        platform::sound_buffer_play(buffer, true);
    }
    for (auto _ : state) platform::advance_virtual_clock(SECOND);
    state.SetLabel("time per second of audio");
}
BENCHMARK(BM_MixOneSecond)->Arg(0)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

// The synthesiser renders (reverb and chorus included) whether a track plays or not.
void BM_MixOneSecondWithMusic(benchmark::State& state) {
    AudioRun run(true);
    int track = music_load_midi(BENCH_TRACK);
    if (state.range(0) && track < 0) return state.SkipWithError("no bench track (or no SoundFont)");
    for (int i = 0; i < 4; ++i) platform::sound_buffer_play(run.tone(), true);
    for (auto _ : state) {
        if (state.range(0) && music_status(track) != MUSIC_SLOT_PLAYING) music_play(track);
        platform::advance_virtual_clock(SECOND);
    }
    state.SetLabel("time per second of audio");
}
BENCHMARK(BM_MixOneSecondWithMusic)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A frame's worth of calls into the device: each takes the lock and allocates nothing.
void BM_PerFrameSoundCalls(benchmark::State& state) {
    AudioRun run(false);
    sound_table[0].buffer = run.tone();  // as a load would leave it
    const int id = 0;
    sound_play(id, SOUND_PLAY_LOOPING);
    int frequency = 20000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sound_status(id));
        benchmark::DoNotOptimize(sound_set_frequency(id, frequency++ % 30000 + 1000));
        benchmark::DoNotOptimize(sound_set_volume(id, 90));
    }
}
BENCHMARK(BM_PerFrameSoundCalls);

std::atomic<int64_t> first_sound_ns{0};

void note_first_sound(void*, const int16_t* frames, int frame_count) {
    if (first_sound_ns.load() != 0) return;
    for (int i = 0; i < 2 * frame_count; ++i)
        if (frames[i] != 0) {
            first_sound_ns = std::chrono::steady_clock::now().time_since_epoch().count();
            return;
        }
}

// On the real clock (SDL's device, or the paced sink without one): from sound_play until the mixer
// has made the sound's first samples.
void BM_PlayToFirstSamples(benchmark::State& state) {
    AudioRun run(false, false);
    platform::SoundBuffer* tone = run.tone();
    platform::set_mix_observer(&note_first_sound, nullptr);
    double total_ms = 0, worst_ms = 0;
    for (auto _ : state) {
        first_sound_ns = 0;
        int64_t played = std::chrono::steady_clock::now().time_since_epoch().count();
        platform::sound_buffer_set_position(tone, 0);
        platform::sound_buffer_play(tone, false);
        while (first_sound_ns.load() == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
        double ms = static_cast<double>(first_sound_ns.load() - played) / 1e6;
        total_ms += ms;
        worst_ms = std::max(worst_ms, ms);
        platform::sound_buffer_stop(tone);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    platform::set_mix_observer(nullptr, nullptr);
    state.counters["mean_ms"] = total_ms / static_cast<double>(state.iterations());
    state.counters["worst_ms"] = worst_ms;
    state.SetLabel(platform::sound_output_audible(sound_device) ? "SDL audio device" : "paced sink (no sound card)");
}
BENCHMARK(BM_PlayToFirstSamples)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
