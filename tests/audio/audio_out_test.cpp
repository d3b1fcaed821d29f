// The mix written with --audio-out: exact length, sound where it was played, and the same bytes on
// every run, in-process and from the real program's headless menu.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "audio/music.h"
#include "sound_fixture.h"

namespace {

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

double rms(const std::vector<int16_t>& samples, double from_ms, double to_ms) {
    size_t first = frames_in_ms(from_ms), end = std::min(frames_in_ms(to_ms), samples.size() / 2);
    double sum = 0;
    for (size_t i = first; i < end; ++i) sum += static_cast<double>(samples[2 * i]) * samples[2 * i];
    return end > first ? std::sqrt(sum / static_cast<double>(end - first)) : 0.0;
}

class AudioOutTest : public ::testing::Test {
protected:
    void TearDown() override { platform::use_virtual_clock(false); }

    // Sounds and a track through the game's own calls, written to `name`; returns the file's bytes.
    std::string record(const std::string& name) {
        platform::AudioSettings settings;
        settings.wav_path = dir.path(name);
        platform::use_virtual_clock(true);
        sound_first_init = 1;
        EXPECT_EQ(sound_init(settings), 1);
        EXPECT_EQ(music_init(), 1);
        int beep = sound_load_wav(dir.write("beep.wav", pcm_wave(square_samples(2205))).c_str(), SOUND_BUFFER_FLAGS);
        int hum = sound_load_wav(dir.write("hum.wav", pcm_wave(square_samples(4410, 90))).c_str(), SOUND_BUFFER_FLAGS);
        int track = music_load_midi(dir.write("tune.mid", midi_file(6, 100)).c_str());
        platform::advance_virtual_clock(200);
        sound_play(beep, 0);  // 200..300 ms
        platform::advance_virtual_clock(400);
        sound_set_pan(hum, -3000);
        sound_set_frequency(hum, 30000);
        sound_play(hum, SOUND_PLAY_LOOPING);  // 600..1000 ms
        music_play(track);                    // 600..1200 ms
        platform::advance_virtual_clock(400);
        sound_stop(hum);
        platform::advance_virtual_clock(1000);
        music_delete_all();
        music_shutdown();
        sound_stop_all();
        sound_delete_all();
        sound_shutdown();
        return read_file(dir.path(name));
    }

    TempDir dir;
};

TEST_F(AudioOutTest, MixIsWrittenInFullAndTheSameEveryRun) {
    std::string first = record("first.wav");
    std::string second = record("second.wav");
    std::vector<int16_t> samples = read_wav_samples(first);
    ASSERT_EQ(samples.size(), 2 * frames_in_ms(2000));  // every millisecond the clock moved on
    EXPECT_EQ(rms(samples, 0, 199), 0.0);
    EXPECT_GT(rms(samples, 201, 299), 10000.0);
    EXPECT_EQ(rms(samples, 302, 599), 0.0);
    EXPECT_GT(rms(samples, 601, 999), 1000.0);
    EXPECT_GT(rms(samples, 1300, 1900), 0.0);  // the track's last note dies away
    EXPECT_TRUE(first == second) << "two runs of the same calls gave different audio";
}

// The real program: the menu's music in a 200-frame headless run, twice.
TEST(GameAudioOut, HeadlessMenuRunCarriesItsTrackTheSameEveryTime) {
    TempDir dir;
    std::string outputs[2];
    for (int run = 0; run < 2; ++run) {
        std::string wav = dir.path("menu" + std::to_string(run) + ".wav");
        std::string command = std::string("cd '") + BRINDLEWAY_ASSET_DIR + "' && '" + BRINDLEWAY_GAME_BINARY +
                              "' --headless --frames 200 --audio-out '" + wav + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        outputs[run] = read_file(wav);
    }
    std::vector<int16_t> samples = read_wav_samples(outputs[0]);
    EXPECT_GE(samples.size(), 2 * frames_in_ms(200 * 30 - 100));
    EXPECT_GT(rms(samples, 500, 5500), 100.0) << "the menu's music is not in the mix";
    EXPECT_TRUE(outputs[0] == outputs[1]) << "two identical runs gave different audio";
}

}  // namespace
