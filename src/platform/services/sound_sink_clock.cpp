// The sink of the virtual clock: each millisecond it moves on is mixed at once, so a headless
// run's audio is exact and the same every time.
#include <algorithm>

#include "platform/services/clock.h"
#include "platform/services/sound_mixer.h"

namespace platform {
namespace {

class ClockSink final : public SoundOutputSink {
public:
    explicit ClockSink(SoundOutput* output) {
        target = output;
        elapsed_ms = 0;
        mixed_frames = 0;
        set_clock_listener(&ClockSink::on_clock);
    }
    ~ClockSink() override {
        set_clock_listener(nullptr);
        target = nullptr;
    }
    bool audible() const override { return false; }

private:
    static void on_clock(uint32_t ms) {
        std::lock_guard guard(target->lock);
        elapsed_ms += ms;
        const uint64_t due = elapsed_ms * OUTPUT_RATE / 1000;
        while (mixed_frames < due) {
            int block = static_cast<int>(std::min<uint64_t>(due - mixed_frames, MIX_BLOCK_FRAMES));
            mix_frames(target, target->frames, block);
            mixed_frames += static_cast<uint64_t>(block);
        }
    }

    static inline SoundOutput* target = nullptr;
    static inline uint64_t elapsed_ms = 0;
    static inline uint64_t mixed_frames = 0;
};

}  // namespace

std::unique_ptr<SoundOutputSink> clock_sink(SoundOutput* output) { return std::make_unique<ClockSink>(output); }

}  // namespace platform
