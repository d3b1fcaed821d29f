// Inside the sound device: the buffers' playing state and the mixer the outputs call.
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/services/sound_device.h"
#include "platform/services/wav_writer.h"

namespace platform {

// Where a buffer reads: samples in 32.32 fixed point, and how far one output frame moves it.
struct SoundCursor {
    uint64_t position = 0;
    uint64_t step = 0;
    bool looping = false;
};

struct SoundBuffer {
    SoundOutput* output = nullptr;
    std::shared_ptr<std::vector<uint8_t>> samples;
    int volume = VOLUME_FULL;
    int pan = 0;
    int frequency = DEFAULT_BUFFER_FREQUENCY;
    float target_left = 1.0f, target_right = 1.0f;  // from volume and pan

    bool playing = false;
    SoundCursor cursor;
    float gain_left = 0.0f, gain_right = 0.0f;  // ramp towards the targets, so changes never click

    // What was sounding when the buffer was stopped or moved: faded out over a short ramp.
    SoundCursor tail;
    float tail_left = 0.0f, tail_right = 0.0f;
    int tail_frames = 0;
};

class SoundOutputSink;

struct SoundOutput {
    std::mutex lock;
    std::vector<SoundBuffer*> buffers;
    MixSource source = nullptr;
    void* source_context = nullptr;
    WavWriter wav;
    float left[MIX_BLOCK_FRAMES] = {};
    float right[MIX_BLOCK_FRAMES] = {};
    float music_left[MIX_BLOCK_FRAMES] = {};  // the source's block, while the music is turned down
    float music_right[MIX_BLOCK_FRAMES] = {};
    int16_t frames[MIX_BLOCK_FRAMES * OUTPUT_CHANNELS] = {};
    std::unique_ptr<SoundOutputSink> sink;
};

// Mixes `frame_count` frames into `out` (interleaved stereo); the caller holds the lock.
void mix_frames(SoundOutput* output, int16_t* out, int frame_count);

// Drives the mixer: SDL's callback, a thread paced by the real clock, or the virtual clock.
class SoundOutputSink {
public:
    virtual ~SoundOutputSink() = default;
    virtual bool audible() const = 0;
    // Only a sound card's sink holds still; the others follow the game's own clock.
    virtual void pause(bool /*paused*/) {}
};

// The sink this build uses (each build has its own): the sound card when asked for and there is one.
std::unique_ptr<SoundOutputSink> open_sound_sink(SoundOutput* output, bool sound_card);
// Mixes every millisecond the virtual clock moves on, at once.
std::unique_ptr<SoundOutputSink> clock_sink(SoundOutput* output);

}  // namespace platform
