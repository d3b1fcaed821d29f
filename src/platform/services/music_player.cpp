// The music player: the started track's events sent to the synthesiser as the output is rendered, so
// each falls on its own frame, and the synthesiser let rest while nothing plays or sounds.
#include <cmath>
#include <string>
#include <vector>

#include "platform/services/files.h"
#include "platform/services/music_sequence.h"
#include "platform/services/music_synth.h"
#include "platform/services/sound_device.h"
#include "platform/services/synth_engine.h"

namespace platform {

struct MusicTrack {
    MidiSequence sequence;  // read and timed once, at load
};

struct MusicSynth {
    SoundOutput* output = nullptr;
    SynthEngine* engine = nullptr;
    const MusicTrack* playing = nullptr;  // the started track, until it is stopped
    size_t next_event = 0;
    uint64_t position = 0;  // frames rendered since the track started
    // Nothing left to play and nothing sounding, the effects' tails died away: the synthesiser is
    // not run. The frames passed by meanwhile are kept to take up the engine's block where it was.
    bool resting = false;
    uint64_t rested_frames = 0;
    float left[MIX_BLOCK_FRAMES] = {};
    float right[MIX_BLOCK_FRAMES] = {};
};

namespace {

constexpr int MIDI_CHANNELS = 16;

// Runs `action` under the sound device's lock: the mixer renders the synthesiser on its own thread.
template <typename Action>
void locked(MusicSynth* synth, Action action) {
    sound_output_locked(
        synth->output, [](void* context) { (*static_cast<Action*>(context))(); }, &action);
}

void send(SynthEngine* engine, int status, int data1, int data2) {
    synth_engine_send(
        engine, MidiEvent{0, static_cast<uint8_t>(status), static_cast<uint8_t>(data1), static_cast<uint8_t>(data2)});
}

// Frames to render before the started track's next event is due (all of them when none is).
int frames_until_next_event(const MusicSynth* music, int frames) {
    if (!music->playing) return frames;
    const std::vector<MidiEvent>& events = music->playing->sequence.events;
    if (music->next_event >= events.size()) return frames;
    const uint64_t due = events[music->next_event].frame;
    return due - music->position < static_cast<uint64_t>(frames) ? static_cast<int>(due - music->position) : frames;
}

void send_due_events(MusicSynth* music) {
    if (!music->playing) return;
    const std::vector<MidiEvent>& events = music->playing->sequence.events;
    while (music->next_event < events.size() && events[music->next_event].frame <= music->position)
        synth_engine_send(music->engine, events[music->next_event++]);
}

bool events_left(const MusicSynth* music) {
    return music->playing && music->next_event < music->playing->sequence.events.size();
}

// Under a sixteenth of the 16-bit output's step: what is left of the effects' tails once they die
// away (FluidSynth's reverb never reaches exact zero).
constexpr float INAUDIBLE = 1.0f / (32768.0f * 16.0f);

// The rendered block is as good as silence, and so would every one after it be until a track plays.
bool falls_silent(const MusicSynth* music, int frames) {
    if (events_left(music) || synth_engine_sounding(music->engine)) return false;
    for (int i = 0; i < frames; ++i)
        if (std::fabs(music->left[i]) >= INAUDIBLE || std::fabs(music->right[i]) >= INAUDIBLE) return false;
    return true;
}

// Renders as many frames as the engine would have rendered into the part of its block that the rest
// passed by, so events fall on the same frames of its blocks as without the rest.
void wake(MusicSynth* music) {
    const int block = synth_engine_block_frames(music->engine);
    const int owed = static_cast<int>(music->rested_frames % static_cast<uint64_t>(block));
    if (owed > 0) synth_engine_write(music->engine, owed, music->left, music->right, 0);
    music->resting = false;
    music->rested_frames = 0;
}

// Each event starts on its own frame: the block is rendered in pieces between events.
void render(void* context, float* left, float* right, int frames) {
    auto music = static_cast<MusicSynth*>(context);
    if (!synth_engine_ready(music->engine)) return;  // the track keeps its place, at its start
    if (music->resting && !events_left(music)) {
        music->rested_frames += static_cast<uint64_t>(frames);
        music->position += static_cast<uint64_t>(frames);
        return;
    }
    if (music->resting) wake(music);
    for (int done = 0; done < frames;) {
        send_due_events(music);
        const int piece = frames_until_next_event(music, frames - done);
        synth_engine_write(music->engine, piece, music->left, music->right, done);
        music->position += static_cast<uint64_t>(piece);
        done += piece;
    }
    for (int i = 0; i < frames; ++i) {
        left[i] += music->left[i];
        right[i] += music->right[i];
    }
    music->resting = falls_silent(music, frames);
}

// Notes go into their release, sustained ones too, so a stop never cuts a sound off.
void release_notes(SynthEngine* engine) {
    synth_engine_all_notes_off(engine);
    for (int channel = 0; channel < MIDI_CHANNELS; ++channel) send(engine, 0xB0 | channel, 64, 0);
}

// What a track may rely on at its start, without cutting off the release of the last one.
void reset_channels(SynthEngine* engine) {
    for (int channel = 0; channel < MIDI_CHANNELS; ++channel) {
        send(engine, 0xB0 | channel, 121, 0);  // reset all controllers
        send(engine, 0xB0 | channel, 0, 0);    // bank 0
        send(engine, 0xB0 | channel, 7, 100);  // volume
        send(engine, 0xB0 | channel, 10, 64);  // pan centre
        send(engine, 0xC0 | channel, 0, 0);
    }
}

void stop_track(MusicSynth* music) {
    music->playing = nullptr;
    release_notes(music->engine);
}

}  // namespace

MusicSynth* music_synth_open(SoundOutput* output, const std::string& soundfont) {
    if (!output) return nullptr;
    SynthEngine* engine = synth_engine_open(soundfont);
    if (!engine) return nullptr;
    auto music = new MusicSynth;
    music->output = output;
    music->engine = engine;
    sound_output_set_source(output, &render, music);
    return music;
}

void music_synth_close(MusicSynth* music) {
    if (!music) return;
    sound_output_set_source(music->output, nullptr, nullptr);  // the mixer lets go of it here
    synth_engine_close(music->engine);
    delete music;
}

MusicTrack* music_track_load(MusicSynth* music, const char* game_name) {
    if (!music) return nullptr;
    auto track = new MusicTrack;
    std::string bytes;
    bool read = read_whole_file(game_name, &bytes);
    if (!read || !parse_midi_file(bytes, OUTPUT_RATE, &track->sequence)) {
        if (read) report_unreadable(game_name);
        delete track;
        return nullptr;
    }
    return track;
}

void music_track_release(MusicSynth* music, MusicTrack* track) {
    if (!track) return;
    if (music)
        locked(music, [&] {
            if (music->playing == track) stop_track(music);
        });
    delete track;
}

void music_track_play(MusicSynth* music, MusicTrack* track) {
    if (!music || !track) return;
    locked(music, [&] {
        stop_track(music);
        reset_channels(music->engine);
        music->playing = track;
        music->next_event = 0;
        music->position = 0;
    });
}

void music_track_stop(MusicSynth* music, MusicTrack* track) {
    if (!music) return;
    locked(music, [&] {
        if (music->playing == track) stop_track(music);
    });
}

void music_stop_all(MusicSynth* music) {
    if (!music) return;
    locked(music, [&] { stop_track(music); });
}

bool music_track_playing(MusicSynth* music, MusicTrack* track) {
    if (!music || !track) return false;
    bool playing = false;
    locked(music, [&] { playing = music->playing == track && music->position < track->sequence.end_frame; });
    return playing;
}

}  // namespace platform
