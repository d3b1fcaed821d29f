// The sound device: 8-bit unsigned mono sample buffers, mixed in software into one 44,100 Hz
// stereo 16-bit output. The output is SDL's audio device, or a silent sink paced by the clock
// when there is no sound card or the run is headless; on the virtual clock every millisecond the
// clock moves on is rendered at once, so headless runs are exact and repeatable.
//
// Every call takes the device lock; none of the per-frame calls (play, stop, position, volume,
// frequency, pan, status) allocates.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

struct SoundOutput;
struct SoundBuffer;

constexpr int OUTPUT_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int DEFAULT_BUFFER_FREQUENCY = 22050;
// The largest frames block mixed in one go; also the SDL device's buffer length.
constexpr int MIX_BLOCK_FRAMES = 512;

constexpr int VOLUME_SILENT = -10000;  // hundredths of a decibel
constexpr int VOLUME_FULL = 0;
constexpr int PAN_LEFT = -10000;  // right channel attenuated by 100 dB
constexpr int PAN_RIGHT = 10000;
constexpr int FREQUENCY_MIN = 100;
constexpr int FREQUENCY_MAX = 100000;
constexpr uint32_t BUFFER_BYTES_MIN = 4;
constexpr uint32_t BUFFER_BYTES_MAX = 0x0FFFFFFF;

constexpr int STATUS_PLAYING = 1;
constexpr int STATUS_LOOPING = 4;

// Where the mix goes and what plays the music, chosen once at start-up.
struct AudioSettings {
    bool sound_card = false;  // SDL's default audio device, else a silent sink paced by the clock
    std::string wav_path;     // the whole mix also written here as a WAV file, when set
    std::string soundfont;    // the music's SoundFont in place of the found one, when set
};

// Opens the output: on the virtual clock, a sink the clock drives; asked for a sound card, SDL's
// default audio device, or (with one warning line) the paced sink when SDL cannot open one; else a
// sink paced by the real clock. With a WAV path, the whole mix is also written there (complete once
// the output is closed). Null, with one line on stderr, only when the WAV file cannot be created.
SoundOutput* sound_output_open(const AudioSettings& settings);
void sound_output_close(SoundOutput* output);
// True when the mix reaches a real sound card.
bool sound_output_audible(const SoundOutput* output);

// A source mixed into the output after the buffers (the music synthesiser). It adds `frames`
// frames into the two float channels (full scale 1.0); it runs under the device lock.
using MixSource = void (*)(void* context, float* left, float* right, int frames);
void sound_output_set_source(SoundOutput* output, MixSource source, void* context);
// Runs `action(context)` under the device lock, for callers that keep state the mixer reads.
void sound_output_locked(SoundOutput* output, void (*action)(void* context), void* context);

// The player's volumes, in percent of full (0..100): the music scales the source, the effects
// every buffer, on top of the buffers' own volumes. Both 100 leave the mix exactly as it was.
void set_output_volumes(int music_percent, int effects_percent);

// Holds the output still (a paused sound card plays nothing and moves nothing on) or lets it go on.
void sound_output_pause(bool paused);

// A new, silent buffer of `bytes` samples at 22,050 Hz, full volume, centred, stopped.
// Null when the size is outside BUFFER_BYTES_MIN..BUFFER_BYTES_MAX.
SoundBuffer* sound_buffer_create(SoundOutput* output, uint32_t bytes);
// Copies `bytes` samples into the buffer from `offset`; false when they do not fit.
bool sound_buffer_write(SoundBuffer* buffer, uint32_t offset, const uint8_t* samples, uint32_t bytes);
// A second buffer playing the same samples on its own; it starts with the source's settings, stopped.
SoundBuffer* sound_buffer_duplicate(SoundBuffer* source);
// Stops the buffer and frees it (the samples go with the last buffer sharing them).
void sound_buffer_release(SoundBuffer* buffer);

bool sound_buffer_play(SoundBuffer* buffer, bool looping);
bool sound_buffer_stop(SoundBuffer* buffer);
bool sound_buffer_set_position(SoundBuffer* buffer, uint32_t byte_offset);
// Refused (false, value kept) outside VOLUME_SILENT..VOLUME_FULL.
bool sound_buffer_set_volume(SoundBuffer* buffer, int64_t hundredths_db);
// Refused (false, value kept) outside FREQUENCY_MIN..FREQUENCY_MAX.
bool sound_buffer_set_frequency(SoundBuffer* buffer, int64_t samples_per_second);
// Refused (false, value kept) outside PAN_LEFT..PAN_RIGHT.
bool sound_buffer_set_pan(SoundBuffer* buffer, int64_t hundredths_db);
// STATUS_PLAYING, plus STATUS_LOOPING while playing in a loop.
int sound_buffer_status(SoundBuffer* buffer);

}  // namespace platform
