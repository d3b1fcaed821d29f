// One FluidSynth synthesiser and its SoundFont, fed the started track's events as the output is rendered.
#include "platform/services/music_synth.h"

#include <fluidsynth.h>
#ifdef _OPENMP
#include <omp.h>
#endif

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/adapters/quiet_stderr.h"
#include "platform/services/files.h"
#include "platform/services/music_sequence.h"
#include "platform/services/sound_device.h"

namespace platform {

struct MusicTrack {
    MidiSequence sequence;  // read and timed once, at load
};

struct MusicSynth {
    SoundOutput* output = nullptr;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    const MusicTrack* playing = nullptr;  // the started track, until it is stopped
    size_t next_event = 0;
    uint64_t position = 0;  // frames rendered since the track started
    // Nothing left to play and nothing sounding, the effects' tails died away: the synthesiser is
    // not run. The frames passed by meanwhile are kept to take up FluidSynth's block where it was.
    bool resting = false;
    uint64_t rested_frames = 0;
    float left[MIX_BLOCK_FRAMES] = {};
    float right[MIX_BLOCK_FRAMES] = {};
};

namespace {

constexpr const char* SOUND_FONT_FOLDER = "/usr/share/sounds/sf2/";
constexpr const char* DEFAULT_SOUND_FONTS[] = {"default-GM.sf2", "TimGM6mb.sf2"};
constexpr const char* PACKAGE_HINT =
    "install the Debian package timgm6mb-soundfont or fluid-soundfont-gm, or name one with --soundfont FILE";
constexpr int MIDI_CHANNELS = 16;
// FluidSynth's default of 0.2 leaves a General MIDI song some 30 dB under the effects' full scale.
constexpr double SYNTH_GAIN = 0.5;

// Runs `action` under the sound device's lock: the mixer renders the synthesiser on its own thread.
template <typename Action>
void locked(MusicSynth* synth, Action action) {
    sound_output_locked(
        synth->output, [](void* context) { (*static_cast<Action*>(context))(); }, &action);
}

void send(fluid_synth_t* synth, const MidiEvent& e) {
    const int channel = e.status & 0x0F;
    switch (e.status & 0xF0) {
        case 0x80: fluid_synth_noteoff(synth, channel, e.data1); break;
        case 0x90: fluid_synth_noteon(synth, channel, e.data1, e.data2); break;
        case 0xA0: fluid_synth_key_pressure(synth, channel, e.data1, e.data2); break;
        case 0xB0: fluid_synth_cc(synth, channel, e.data1, e.data2); break;
        case 0xC0: fluid_synth_program_change(synth, channel, e.data1); break;
        case 0xD0: fluid_synth_channel_pressure(synth, channel, e.data1); break;
        case 0xE0: fluid_synth_pitch_bend(synth, channel, e.data2 << 7 | e.data1); break;
        default: break;
    }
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
        send(music->synth, events[music->next_event++]);
}

bool events_left(const MusicSynth* music) {
    return music->playing && music->next_event < music->playing->sequence.events.size();
}

// Under a sixteenth of the 16-bit output's step: what is left of the effects' tails once they die
// away (FluidSynth's reverb never reaches exact zero).
constexpr float INAUDIBLE = 1.0f / (32768.0f * 16.0f);

// The rendered block is as good as silence, and so would every one after it be until a track plays.
bool falls_silent(const MusicSynth* music, int frames) {
    if (events_left(music) || fluid_synth_get_active_voice_count(music->synth) > 0) return false;
    for (int i = 0; i < frames; ++i)
        if (std::fabs(music->left[i]) >= INAUDIBLE || std::fabs(music->right[i]) >= INAUDIBLE) return false;
    return true;
}

// Renders as many frames as FluidSynth would have rendered into the part of its block that the rest
// passed by, so events fall on the same frames of its blocks as without the rest.
void wake(MusicSynth* music) {
    const int block = fluid_synth_get_internal_bufsize(music->synth);
    const int owed = static_cast<int>(music->rested_frames % static_cast<uint64_t>(block));
    if (owed > 0) fluid_synth_write_float(music->synth, owed, music->left, 0, 1, music->right, 0, 1);
    music->resting = false;
    music->rested_frames = 0;
}

// Each event starts on its own frame: the block is rendered in pieces between events.
void render(void* context, float* left, float* right, int frames) {
    auto music = static_cast<MusicSynth*>(context);
    if (music->resting && !events_left(music)) {
        music->rested_frames += static_cast<uint64_t>(frames);
        music->position += static_cast<uint64_t>(frames);
        return;
    }
    if (music->resting) wake(music);
    for (int done = 0; done < frames;) {
        send_due_events(music);
        const int piece = frames_until_next_event(music, frames - done);
        fluid_synth_write_float(music->synth, piece, music->left, done, 1, music->right, done, 1);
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
void release_notes(fluid_synth_t* synth) {
    fluid_synth_all_notes_off(synth, -1);
    for (int channel = 0; channel < MIDI_CHANNELS; ++channel) fluid_synth_cc(synth, channel, 64, 0);
}

// What a track may rely on at its start, without cutting off the release of the last one.
void reset_channels(fluid_synth_t* synth) {
    for (int channel = 0; channel < MIDI_CHANNELS; ++channel) {
        fluid_synth_cc(synth, channel, 121, 0);  // reset all controllers
        fluid_synth_cc(synth, channel, 0, 0);    // bank 0
        fluid_synth_cc(synth, channel, 7, 100);  // volume
        fluid_synth_cc(synth, channel, 10, 64);  // pan centre
        fluid_synth_program_change(synth, channel, 0);
    }
}

void stop_track(MusicSynth* music) {
    music->playing = nullptr;
    release_notes(music->synth);
}

// The SoundFont to load and where its name came from; false (after saying why) when there is none.
bool choose_soundfont(const std::string& named, std::string* path, std::string* origin) {
    const char* environment = std::getenv("BRINDLEWAY_SOUNDFONT");
    if (!named.empty()) {
        *path = named;
        *origin = "--soundfont";
    } else if (environment && *environment) {
        *path = environment;
        *origin = "BRINDLEWAY_SOUNDFONT";
    } else {
        for (const char* name : DEFAULT_SOUND_FONTS) {
            *path = std::string(SOUND_FONT_FOLDER) + name;
            *origin = "the system";
            if (!not_a_file(*path)) return true;
        }
        std::fprintf(stderr, "brindleway: no General MIDI SoundFont in %s, music is silent: %s\n", SOUND_FONT_FOLDER,
                     PACKAGE_HINT);
        return false;
    }
    const char* problem = not_a_file(*path);
    if (!problem) return true;
    std::fprintf(stderr, "brindleway: the SoundFont %s (from %s) %s, music is silent: %s\n", path->c_str(),
                 origin->c_str(), problem, PACKAGE_HINT);
    return false;
}

void silence_fluidsynth_log() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
}

bool load_soundfont_quietly(fluid_synth_t* synth, const std::string& path) {
    QuietStderr quiet;
#ifdef _OPENMP
    // FluidSynth reads the samples on a team of OpenMP threads, one a core, which spin while they
    // wait: for a small SoundFont that costs more than twice the reading itself. One reader is quicker.
    omp_set_num_threads(1);
#endif
    return fluid_synth_sfload(synth, path.c_str(), 1) != FLUID_FAILED;
}

}  // namespace

MusicSynth* music_synth_open(SoundOutput* output, const std::string& soundfont) {
    if (!output) return nullptr;
    silence_fluidsynth_log();
    std::string path, origin;
    if (!choose_soundfont(soundfont, &path, &origin)) return nullptr;

    auto music = new MusicSynth;
    music->output = output;
    music->settings = new_fluid_settings();
    fluid_settings_setnum(music->settings, "synth.sample-rate", OUTPUT_RATE);
    fluid_settings_setint(music->settings, "synth.lock-memory", 0);
    fluid_settings_setnum(music->settings, "synth.gain", SYNTH_GAIN);
    music->synth = new_fluid_synth(music->settings);
    const char* problem = !fluid_is_soundfont(path.c_str())                              ? "is not a SoundFont"
                          : !music->synth || !load_soundfont_quietly(music->synth, path) ? "does not load"
                                                                                         : nullptr;
    if (problem) {
        std::fprintf(stderr, "brindleway: the SoundFont %s (from %s) %s, music is silent: %s\n", path.c_str(),
                     origin.c_str(), problem, PACKAGE_HINT);
        music_synth_close(music);
        return nullptr;
    }
    sound_output_set_source(output, &render, music);
    return music;
}

void music_synth_close(MusicSynth* music) {
    if (!music) return;
    if (music->synth) {
        sound_output_set_source(music->output, nullptr, nullptr);  // the mixer lets go of it here
        delete_fluid_synth(music->synth);
    }
    delete_fluid_settings(music->settings);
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
        reset_channels(music->synth);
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
