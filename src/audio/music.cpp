// Background music: the table of 64 tracks and the one track playing at a time.
#include "audio/music.h"

#include "audio/sound.h"
#include "platform/services/music_synth.h"

MusicSlot music_table[MUSIC_SLOTS];
// The id of the track last started, or -1 when there is none.
int current_music = -1;

namespace {

platform::MusicSynth* music_performance = nullptr;

// The slot of `id` when it holds a loaded track, else null.
MusicSlot* loaded_slot(int id) {
    // Tested before the table is indexed, so the -1 of an idle current_music gives null and
    // callers may pass it on.
    if (id < 0 || id >= MUSIC_SLOTS) return nullptr;
    MusicSlot& slot = music_table[id];
    return slot.segment && slot.state != MUSIC_SLOT_FREE ? &slot : nullptr;
}

}  // namespace

int music_init(const std::string& soundfont) {
    if (music_performance) music_shutdown();  // a second start leaves nothing of the first behind
    music_performance = platform::music_synth_open(sound_device, soundfont);
    if (!music_performance) return 0;
    for (int i = 0; i < MUSIC_SLOTS; ++i) music_table[i] = MusicSlot{nullptr, nullptr, i, MUSIC_SLOT_FREE};
    current_music = -1;
    return 1;
}

// Takes the lowest free slot and returns its id, or -1 without a synthesiser, with all 64 slots
// taken or when the file won't load. The slot is written only after the load succeeds, so a
// refused file leaves it free.
int music_load_midi(const char* file_name) {
    if (!music_performance) return -1;
    int id = 0;
    while (id < MUSIC_SLOTS && music_table[id].state != MUSIC_SLOT_FREE) ++id;
    if (id == MUSIC_SLOTS) return -1;
    platform::MusicTrack* segment = platform::music_track_load(music_performance, file_name);
    if (!segment) return -1;
    MusicSlot& slot = music_table[id];
    slot.segment = segment;
    slot.segment_state = nullptr;
    slot.state = MUSIC_SLOT_LOADED;
    return id;
}

int music_play(int id) {
    MusicSlot* slot = loaded_slot(id);
    if (!slot) return 0;
    // This has to come before current_music is set below, since music_stop puts it back to -1.
    // Playing the current track again therefore stops and restarts it.
    if (current_music != -1) music_stop(current_music);
    platform::music_track_play(music_performance, slot->segment);
    slot->segment_state = slot->segment;
    current_music = id;
    slot->state = MUSIC_SLOT_PLAYING;
    return 1;
}

int music_stop(int id) {
    MusicSlot* slot = loaded_slot(id);
    if (!slot) return 0;
    platform::music_track_stop(music_performance, slot->segment);
    slot->state = MUSIC_SLOT_STOPPED;
    current_music = -1;
    return 1;
}

int music_status(int id) {
    MusicSlot* slot = loaded_slot(id);
    if (!slot) return 0;
    // The synthesiser is asked each time, so a track that has run out turns from PLAYING to
    // STOPPED here. An empty slot returned 0 above, the same value as MUSIC_SLOT_FREE.
    slot->state =
        platform::music_track_playing(music_performance, slot->segment) ? MUSIC_SLOT_PLAYING : MUSIC_SLOT_STOPPED;
    return slot->state;
}

void music_keep_playing(int id) {
    if (music_status(id) != MUSIC_SLOT_PLAYING) music_play(id);
}

int music_delete(int id) {
    if (id < 0 || id >= MUSIC_SLOTS) return 1;
    MusicSlot& slot = music_table[id];
    // A slot already emptied is passed over, so deleting twice releases the track once.
    if (slot.segment) {
        platform::music_track_release(music_performance, slot.segment);
        slot.segment = nullptr;
        slot.segment_state = nullptr;
        slot.state = MUSIC_SLOT_FREE;
    }
    return 1;
}

int music_delete_all() {
    for (int id = 0; id < MUSIC_SLOTS; ++id) music_delete(id);
    return 1;
}

int music_shutdown() {
    if (music_performance) platform::music_stop_all(music_performance);
    // The tracks are released through the synthesiser, so this must come before it is closed.
    music_delete_all();
    platform::music_synth_close(music_performance);
    music_performance = nullptr;
    return 1;
}
