// MIDI files loaded and played into the synthesiser on the virtual clock as the game plays its
// music, with the fuzz targets' own small SoundFont: the loader takes exactly what the parser takes.
#include <string>

#include "audio/music.h"
#include "fuzz_support.h"
#include "platform/services/clock.h"
#include "platform/services/files.h"
#include "platform/services/music_sequence.h"
#include "platform/services/sound_device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool music = [] {
        open_game_once();
        return music_init(FUZZ_SOUNDFONT) == 1;
    }();
    require(music, "the synthesiser starts with the fuzz SoundFont");

    platform::MidiSequence sequence;
    const bool parsed = platform::parse_midi_file(std::string(reinterpret_cast<const char*>(data), size),
                                                  platform::OUTPUT_RATE, &sequence);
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
