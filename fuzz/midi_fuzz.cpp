// MIDI files through the parser, checked against the sequencer's own promises (events in time
// order, none after the end, the end within a day), then loaded and played into the synthesiser
// on the virtual clock as the game plays its music.
#include "audio/music.h"
#include "audio/sound.h"
#include "fuzz_support.h"
#include "platform/services/clock.h"
#include "platform/services/files.h"
#include "platform/services/music_sequence.h"
#include "platform/services/sound_device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool music = [] {
        open_game_once();
        return music_init() == 1;
    }();
    require(music, "the synthesiser starts (a General MIDI SoundFont is installed)");

    platform::MidiSequence sequence;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const bool parsed = platform::parse_midi_file(bytes, platform::OUTPUT_RATE, &sequence);
    if (parsed) {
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
    }

    const int id = music_load_midi(scratch_file(data, size).c_str());
    require((id >= 0) == parsed, "the music loader takes exactly the files the parser takes");
    if (id >= 0) {
        music_play(id);
        platform::advance_virtual_clock(120);
        music_status(id);
        music_stop(id);
        music_delete(id);
    }
    platform::clear_file_report();
    return 0;
}
