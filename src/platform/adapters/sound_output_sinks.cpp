// What drives the mixer natively: SDL's audio callback, a thread paced by the real clock (no sound
// card, or a headless run in real time), or the virtual clock.
#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/desktop/quiet_stderr.h"
#include "platform/services/clock.h"
#include "platform/services/log.h"
#include "platform/services/sound_mixer.h"

namespace platform {
namespace {

// Mixes into nowhere (and the WAV file, if any) as fast as real time passes. It mixes at the end of
// each turn, as the game begins to wait for the next one, so a sound the turn started is mixed at
// once and no thread wakes between turns. Its own thread mixes only what waits without turns leave
// (a window behind another, a test).
class PacedSink final : public SoundOutputSink {
public:
    explicit PacedSink(SoundOutput* output) : output_(output), start_(Clock::now()), thread_([this] { run(); }) {
        open_sink = this;
        set_wait_listener(&PacedSink::on_wait);
    }
    ~PacedSink() override {
        set_wait_listener(nullptr);
        open_sink = nullptr;
        {
            std::lock_guard guard(stop_lock_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
        mix_due();  // the mix is whole up to the close
    }
    bool audible() const override { return false; }

private:
    using Clock = std::chrono::steady_clock;
    // The thread's wake when no turn has mixed since: a few times a second.
    static constexpr auto BACKSTOP = std::chrono::milliseconds(100);

    static void on_wait() {
        if (open_sink) open_sink->mix_due();
    }

    // Everything up to now not yet mixed.
    void mix_due() {
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_).count();
        const uint64_t due = static_cast<uint64_t>(elapsed) * OUTPUT_RATE / 1000000;
        std::lock_guard guard(output_->lock);
        while (mixed_frames_ < due) {
            int block = static_cast<int>(std::min<uint64_t>(due - mixed_frames_, MIX_BLOCK_FRAMES));
            mix_frames(output_, output_->frames, block);
            mixed_frames_ += static_cast<uint64_t>(block);
        }
    }

    void run() {
        std::unique_lock stop_guard(stop_lock_);
        while (!wake_.wait_for(stop_guard, BACKSTOP, [this] { return stopping_; })) mix_due();
    }

    static inline PacedSink* open_sink = nullptr;
    SoundOutput* output_;
    const Clock::time_point start_;
    uint64_t mixed_frames_ = 0;  // under the output's lock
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
        log_warning("no sound device (%s); sounds and music play silently", error.c_str());
    }
    return std::make_unique<PacedSink>(output);
}

}  // namespace platform
