// MIDI files through the parser, checked against the sequencer's own promises: events in time
// order, none after the end, the end within a day. Playing them is midi_play's, a slower target.
#include <string_view>

#include "fuzz_support.h"
#include "platform/services/music_sequence.h"
#include "platform/services/sound_device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::MidiSequence sequence;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!platform::parse_midi_file(bytes, platform::OUTPUT_RATE, &sequence)) return 0;
    uint64_t previous = 0;
    for (const platform::MidiEvent& event : sequence.events) {
        require(event.frame >= previous, "events come in time order");
        require(event.frame <= sequence.end_frame, "no event comes after the end");
        require(event.status >= 0x80 && event.status < 0xF0, "every event is a channel message");
        require(event.data1 < 0x80 && event.data2 < 0x80, "data bytes have seven bits");
        previous = event.frame;
    }
    require(sequence.end_frame <= static_cast<uint64_t>(24 * 3600) * platform::OUTPUT_RATE,
            "the end comes within a day");
    return 0;
}
