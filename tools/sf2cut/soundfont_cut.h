// Cuts a SoundFont 2 file down to the presets some tracks play: the presets kept whole, with the
// instruments and samples they reach, every other byte of the file as it was. FluidSynth then
// renders the tracks with the cut file exactly as with the whole one, from a much smaller file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace soundfont_cut {

// A preset as a MIDI channel selects it: bank 128 is the percussion channel's.
struct PresetId {
    int bank = 0;
    int program = 0;
    bool operator==(const PresetId&) const = default;
    auto operator<=>(const PresetId&) const = default;
};

// The presets the tracks (Standard MIDI File bytes) sound a note with, each once, in order; false
// with *error set when a track is not a Standard MIDI File.
bool presets_played(const std::vector<std::string>& tracks, std::vector<PresetId>* presets, std::string* error);

// The SoundFont with only `keep`'s presets; false with *error set when `whole` is not a well-formed
// SoundFont 2 file or lacks one of them.
bool cut(const std::string& whole, const std::vector<PresetId>& keep, std::string* out, std::string* error);

}  // namespace soundfont_cut
