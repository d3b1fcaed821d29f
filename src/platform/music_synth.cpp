// One FluidSynth synthesiser, its SoundFont, and a MIDI file player per started track.
#include "platform/music_synth.h"

#include <fluidsynth.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/audio_quiet_stderr.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/sound_device.h"

namespace platform {

struct MusicTrack {
    std::string bytes;  // the whole Standard MIDI File
};

struct MusicSynth {
    SoundOutput* output = nullptr;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;  // the started track's, until it is stopped
    MusicTrack* playing = nullptr;
    float left[kMixBlockFrames] = {};
    float right[kMixBlockFrames] = {};
};

namespace {

constexpr const char* kSoundFontFolder = "/usr/share/sounds/sf2/";
constexpr const char* kDefaultSoundFonts[] = {"default-GM.sf2", "TimGM6mb.sf2"};
constexpr const char* kPackageHint =
    "install the Debian package timgm6mb-soundfont or fluid-soundfont-gm, or name one with --soundfont FILE";
constexpr int kMidiChannels = 16;
// FluidSynth's default of 0.2 leaves a General MIDI song some 30 dB under the effects' full scale.
constexpr double kSynthGain = 0.5;

// Runs `action` under the sound device's lock: the mixer renders the synthesiser on its own thread.
template <typename Action>
void locked(MusicSynth* synth, Action action) {
    sound_output_locked(
        synth->output, [](void* context) { (*static_cast<Action*>(context))(); }, &action);
}

void render(void* context, float* left, float* right, int frames) {
    auto music = static_cast<MusicSynth*>(context);
    fluid_synth_write_float(music->synth, frames, music->left, 0, 1, music->right, 0, 1);
    for (int i = 0; i < frames; ++i) {
        left[i] += music->left[i];
        right[i] += music->right[i];
    }
}

uint32_t read_be(const std::string& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A Standard MIDI File: an "MThd" header, then at least as many whole "MTrk" chunks as it counts.
bool is_midi_file(const std::string& bytes) {
    if (bytes.size() < 14 || bytes.compare(0, 4, "MThd") != 0) return false;
    uint64_t header = read_be(bytes, 4, 4);
    uint32_t format = read_be(bytes, 8, 2), tracks = read_be(bytes, 10, 2), division = read_be(bytes, 12, 2);
    if (header < 6 || format > 2 || tracks == 0 || division == 0) return false;
    uint64_t offset = 8 + header;
    uint32_t found = 0;
    while (offset + 8 <= bytes.size()) {
        uint64_t size = read_be(bytes, offset + 4, 4);
        if (offset + 8 + size > bytes.size()) return false;
        if (bytes.compare(offset, 4, "MTrk") == 0) ++found;
        offset += 8 + size;
    }
    return found >= tracks;
}

// Notes go into their release, sustained ones too, so a stop never cuts a sound off.
void release_notes(fluid_synth_t* synth) {
    fluid_synth_all_notes_off(synth, -1);
    for (int channel = 0; channel < kMidiChannels; ++channel) fluid_synth_cc(synth, channel, 64, 0);
}

// What a track may rely on at its start, without cutting off the release of the last one.
void reset_channels(fluid_synth_t* synth) {
    for (int channel = 0; channel < kMidiChannels; ++channel) {
        fluid_synth_cc(synth, channel, 121, 0);  // reset all controllers
        fluid_synth_cc(synth, channel, 0, 0);    // bank 0
        fluid_synth_cc(synth, channel, 7, 100);  // volume
        fluid_synth_cc(synth, channel, 10, 64);  // pan centre
        fluid_synth_program_change(synth, channel, 0);
    }
}

void stop_player(MusicSynth* music) {
    if (music->player) {
        fluid_player_stop(music->player);
        delete_fluid_player(music->player);
        music->player = nullptr;
    }
    music->playing = nullptr;
    release_notes(music->synth);
}

bool file_exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The SoundFont to load and where its name came from; false (after saying why) when there is none.
bool choose_soundfont(std::string* path, std::string* origin) {
    const char* environment = std::getenv("BRINDLEWAY_SOUNDFONT");
    if (!backend_options().soundfont.empty()) {
        *path = backend_options().soundfont;
        *origin = "--soundfont";
    } else if (environment && *environment) {
        *path = environment;
        *origin = "BRINDLEWAY_SOUNDFONT";
    } else {
        for (const char* name : kDefaultSoundFonts) {
            *path = std::string(kSoundFontFolder) + name;
            *origin = "the system";
            if (file_exists(*path)) return true;
        }
        std::fprintf(stderr, "brindleway: no General MIDI SoundFont in %s, music is silent: %s\n", kSoundFontFolder,
                     kPackageHint);
        return false;
    }
    if (file_exists(*path)) return true;
    std::fprintf(stderr, "brindleway: the SoundFont %s (from %s) does not exist, music is silent: %s\n", path->c_str(),
                 origin->c_str(), kPackageHint);
    return false;
}

void silence_fluidsynth_log() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
}

bool load_soundfont_quietly(fluid_synth_t* synth, const std::string& path) {
    QuietStderr quiet;
    return fluid_synth_sfload(synth, path.c_str(), 1) != FLUID_FAILED;
}

}  // namespace

MusicSynth* music_synth_open(SoundOutput* output) {
    if (!output) return nullptr;
    silence_fluidsynth_log();
    std::string path, origin;
    if (!choose_soundfont(&path, &origin)) return nullptr;

    auto music = new MusicSynth;
    music->output = output;
    music->settings = new_fluid_settings();
    fluid_settings_setnum(music->settings, "synth.sample-rate", kOutputRate);
    fluid_settings_setint(music->settings, "synth.lock-memory", 0);
    fluid_settings_setstr(music->settings, "player.timing-source", "sample");
    fluid_settings_setint(music->settings, "player.reset-synth", 0);
    fluid_settings_setnum(music->settings, "synth.gain", kSynthGain);
    music->synth = new_fluid_synth(music->settings);
    const char* problem = !fluid_is_soundfont(path.c_str())                              ? "is not a SoundFont"
                          : !music->synth || !load_soundfont_quietly(music->synth, path) ? "does not load"
                                                                                         : nullptr;
    if (problem) {
        std::fprintf(stderr, "brindleway: the SoundFont %s (from %s) %s, music is silent: %s\n", path.c_str(),
                     origin.c_str(), problem, kPackageHint);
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
        if (music->player) delete_fluid_player(music->player);
        delete_fluid_synth(music->synth);
    }
    delete_fluid_settings(music->settings);
    delete music;
}

MusicTrack* music_track_load(MusicSynth* music, const char* game_name) {
    if (!music) return nullptr;
    auto track = new MusicTrack;
    bool read = read_whole_file(game_name, &track->bytes);
    if (!read || !is_midi_file(track->bytes)) {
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
            if (music->playing == track) music->playing = nullptr;  // its player keeps its own copy
        });
    delete track;
}

