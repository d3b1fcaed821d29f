// Wave files through the sound loader, then played as the game plays them: at a volume, a
// frequency and a pan taken from the input, once and looping, beside a copy, mixed on the clock.
#include "audio/sound.h"
#include "fuzz_support.h"
#include "platform/services/clock.h"
#include "platform/services/files.h"

namespace {

// A number from the input's last bytes, so the fuzzer steers the settings along with the file.
int tail_number(const uint8_t* data, size_t size, size_t from_end, int range) {
    if (size <= from_end) return 0;
    return data[size - 1 - from_end] % range;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    open_game_once();
    const int id = sound_load_wav(scratch_file(data, size).c_str(), SOUND_BUFFER_FLAGS);
    if (id >= 0) {
        require(sound_table[id].state == SOUND_SLOT_LOADED, "a loaded sound holds its slot");
        require(sound_table[id].size >= 0, "a loaded sound has a size");
        sound_set_volume(id, -tail_number(data, size, 0, 101) * 100);
        sound_set_frequency(id, 100 + tail_number(data, size, 1, 200) * 500);
        sound_set_pan(id, (tail_number(data, size, 2, 201) - 100) * 100);
        sound_play(id, 0);
        const int copy = sound_replicate(id);
        sound_play(copy, SOUND_PLAY_LOOPING);
        platform::advance_virtual_clock(40);
        sound_status(id);
        sound_stop(id);
        platform::advance_virtual_clock(20);
        require(sound_status(id) == 0, "a stopped sound is silent");
    }
    sound_stop_all();
    sound_delete_all();
    platform::clear_file_report();
    return 0;
}
