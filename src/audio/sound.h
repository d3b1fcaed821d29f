// Sound effects: wave files loaded into a table of 256 slots, played by id.
#pragma once
#include <cstdint>
#include "platform/services/sound_device.h"

enum SoundSlotState : int32_t { SOUND_SLOT_FREE = 0, SOUND_SLOT_LOADED = 1 };

struct SoundSlot {
    platform::SoundBuffer* buffer;
    int32_t state;
    int32_t rate;
    int32_t size;
    int32_t id;
};

constexpr int SOUND_SLOTS = 256;
constexpr int SOUND_BUFFER_FLAGS = 224;  // frequency, pan and volume control
constexpr int SOUND_PLAY_LOOPING = 1;
constexpr int SOUND_STATUS_PLAYING = 1;
constexpr int SOUND_STATUS_LOOPING = 4;

extern SoundSlot sound_table[SOUND_SLOTS];
extern platform::SoundOutput* sound_device;
extern int sound_first_init;

// The first start opens the device with the settings (by default silent, paced by the clock, no
// WAV file); every later one only empties the table.
int sound_init(const platform::AudioSettings& settings = {});
int sound_load_wav(const char* file_name, int flags);
int sound_replicate(int source_id);
int sound_play(int id, int flags);
int sound_set_volume(int id, int volume);
int sound_set_frequency(int id, int frequency);
int sound_set_pan(int id, int pan);
int sound_stop(int id);
int sound_delete(int id);
int sound_stop_all();
int sound_delete_all();
int sound_status(int id);
int sound_shutdown();
