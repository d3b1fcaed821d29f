// The native build's synthesiser: FluidSynth with a General MIDI SoundFont.
#include <fluidsynth.h>
#ifdef _OPENMP
#include <omp.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/desktop/notices.h"
#include "platform/desktop/quiet_stderr.h"
#include "platform/services/files.h"
#include "platform/services/log.h"
#include "platform/services/sound_device.h"
#include "platform/services/soundfont_search.h"
#include "platform/services/synth_engine.h"

namespace platform {

// Both pointers belong to the engine. synth_engine_open fills them and synth_engine_close deletes
// them; the synth is built from the settings, so the settings must outlive it.
struct SynthEngine {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
};

namespace {

constexpr const char* PACKAGE_HINT =
    "install the Debian package timgm6mb-soundfont or fluid-soundfont-gm, or name one with --soundfont FILE";
// FluidSynth's default of 0.2 leaves a General MIDI song some 30 dB under the effects' full scale.
constexpr double SYNTH_GAIN = 0.5;

// The SoundFont to load and where its name came from; false (after saying why) when there is none.
bool choose_soundfont(const std::string& named, std::string* path, std::string* origin) {
    // Null when the variable is not set. An empty value counts as not set too, so it falls through
    // to the search.
    const char* environment = std::getenv("BRINDLEWAY_SOUNDFONT");
    // The option wins over the environment, and the environment over the search of the system's
    // folders.
    if (!named.empty()) {
        *path = named;
        *origin = "--soundfont";
    } else if (environment && *environment) {
        *path = environment;
        *origin = "BRINDLEWAY_SOUNDFONT";
    } else {
        const char* data_dirs = std::getenv("XDG_DATA_DIRS");
        std::vector<std::string> found = find_soundfonts(data_dirs);
        *origin = "the system";
        // The first font found is taken, and it returns at once without the check that named paths
        // get below.
        if (!found.empty()) {
            *path = found.front();
            return true;
        }
        // Joins the searched folders for the warning. The separator goes in only once the list has
        // something in it, so A and B give "A, B".
        std::string folders;
        for (const std::string& folder : soundfont_folders(data_dirs))
            folders += (folders.empty() ? "" : ", ") + folder;
        log_warning("no General MIDI SoundFont in %s, music is silent: %s", folders.c_str(), PACKAGE_HINT);
        show_notice("No music: no SoundFont found");
        return false;
    }
    // Only a path from the option or the environment gets here. A bad one ends in silence and does
    // not fall back to the search, so a mistyped name is reported and not hidden by another font.
    // The problem is worded to fit into the sentence of the warning.
    const char* problem = not_a_file(*path);
    if (!problem) return true;
    log_warning("the SoundFont %s (from %s) %s, music is silent: %s", path->c_str(), origin->c_str(), problem,
                PACKAGE_HINT);
    return false;
}

// A null handler makes FluidSynth drop the messages of that level. The setting holds for the whole
// process, not for one synth, so it can be made before any synth exists.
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
    // The final 1 makes the channels choose their presets again, now from this font. The result is
    // the font's id, or FLUID_FAILED. Stderr stays quiet until this returns.
    return fluid_synth_sfload(synth, path.c_str(), 1) != FLUID_FAILED;
}

}  // namespace

