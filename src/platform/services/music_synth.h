// Music: Standard MIDI Files played by one SoundFont synthesiser (FluidSynth, or the page's) with a General MIDI
// SoundFont, mixed into the sound device's output. A track's events are sent as the output is rendered, so its timing
// follows the output exactly (and the virtual clock, headless).
#pragma once
#include <string>

namespace platform {

struct SoundOutput;
struct MusicSynth;
struct MusicTrack;

// The SoundFont named (by --soundfont), else $BRINDLEWAY_SOUNDFONT, else Debian's General MIDI one.
// Null, with one line on stderr naming the problem, when none can be loaded: music is then silent.
MusicSynth* music_synth_open(SoundOutput* output, const std::string& soundfont);
void music_synth_close(MusicSynth* music);

// Reads a game file once and keeps its events, so starting the track later allocates nothing.
// Null when it cannot be read or is not a Standard MIDI File.
MusicTrack* music_track_load(MusicSynth* music, const char* game_name);
// The track may go on sounding; it is no longer known to the synthesiser as playing.
void music_track_release(MusicSynth* music, MusicTrack* track);

// Starts the track from its beginning, in place of whatever was playing.
void music_track_play(MusicSynth* music, MusicTrack* track);
// Stops the track if it is the one playing; notes are released, not cut.
void music_track_stop(MusicSynth* music, MusicTrack* track);
void music_stop_all(MusicSynth* music);
// True while the track is playing and has not reached its last tick.
bool music_track_playing(MusicSynth* music, MusicTrack* track);

}  // namespace platform