void music_track_play(MusicSynth* music, MusicTrack* track) {
    if (!music || !track) return;
    locked(music, [&] {
        stop_player(music);
        reset_channels(music->synth);
        music->player = new_fluid_player(music->synth);
        if (!music->player) return;
        fluid_player_add_mem(music->player, track->bytes.data(), track->bytes.size());
        fluid_player_play(music->player);
        music->playing = track;
    });
}

void music_track_stop(MusicSynth* music, MusicTrack* track) {
    if (!music) return;
    locked(music, [&] {
        if (music->playing == track) stop_player(music);
    });
}

void music_stop_all(MusicSynth* music) {
    if (!music) return;
    locked(music, [&] { stop_player(music); });
}

bool music_track_playing(MusicSynth* music, MusicTrack* track) {
    if (!music || !track) return false;
    bool playing = false;
    locked(music, [&] {
        if (music->playing != track || !music->player) return;
        // The player reports its end seconds late; the track is over at its last tick. Before its
        // first rendered block the file is not parsed yet and has no length.
        int total = fluid_player_get_total_ticks(music->player);
        playing = fluid_player_get_status(music->player) == FLUID_PLAYER_PLAYING &&
                  (total == 0 || fluid_player_get_current_tick(music->player) < total);
    });
    return playing;
}

}  // namespace platform
