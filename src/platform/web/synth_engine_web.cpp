// The page's synthesiser: FluidSynth built for the web (js-synthesizer) with the same General MIDI
// SoundFont as the native build (cut to the presets the tracks play), which the page fetches after
// the menu shows: until it has it the engine is not ready, and the music waits at its start. Headless
// under Node there is none, and the music is silent, as in a native run without a SoundFont.
#include <emscripten/emscripten.h>

#include <string>

#include "platform/services/synth_engine.h"

namespace platform {

struct SynthEngine {};

namespace {

SynthEngine page_engine;

EM_JS(bool, page_has_synth, (), { return !!Module.brindleway; });
EM_JS(bool, page_synth_ready, (), { return !!Module.brindleway.synth; });
EM_JS(void, page_synth_send, (int status, int data1, int data2), { Module.brindleway.sendMidi(status, data1, data2); });
EM_JS(void, page_synth_all_notes_off, (), { Module.brindleway.synth.midiAllNotesOff(); });
EM_JS(void, page_synth_render, (float* left, float* right, int frames),
      { Module.brindleway.renderMusic(left, right, frames); });

}  // namespace

SynthEngine* synth_engine_open(const std::string&) { return page_has_synth() ? &page_engine : nullptr; }
void synth_engine_close(SynthEngine*) {}

// Until the synthesiser is in there is nothing to tell: a track waits at its start, and a fresh
// synthesiser's channels are as the music player's reset leaves them.
void synth_engine_send(SynthEngine*, const MidiEvent& event) {
    if (page_synth_ready()) page_synth_send(event.status, event.data1, event.data2);
}
void synth_engine_all_notes_off(SynthEngine*) {
    if (page_synth_ready()) page_synth_all_notes_off();
}
void synth_engine_write(SynthEngine*, int frames, float* left, float* right, int offset) {
    page_synth_render(left + offset, right + offset, frames);
}

bool synth_engine_ready(SynthEngine*) { return page_synth_ready(); }

// The page's synthesiser does not say how many voices sound, so it is never let rest.
bool synth_engine_sounding(SynthEngine*) { return true; }
int synth_engine_block_frames(SynthEngine*) { return 1; }

}  // namespace platform
