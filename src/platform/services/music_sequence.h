// A Standard MIDI File turned, once at load, into one time-ordered list of channel events with
// their output frame, so that playing it from its start allocates nothing and ends at its last event.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

struct MidiEvent {
    uint64_t frame;  // output frames from the start of the track
    uint8_t status;  // channel message: kind in the high nibble, channel in the low one
    uint8_t data1;
    uint8_t data2;
};

struct MidiSequence {
    std::vector<MidiEvent> events;
    uint64_t end_frame = 0;  // the frame of the last event of any track, meta events included
};

// False for anything that is not a whole, well-formed Standard MIDI File; never reads past the bytes.
bool parse_midi_file(std::string_view bytes, int frames_per_second, MidiSequence* sequence);

}  // namespace platform
