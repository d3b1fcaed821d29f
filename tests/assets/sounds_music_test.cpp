// Every sound and track as the game loads them, and the properties their use needs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "asset_files.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "audio_fixtures.h"
#include "manifest.h"
#include "platform/backend.h"
#include "platform/services/clock.h"

namespace {

// The sound device on the virtual clock, run in the asset folder so the game's names resolve.
class AudioAssetTest : public ::testing::Test {
protected:
    // The folder comes first so that names resolve, and the virtual clock before sound_init so
    // that the device starts on it. sound_first_init is a global shared by the tests, so it is set
    // again each time.
    void SetUp() override {
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previous_ = here;
        ASSERT_EQ(chdir(BRINDLEWAY_ASSET_DIR), 0) << "no asset folder";
        platform::use_virtual_clock(true);
        sound_first_init = 1;
        ASSERT_EQ(sound_init(), 1);
    }
    // Music is closed before the sound device, and the real clock returns only after both are
    // down. This also runs after tests that never called music_init.
    void TearDown() override {
        music_delete_all();
        music_shutdown();
        sound_stop_all();
        sound_delete_all();
        sound_shutdown();
        platform::use_virtual_clock(false);
        EXPECT_EQ(chdir(previous_.c_str()), 0);
    }
    std::string previous_;
};

// As these are pointers into the manifest, its entries must stay in place while the list is used.
std::vector<const AssetEntry*> of_kind(AssetKind kind) {
    std::vector<const AssetEntry*> list;
    for (const AssetEntry& e : asset_manifest())
        if (e.kind == kind) list.push_back(&e);
    return list;
}

TEST_F(AudioAssetTest, EverySoundIsEightBitMonoAt22050AndLoads) {
    for (const AssetEntry* e : of_kind(AssetKind::sound)) {
        SCOPED_TRACE(e->name);
        std::vector<uint8_t> file = asset_bytes(*e);
        // The plain WAV header is 44 bytes, which keeps the field reads below inside the file:
        // format at 20, channels at 22, rate at 24, bits per sample at 34.
        ASSERT_GE(file.size(), 44u) << "not written";
        EXPECT_EQ(read_le16(file, 20), 1) << "PCM";
        EXPECT_EQ(read_le16(file, 22), 1) << "mono";
        EXPECT_EQ(read_le32(file, 24), 22050u);
        EXPECT_EQ(read_le16(file, 34), 8);
        std::vector<uint8_t> samples = wave_samples(file);
        EXPECT_GT(samples.size(), 22050u / 10) << "a tenth of a second at least";
        int loudest = 0;
        // Eight-bit samples are unsigned with silence at 128, so loudness is the distance from
        // there: 169 or 87 gives 41 and passes, 168 gives 40 and fails.
        for (uint8_t s : samples) loudest = std::max(loudest, std::abs(static_cast<int>(s) - 128));
        EXPECT_GT(loudest, 40) << "audible";
        int id = sound_load_wav(e->name.c_str(), SOUND_BUFFER_FLAGS);
        ASSERT_GE(id, 0);
        // At one byte per mono sample, the loaded size in bytes equals the sample count.
        EXPECT_EQ(sound_table[id].size, static_cast<int>(samples.size()));
        EXPECT_EQ(sound_table[id].rate, 22050);
    }
}

TEST_F(AudioAssetTest, LoopedAndRepitchedSoundsJoinWithoutAClick) {
    // The board loop repeats; the engines are started and stopped at any moment and re-pitched.
    for (const char* name : {"lev1_boardloop.wav", "lev1_car0.wav", "lev1_car1.wav"}) {
        SCOPED_TRACE(name);
        std::vector<uint8_t> s = wave_samples(asset_bytes(*find_asset(name)));
        ASSERT_GT(s.size(), 1000u);
        std::vector<int> steps;
        for (size_t i = 1; i < s.size(); ++i)
            steps.push_back(std::abs(static_cast<int>(s[i]) - static_cast<int>(s[i - 1])));
        std::sort(steps.begin(), steps.end());
        // The 99th percentile of the steps between neighbours. With 1001 samples there are 1000
        // steps and this is index 990, leaving nine after it. The wrap may jump no further than
        // the sound itself often does.
        int typical_large_step = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(static_cast<int>(s.front()) - static_cast<int>(s.back())), typical_large_step)
            << "the wrap from end to start";
    }
    // Engines can start or stop against silence, so their ends must also lie near 128: the first
    // sample within 126 to 130, the last within 122 to 134.
    for (const char* name : {"lev1_car0.wav", "lev1_car1.wav"}) {
        std::vector<uint8_t> s = wave_samples(asset_bytes(*find_asset(name)));
        EXPECT_LE(std::abs(static_cast<int>(s.front()) - 128), 2) << name << " starts at silence";
        EXPECT_LE(std::abs(static_cast<int>(s.back()) - 128), 6) << name << " ends near silence";
    }
}

TEST_F(AudioAssetTest, EveryTrackLoadsAndPlaysBetween45And90SecondsBeforeItEnds) {
    if (music_init() != 1) GTEST_SKIP() << "no General MIDI SoundFont here";
    for (const AssetEntry* e : of_kind(AssetKind::music)) {
        SCOPED_TRACE(e->name);
        std::vector<uint8_t> file = asset_bytes(*e);
        ASSERT_GE(file.size(), 14u);
        EXPECT_TRUE(std::equal(file.begin(), file.begin() + 4, "MThd"));
        // The format is a big-endian word at offsets 8 and 9, so this is its low byte.
        EXPECT_EQ(file[9], 1) << "format 1";
        int id = music_load_midi(e->name.c_str());
        ASSERT_GE(id, 0);
        // Created before music_play so that it hears the track from the start, and afresh for each
        // track so that energy does not carry over.
        MixCapture capture;
        ASSERT_EQ(music_play(id), 1);
        int seconds = 0;
        // Status is read once per virtual second, so a track ending at 60.3 s counts as 61. The
        // cap of 120 ends the loop for a track that never stops, which then fails the limit of 90.
        while (music_status(id) == MUSIC_SLOT_PLAYING && seconds < 120) {
            platform::advance_virtual_clock(1000);
            ++seconds;
        }
        EXPECT_GE(seconds, 45);
        EXPECT_LE(seconds, 90);
        EXPECT_GT(capture.energy(frames_in_ms(1000), frames_in_ms(20000), 0), 1000.0) << "it is heard";
        music_stop(id);
    }
}

}  // namespace