// Gives null when there is no usable font, with the reason already logged; otherwise the caller
// owns the engine and ends it with synth_engine_close. The log is silenced first so that making
// the settings and the synth is quiet as well.
SynthEngine* synth_engine_open(const std::string& soundfont) {
    silence_fluidsynth_log();
    std::string path, origin;
    if (!choose_soundfont(soundfont, &path, &origin)) return nullptr;

    auto engine = new SynthEngine;
    engine->settings = new_fluid_settings();
    // The settings go in before new_fluid_synth, which reads them as it builds the synth. The rate
    // must be the mixer's own, or the music would play at the wrong pitch and speed.
    fluid_settings_setnum(engine->settings, "synth.sample-rate", OUTPUT_RATE);
    // Leaves the samples in ordinary memory that can be paged out, not locked into RAM.
    fluid_settings_setint(engine->settings, "synth.lock-memory", 0);
    fluid_settings_setnum(engine->settings, "synth.gain", SYNTH_GAIN);
    engine->synth = new_fluid_synth(engine->settings);
    // The order matters: the file's type is checked first and needs no synth, and a null synth
    // stops the chain before the load could use it. A synth that was not created is therefore also
    // reported as "does not load".
    const char* problem = !fluid_is_soundfont(path.c_str())                                ? "is not a SoundFont"
                          : !engine->synth || !load_soundfont_quietly(engine->synth, path) ? "does not load"
                                                                                           : nullptr;
    if (problem) {
        log_warning("the SoundFont %s (from %s) %s, music is silent: %s", path.c_str(), origin.c_str(), problem,
                    PACKAGE_HINT);
        // The engine may be half built here; closing copes with a null synth.
        synth_engine_close(engine);
        return nullptr;
    }
    log_info("music from the SoundFont %s (from %s)", path.c_str(), origin.c_str());
    return engine;
}

void synth_engine_close(SynthEngine* engine) {
    if (!engine) return;
    // The synth goes before the settings it was made from.
    if (engine->synth) delete_fluid_synth(engine->synth);
    delete_fluid_settings(engine->settings);
    delete engine;
}

// Takes one channel message apart: the high four bits of the status choose the call, the low four
// the channel. Status 0x93 is a note on for channel 3. FluidSynth takes a note on with velocity 0
// as a note off, so that needs no case here.
void synth_engine_send(SynthEngine* engine, const MidiEvent& e) {
    fluid_synth_t* synth = engine->synth;
    const int channel = e.status & 0x0F;
    switch (e.status & 0xF0) {
        case 0x80: fluid_synth_noteoff(synth, channel, e.data1); break;
        case 0x90: fluid_synth_noteon(synth, channel, e.data1, e.data2); break;
        case 0xA0: fluid_synth_key_pressure(synth, channel, e.data1, e.data2); break;
        case 0xB0: fluid_synth_cc(synth, channel, e.data1, e.data2); break;
        case 0xC0: fluid_synth_program_change(synth, channel, e.data1); break;
        case 0xD0: fluid_synth_channel_pressure(synth, channel, e.data1); break;
        // Two seven-bit halves make a 14-bit bend, the low half first: data1 0 and data2 64 give
        // 64 << 7 = 8192, the centre, which is no bend.
        case 0xE0: fluid_synth_pitch_bend(synth, channel, e.data2 << 7 | e.data1); break;
        // Statuses from 0xF0 up are system messages with no channel, and are ignored.
        default: break;
    }
}

// Channel -1 means all of them. The notes are released, not cut, so their tails can still sound
// for a while.
void synth_engine_all_notes_off(SynthEngine* engine) { fluid_synth_all_notes_off(engine->synth, -1); }

// Fills frames samples in each of two separate buffers, from index offset on, with a step of 1.
// Both need room for offset + frames floats.
void synth_engine_write(SynthEngine* engine, int frames, float* left, float* right, int offset) {
    fluid_synth_write_float(engine->synth, frames, left, offset, 1, right, offset, 1);
}

// The font is loaded before synth_engine_open returns, so an engine that exists is ready.
bool synth_engine_ready(SynthEngine*) { return true; }

// Voices fading after their note off still count, so this stays true until the last tail has died
// away.
bool synth_engine_sounding(SynthEngine* engine) { return fluid_synth_get_active_voice_count(engine->synth) > 0; }

// FluidSynth renders in blocks of this many frames, so an event sent partway through one is heard
// from the next.
int synth_engine_block_frames(SynthEngine* engine) { return fluid_synth_get_internal_bufsize(engine->synth); }

}  // namespace platform
