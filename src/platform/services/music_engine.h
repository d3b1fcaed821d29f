// The SoundFont synthesiser the music sequencer plays into: FluidSynth natively, the page's
// synthesiser in the browser. Both take channel messages and render float frames at the output rate.
#pragma once
#include <string>

#include "platform/services/music_sequence.h"

namespace platform {

struct SynthEngine;

// The synthesiser with its General MIDI SoundFont loaded (natively the one named by --soundfont, else
// $BRINDLEWAY_SOUNDFONT, else Debian's). Null, with one line on stderr naming the problem when a user
// can mend it, when there is none: the music is then silent.
SynthEngine* synth_engine_open(const std::string& soundfont);
void synth_engine_close(SynthEngine* engine);

// One channel message (note, controller, program, pressure or bend), at once.
void synth_engine_send(SynthEngine* engine, const MidiEvent& event);
// Notes of every channel into their release.
void synth_engine_all_notes_off(SynthEngine* engine);
// Renders `frames` frames into left[offset...] and right[offset...].
void synth_engine_write(SynthEngine* engine, int frames, float* left, float* right, int offset);

}  // namespace platform
