// The sound buffers and the software mixer.
#include "platform/services/sound_device.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "platform/services/log.h"
#include "platform/services/mix_limiter.h"
#include "platform/services/sound_mixer.h"
#include "platform/testing.h"

namespace platform {
namespace {

// Starts, stops, jumps and volume changes move the gain over this many frames (about 1.5 ms),
// which is short enough to sound immediate and long enough not to click.
constexpr int RAMP_FRAMES = 64;
constexpr float RAMP_STEP = 1.0f / RAMP_FRAMES;
// Takes a sample, once centred on zero, from -128..127 to -1.0..0.992, the float range the mix
// works in.
constexpr float SAMPLE_SCALE = 1.0f / 128.0f;

// Read by the mixer for each block, so the pointer and its context are changed as a pair under the
// output's lock.
MixObserver mix_observer = nullptr;
void* mix_observer_context = nullptr;
// The output most recently opened, for the calls that take no output argument; null while there is
// none.
SoundOutput* open_output = nullptr;
float music_gain = 1.0f;
float effects_gain = 1.0f;

// Loudness follows the square of the percentage, so half way sounds about half as loud.
float gain_for_percent(int percent) {
    float share = static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
    return share * share;
}

void scale(float* samples, int count, float gain) {
    for (int i = 0; i < count; ++i) samples[i] *= gain;
}

// Input samples per output frame in 32.32 fixed point: 22,050 Hz gives 0x80000000, half a sample a
// frame. The cast comes before the shift because the shifted value needs 64 bits.
uint64_t step_for(int frequency) { return (static_cast<uint64_t>(frequency) << 32) / OUTPUT_RATE; }

// Hundredths of a decibel to a gain; the bottom of the range is silence.
float gain_for(int hundredths_db) {
    // The divisor is 20 for decibels of amplitude times 100 for hundredths, so -2000 (-20 dB)
    // gives 0.1 and 0 gives exactly 1.
    return hundredths_db <= VOLUME_SILENT ? 0.0f : static_cast<float>(std::pow(10.0, hundredths_db / 2000.0));
}

// Pan attenuates one side only, as a balance control does.
void update_targets(SoundBuffer* buffer) {
    // Sets only the targets; the mixer walks the gains towards them. Attenuations multiply: volume
    // -2000 with pan 2000 gives 0.01 on the left and 0.1 on the right.
    float volume = gain_for(buffer->volume);
    buffer->target_left = volume * gain_for(buffer->pan > 0 ? -buffer->pan : 0);
    buffer->target_right = volume * gain_for(buffer->pan < 0 ? buffer->pan : 0);
}

// The clamp makes the last step land on the target instead of overshooting it. Going from 0 to 1
// takes all 64 steps, a smaller change fewer.
float ramp(float gain, float target) { return gain + std::clamp(target - gain, -RAMP_STEP, RAMP_STEP); }

// The sample under the cursor, linearly interpolated towards the next one; past the end of a
// sound played once it leans towards silence.
float sample_at(const uint8_t* samples, uint32_t size, const SoundCursor& cursor) {
    // The high half of the position is the sample's index, the low half the fraction past it. The
    // index must be below `size`, which advance() and the position check keep true. At position
    // 2.5 between bytes 128 and 192, the result is (0 + 64 * 0.5) / 128 = 0.25.
    uint32_t index = static_cast<uint32_t>(cursor.position >> 32);
    float fraction = static_cast<float>(cursor.position & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
    int next_index = index + 1 < size ? samples[index + 1] : cursor.looping ? samples[0] : 128;
    float current = static_cast<float>(samples[index]) - 128.0f;
    float next = static_cast<float>(next_index) - 128.0f;
    return (current + (next - current) * fraction) * SAMPLE_SCALE;
}

// Moves the cursor one frame on; false once a sound played once has run out.
bool advance(SoundCursor* cursor, uint32_t size) {
    const uint64_t end = static_cast<uint64_t>(size) << 32;
    cursor->position += cursor->step;
    if (cursor->position < end) return true;
    if (!cursor->looping) return false;
    // The remainder keeps the fraction, so a loop stays in step: with 4 samples, 3.75 plus a step
    // of 0.5 wraps to 0.25, not to 0.
    cursor->position %= end;
    return true;
}

void render_playing(SoundBuffer* buffer, float* left, float* right, int frame_count) {
    const uint8_t* samples = buffer->samples->data();
    const uint32_t size = static_cast<uint32_t>(buffer->samples->size());
    for (int i = 0; i < frame_count; ++i) {
        // The gain moves before the sample is used, so a sound starting from silence is heard from
        // its first frame, at 1/64 at most.
        buffer->gain_left = ramp(buffer->gain_left, buffer->target_left);
        buffer->gain_right = ramp(buffer->gain_right, buffer->target_right);
        float value = sample_at(samples, size, buffer->cursor);
        left[i] += value * buffer->gain_left;
        right[i] += value * buffer->gain_right;
        // A sound that runs out rewinds and drops its gains to zero, so the next play starts at
        // the first sample and ramps up again. The rest of the block gets nothing from it.
        if (!advance(&buffer->cursor, size)) {
            buffer->playing = false;
            buffer->cursor.position = 0;
            buffer->gain_left = buffer->gain_right = 0.0f;
            return;
        }
    }
}

void render_tail(SoundBuffer* buffer, float* left, float* right, int frame_count) {
    const uint8_t* samples = buffer->samples->data();
    const uint32_t size = static_cast<uint32_t>(buffer->samples->size());
    for (int i = 0; i < frame_count && buffer->tail_frames > 0; ++i) {
        // The fade runs from 64/64 down to 1/64. The count lives in the buffer, so a tail cut by
        // the end of a block carries on in the next.
        float fade = static_cast<float>(buffer->tail_frames--) * RAMP_STEP;
        float value = sample_at(samples, size, buffer->tail) * fade;
        left[i] += value * buffer->tail_left;
        right[i] += value * buffer->tail_right;
        if (!advance(&buffer->tail, size)) buffer->tail_frames = 0;
    }
}

// Whatever is sounding now fades out on its own; the buffer itself starts again from silence.
void fade_out_current(SoundBuffer* buffer) {
    // A stopped buffer has nothing new to fade, and a tail already running is left to finish.
    if (!buffer->playing) return;
    // The copy takes the step and looping flag too, so later changes to the buffer's frequency or
    // looping do not touch the fading sound.
    buffer->tail = buffer->cursor;
    buffer->tail_left = buffer->gain_left;
    buffer->tail_right = buffer->gain_right;
    buffer->tail_frames = RAMP_FRAMES;
    buffer->gain_left = buffer->gain_right = 0.0f;
}

int16_t to_pcm16(float value) {
    // The upper limit is one step short of 1.0, because 1.0 * 32768 would be 32768, one more than
    // 16 bits hold; -1.0 gives -32768 exactly.
    return static_cast<int16_t>(std::lrint(std::clamp(value, -1.0f, 32767.0f / 32768.0f) * 32768.0f));
}

}  // namespace

void mix_frames(SoundOutput* output, int16_t* out, int frame_count) {
    while (frame_count > 0) {
        // The float channels hold MIX_BLOCK_FRAMES frames, so a longer request is split: 1000
        // frames become 512 and 488.
        int block = std::min(frame_count, MIX_BLOCK_FRAMES);
        std::fill_n(output->left, block, 0.0f);
        std::fill_n(output->right, block, 0.0f);
        for (SoundBuffer* buffer : output->buffers) {
            // Both can sound in one block: after a jump the old place fades out while the new one
            // ramps up.
            if (buffer->tail_frames > 0) render_tail(buffer, output->left, output->right, block);
            if (buffer->playing) render_playing(buffer, output->left, output->right, block);
        }
        // Applied before the source is added, so the effects volume leaves the music alone.
        if (effects_gain != 1.0f) {
            scale(output->left, block, effects_gain);
            scale(output->right, block, effects_gain);
        }
        if (output->source && music_gain == 1.0f) {
            output->source(output->source_context, output->left, output->right, block);
        } else if (output->source) {
            // The source adds to what it is given, so its own channels must be cleared or the
            // previous block would be heard again.
            std::fill_n(output->music_left, block, 0.0f);
            std::fill_n(output->music_right, block, 0.0f);
            output->source(output->source_context, output->music_left, output->music_right, block);
            for (int i = 0; i < block; ++i) {
                output->left[i] += output->music_left[i] * music_gain;
                output->right[i] += output->music_right[i] * music_gain;
            }
        }
        // Works on the finished sum, while it is still float and may exceed full scale.
        limit_mix(output->left, output->right, block);
        for (ptrdiff_t i = 0; i < block; ++i) {
            out[2 * i] = to_pcm16(output->left[i]);
            out[2 * i + 1] = to_pcm16(output->right[i]);
        }
        wav_writer_append(&output->wav, out, block * OUTPUT_CHANNELS);
        // The observer gets the same 16-bit frames as the WAV file, counted in frames where the
        // writer counts single samples. It runs with the device lock held, so it must not call
        // anything that takes that lock.
        if (mix_observer) mix_observer(mix_observer_context, out, block);
        out += static_cast<ptrdiff_t>(block) * OUTPUT_CHANNELS;
        frame_count -= block;
    }
}

SoundOutput* sound_output_open(const AudioSettings& settings) {
    auto output = std::make_unique<SoundOutput>();
    const std::string& wav_path = settings.wav_path;
    if (!wav_path.empty() && !wav_writer_open(&output->wav, wav_path.c_str(), OUTPUT_RATE, OUTPUT_CHANNELS)) {
        log_error("cannot write the audio file %s", wav_path.c_str());
        return nullptr;
    }
    // The sink keeps using this pointer, so the output stays at one heap address until
    // sound_output_close() frees it.
    output->sink = open_sound_sink(output.get(), settings.sound_card);
    open_output = output.get();
    return output.release();
}

void sound_output_close(SoundOutput* output) {
    if (!output) return;
    output->sink.reset();  // no more mixing after this
    // Buffers still listed are freed with the output, so their pointers are dead after this call.
    for (SoundBuffer* buffer : output->buffers) delete buffer;
    wav_writer_close(&output->wav);
    // Closing an output that is no longer the current one leaves the newer one in place.
    if (open_output == output) open_output = nullptr;
    delete output;
}

bool sound_output_audible(const SoundOutput* output) { return output && output->sink && output->sink->audible(); }

void set_output_volumes(int music_percent, int effects_percent) {
    // With no output open the guard stays empty and the gains are simply stored; they apply to an
    // output opened later.
    std::unique_lock<std::mutex> guard;
    if (open_output) guard = std::unique_lock(open_output->lock);
    music_gain = gain_for_percent(music_percent);
    effects_gain = gain_for_percent(effects_percent);
}

void sound_output_pause(bool paused) {
    // Not under the device lock: SDL takes its own lock, which its callback holds while taking ours.
    if (open_output && open_output->sink) open_output->sink->pause(paused);
}

void sound_output_set_source(SoundOutput* output, MixSource source, void* context) {
    std::lock_guard guard(output->lock);
    output->source = source;
    output->source_context = context;
}

void sound_output_locked(SoundOutput* output, void (*action)(void* context), void* context) {
    // The lock is not recursive: an action that calls a function here that takes it would
    // deadlock.
    std::lock_guard guard(output->lock);
    action(context);
}

void set_mix_observer(MixObserver observer, void* context) {
    if (open_output) open_output->lock.lock();
    mix_observer = observer;
    mix_observer_context = context;
    if (open_output) open_output->lock.unlock();
}

SoundBuffer* sound_buffer_create(SoundOutput* output, uint32_t bytes) {
    if (!output || bytes < BUFFER_BYTES_MIN || bytes > BUFFER_BYTES_MAX) return nullptr;
    auto buffer = new SoundBuffer;
    buffer->output = output;
    // 128 is the midpoint of unsigned 8-bit samples, that is, silence.
    buffer->samples = std::make_shared<std::vector<uint8_t>>(bytes, uint8_t{128});
    buffer->cursor.step = step_for(buffer->frequency);
    // The mixer cannot see the buffer until it is listed, so only the listing needs the lock.
    std::lock_guard guard(output->lock);
    output->buffers.push_back(buffer);
    return buffer;
}

bool sound_buffer_write(SoundBuffer* buffer, uint32_t offset, const uint8_t* samples, uint32_t bytes) {
    std::lock_guard guard(buffer->output->lock);
    std::vector<uint8_t>& target = *buffer->samples;
    // Testing the offset first keeps the subtraction from wrapping, and avoids offset + bytes,
    // which could overflow 32 bits. With 100 samples and offset 90, 10 bytes fit and 11 do not.
    if (offset > target.size() || bytes > target.size() - offset) return false;
    std::memcpy(target.data() + offset, samples, bytes);
    return true;
}

SoundBuffer* sound_buffer_duplicate(SoundBuffer* source) {
    if (!source) return nullptr;
    std::lock_guard guard(source->output->lock);
    auto buffer = new SoundBuffer;
    buffer->output = source->output;
    // Shares the samples instead of copying them, so a later write through either buffer is heard
    // in both.
    buffer->samples = source->samples;
    buffer->volume = source->volume;
    buffer->pan = source->pan;
    buffer->frequency = source->frequency;
    update_targets(buffer);
    buffer->cursor.step = step_for(buffer->frequency);
    source->output->buffers.push_back(buffer);
    return buffer;
}

void sound_buffer_release(SoundBuffer* buffer) {
    if (!buffer) return;
    SoundOutput* output = buffer->output;
    std::lock_guard guard(output->lock);
    // Unlisted under the lock before it is freed, so the mixer never meets a dead pointer. Any
    // tail is cut off with it.
    std::erase(output->buffers, buffer);
    delete buffer;
}

bool sound_buffer_play(SoundBuffer* buffer, bool looping) {
    std::lock_guard guard(buffer->output->lock);
    // The cursor is not moved: a stopped buffer resumes where it was, and one already playing only
    // changes its looping.
    buffer->playing = true;
    buffer->cursor.looping = looping;
    return true;
}

bool sound_buffer_stop(SoundBuffer* buffer) {
    std::lock_guard guard(buffer->output->lock);
    // Must come before `playing` is cleared, since the fade is skipped for a buffer that is not
    // playing.
    fade_out_current(buffer);
    buffer->playing = false;
    return true;
}

bool sound_buffer_set_position(SoundBuffer* buffer, uint32_t byte_offset) {
    std::lock_guard guard(buffer->output->lock);
    if (byte_offset >= buffer->samples->size()) return false;
    fade_out_current(buffer);
    // One byte is one sample, so the offset goes straight into the whole part of the position and
    // the fraction starts at zero.
    buffer->cursor.position = static_cast<uint64_t>(byte_offset) << 32;
    return true;
}

bool sound_buffer_set_volume(SoundBuffer* buffer, int64_t hundredths_db) {
    // Checked at 64 bits, before narrowing, so a huge value cannot wrap into the range.
    if (hundredths_db < VOLUME_SILENT || hundredths_db > VOLUME_FULL) return false;
    std::lock_guard guard(buffer->output->lock);
    buffer->volume = static_cast<int>(hundredths_db);
    update_targets(buffer);
    return true;
}

bool sound_buffer_set_frequency(SoundBuffer* buffer, int64_t samples_per_second) {
    if (samples_per_second < FREQUENCY_MIN || samples_per_second > FREQUENCY_MAX) return false;
    std::lock_guard guard(buffer->output->lock);
    buffer->frequency = static_cast<int>(samples_per_second);
    // The position stays, so a playing sound changes pitch from the next mixed frame without
    // jumping.
    buffer->cursor.step = step_for(buffer->frequency);
    return true;
}

bool sound_buffer_set_pan(SoundBuffer* buffer, int64_t hundredths_db) {
    if (hundredths_db < PAN_LEFT || hundredths_db > PAN_RIGHT) return false;
    std::lock_guard guard(buffer->output->lock);
    buffer->pan = static_cast<int>(hundredths_db);
    update_targets(buffer);
    return true;
}

int sound_buffer_status(SoundBuffer* buffer) {
    std::lock_guard guard(buffer->output->lock);
    // A tail still fading after a stop does not count as playing.
    if (!buffer->playing) return 0;
    return STATUS_PLAYING | (buffer->cursor.looping ? STATUS_LOOPING : 0);
}

}  // namespace platform
