// The SoundFont synthesiser that music plays into: FluidSynth in the native build, the page's in the
// browser. The music player (music_player.cpp) times the tracks and sends their events; an engine
// only sounds them.
#pragma once
#include <string>

#include "platform/services/music_sequence.h"

namespace platform {

struct SynthEngine;

// Null, with one line on stderr naming the problem, when there is no synthesiser to play into.
SynthEngine* synth_engine_open(const std::string& soundfont);
void synth_engine_close(SynthEngine* engine);

void synth_engine_send(SynthEngine* engine, const MidiEvent& event);
// Every note into its release, as a note-off would.
void synth_engine_all_notes_off(SynthEngine* engine);
// Renders `frames` frames into left and right from `offset` on, replacing what was there.
void synth_engine_write(SynthEngine* engine, int frames, float* left, float* right, int offset);

// Whether the engine sounds yet: the page's synthesiser may still be fetching its SoundFont, and
// the music waits at its start until it has it. Native engines always do.
bool synth_engine_ready(SynthEngine* engine);
// Whether notes may still be sounding; an engine that cannot tell answers true.
bool synth_engine_sounding(SynthEngine* engine);
// The frames the engine renders at a time inside: a rest is taken up where that block was.
int synth_engine_block_frames(SynthEngine* engine);

}  // namespace platform
