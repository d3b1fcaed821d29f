// What drives the mixer in the browser build: the page's Web Audio node asks for each block it is
// about to play; headless (under Node) the virtual clock drives it, as natively. (The page counts
// its turns on the virtual clock too, but its sound keeps the sound card's time.)
#include <emscripten/emscripten.h>

#include <algorithm>

#include "platform/services/sound_mixer.h"

namespace platform {
namespace {

// The largest block the page's audio node asks for at once.
constexpr int PAGE_BLOCK_FRAMES = 4096;

SoundOutput* page_output = nullptr;
int16_t page_pcm[PAGE_BLOCK_FRAMES * OUTPUT_CHANNELS];

class PageAudioSink final : public SoundOutputSink {
public:
    explicit PageAudioSink(SoundOutput* output) { page_output = output; }
    ~PageAudioSink() override { page_output = nullptr; }
    bool audible() const override { return true; }
};

}  // namespace

std::unique_ptr<SoundOutputSink> open_sound_sink(SoundOutput* output, bool sound_card) {
    if (sound_card) return std::make_unique<PageAudioSink>(output);
    return clock_sink(output);
}

}  // namespace platform

// The page's audio node: mixes `frames` frames (at most PAGE_BLOCK_FRAMES) and returns them, interleaved.
extern "C" EMSCRIPTEN_KEEPALIVE const int16_t* brindleway_mix_audio(int frames) {
    using namespace platform;
    frames = std::clamp(frames, 0, PAGE_BLOCK_FRAMES);
    if (!page_output) {
        std::fill_n(page_pcm, frames * OUTPUT_CHANNELS, int16_t{0});
        return page_pcm;
    }
    std::lock_guard guard(page_output->lock);
    mix_frames(page_output, page_pcm, frames);
    return page_pcm;
}
