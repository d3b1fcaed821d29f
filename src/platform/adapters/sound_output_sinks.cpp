// What drives the mixer natively: SDL's audio callback, a thread paced by the real clock (no sound
// card, or a headless run in real time), or the virtual clock.
#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/adapters/quiet_stderr.h"
#include "platform/services/clock.h"
#include "platform/services/sound_mixer.h"

namespace platform {
namespace {

// Mixes into nowhere (and the WAV file, if any) as fast as real time passes.
class PacedSink final : public SoundOutputSink {
public:
    explicit PacedSink(SoundOutput* output) : output_(output), thread_([this] { run(); }) {}
    ~PacedSink() override {
        {
            std::lock_guard guard(stop_lock_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    bool audible() const override { return false; }

private:
    // Under a turn: a sound the game starts is mixed within this long, and the thread wakes about
    // one and a half times a turn, at fixed times that never drift.
    static constexpr auto PERIOD = std::chrono::milliseconds(20);

    void run() {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        uint64_t mixed_frames = 0;
        std::unique_lock stop_guard(stop_lock_);
        for (Clock::time_point wake = start + PERIOD; !wake_.wait_until(stop_guard, wake, [this] { return stopping_; });
             wake += PERIOD) {
            auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
            const uint64_t due = static_cast<uint64_t>(elapsed) * OUTPUT_RATE / 1000000;
            std::lock_guard guard(output_->lock);
            while (mixed_frames < due) {
                int block = static_cast<int>(std::min<uint64_t>(due - mixed_frames, MIX_BLOCK_FRAMES));
                mix_frames(output_, output_->frames, block);
                mixed_frames += static_cast<uint64_t>(block);
            }
        }
    }

    SoundOutput* output_;
    std::mutex stop_lock_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the rest is ready
};

class SdlSink final : public SoundOutputSink {
public:
    // Null, with SDL's reason, when no device opens.
    static std::unique_ptr<SdlSink> open(SoundOutput* output, std::string* error) {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            *error = SDL_GetError();
            return nullptr;
        }
        SDL_AudioSpec wanted{};
        wanted.freq = OUTPUT_RATE;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = OUTPUT_CHANNELS;
        wanted.samples = MIX_BLOCK_FRAMES;
        wanted.callback = &SdlSink::callback;
        wanted.userdata = output;
        SDL_AudioSpec obtained{};
        SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        if (device == 0) {
            *error = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        std::unique_ptr<SdlSink> sink(new SdlSink(device));
        SDL_PauseAudioDevice(device, 0);
        return sink;
    }
    ~SdlSink() override {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool audible() const override { return true; }
    void pause(bool paused) override { SDL_PauseAudioDevice(device_, paused ? 1 : 0); }

private:
    explicit SdlSink(SDL_AudioDeviceID device) : device_(device) {}

    static void callback(void* userdata, Uint8* stream, int length) {
        auto output = static_cast<SoundOutput*>(userdata);
        std::lock_guard guard(output->lock);
        mix_frames(output, reinterpret_cast<int16_t*>(stream),
                   length / static_cast<int>(sizeof(int16_t) * OUTPUT_CHANNELS));
    }

    SDL_AudioDeviceID device_;
};

}  // namespace

std::unique_ptr<SoundOutputSink> open_sound_sink(SoundOutput* output, bool sound_card) {
    if (virtual_clock()) return clock_sink(output);
    if (sound_card) {
        std::string error;
        if (auto sink = SdlSink::open(output, &error)) return sink;
        std::fprintf(stderr, "brindleway: no sound device (%s); sounds and music play silently\n", error.c_str());
    }
    return std::make_unique<PacedSink>(output);
}

}  // namespace platform
