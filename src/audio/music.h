// Background music: MIDI files in a table of 64 slots, one track playing at a time.
#pragma once
#include <cstdint>
#include <string>

namespace platform {
struct MusicTrack;
}

enum MusicSlotState : int32_t {
    MUSIC_SLOT_FREE = 0,
    MUSIC_SLOT_LOADED = 1,
    MUSIC_SLOT_PLAYING = 2,
    MUSIC_SLOT_STOPPED = 3,
};

struct MusicSlot {
    platform::MusicTrack* segment;
    platform::MusicTrack* segment_state;
    int32_t id;
    int32_t state;
};

constexpr int MUSIC_SLOTS = 64;

extern MusicSlot music_table[MUSIC_SLOTS];
extern int current_music;

// Opens the synthesiser on the sound device with the SoundFont named (by default the found one).
int music_init(const std::string& soundfont = {});
int music_load_midi(const char* file_name);
int music_play(int id);
int music_stop(int id);
int music_status(int id);
// Plays the track again whenever it is not playing: called every frame of a screen with music.
void music_keep_playing(int id);
int music_delete(int id);
int music_delete_all();
int music_shutdown();
