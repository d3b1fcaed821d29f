// Music on the virtual clock: the track table, one track at a time, ends and restarts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "allocation_counter.h"
#include "audio/music.h"
#include "audio/sound.h"
#include "audio_fixtures.h"
#include "platform/services/clock.h"

namespace {

// Drives the music functions on a virtual clock, so a track moves on only when a test calls
// run_ms. SetUp starts sound before music and writes a short and a long MIDI file; the tests load
// them into music_table, play them, advance the clock and read back music_status, current_music
// and the captured mix. The table and current_music are globals, so TearDown deletes the tracks
// before it closes music and then sound. A second fixture leaves music unstarted, so that its test
// can try SoundFont paths that fail.
class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::use_virtual_clock(true);
        sound_first_init = 1;
        ASSERT_EQ(sound_init(), 1);
        ASSERT_EQ(music_init(), 1) << "needs a General MIDI SoundFont (timgm6mb-soundfont)";
        short_track = dir.write("short.mid", midi_file(4, 125));  // 500 ms
        long_track = dir.write("long.mid", midi_file(40, 250));   // 10 s
    }
    void TearDown() override {
        music_delete_all();
        music_shutdown();
        sound_shutdown();
        platform::use_virtual_clock(false);
    }
    static void run_ms(uint32_t ms) { platform::advance_virtual_clock(ms); }

    TempDir dir;
    std::string short_track, long_track;
};

// Loudness of the left channel between two times. The times count from the capture's creation or
// its last clear(), not from the start of the track, so a test that waits before playing must
// shift its window.
double rms(const MixCapture& capture, double from_ms, double to_ms) {
    return std::sqrt(capture.energy(frames_in_ms(from_ms), frames_in_ms(to_ms), 0));
}

TEST_F(MusicTest, LoadedTrackReportsStoppedBeforeItsFirstPlay) {
    int id = music_load_midi(short_track.c_str());
    ASSERT_EQ(id, 0);
    // The slot itself says loaded while music_status answers stopped for the same track, so the
    // two can't be compared with one another.
    EXPECT_EQ(music_table[id].state, MUSIC_SLOT_LOADED);
    EXPECT_EQ(music_status(id), MUSIC_SLOT_STOPPED);
    EXPECT_EQ(current_music, -1);
}

TEST_F(MusicTest, TrackPlaysIntoTheMixAndEndsAtItsLastTick) {
    int id = music_load_midi(short_track.c_str());
    MixCapture capture;
    EXPECT_EQ(music_play(id), 1);
    EXPECT_EQ(current_music, id);
    EXPECT_EQ(music_status(id), MUSIC_SLOT_PLAYING);
    run_ms(450);
    EXPECT_EQ(music_status(id), MUSIC_SLOT_PLAYING);
    EXPECT_GT(rms(capture, 50, 450), 100.0);
    // This brings the clock to 520 ms, 20 ms past the track's 500 ms.
    run_ms(70);
    EXPECT_EQ(music_status(id), MUSIC_SLOT_STOPPED);  // not seconds later, when the player gives up
    EXPECT_EQ(current_music, id);                     // ending by itself leaves it current
}

TEST_F(MusicTest, EndedTrackStartsAgainFromItsBeginning) {
    int id = music_load_midi(short_track.c_str());
    music_play(id);
    run_ms(600);
    ASSERT_EQ(music_status(id), MUSIC_SLOT_STOPPED);
    MixCapture capture;
    run_ms(3000);  // the last notes' release and the reverb die away
    // Clearing puts the capture's time zero at the restart, so the window of 20 to 400 ms below
    // holds the second playing alone.
    capture.clear();
    EXPECT_EQ(music_play(id), 1);
    run_ms(400);
    EXPECT_EQ(music_status(id), MUSIC_SLOT_PLAYING);  // a full 500 ms again, not the old end
    EXPECT_GT(rms(capture, 20, 400), 100.0);
    run_ms(200);
    EXPECT_EQ(music_status(id), MUSIC_SLOT_STOPPED);
}

// Pages start their tracks during frames: starting, stopping and restarting must not allocate.
TEST_F(MusicTest, StartingAndStoppingTracksAllocatesNothing) {
    int first = music_load_midi(short_track.c_str());
    int second = music_load_midi(long_track.c_str());
    // Counting begins after both loads, because loading may allocate; what follows must not.
    AllocationCounter counter;
    counter.start();
    for (int round = 0; round < 3; ++round) {
        music_play(first);
        run_ms(600);
        // The 500 ms track has ended by 600 ms, so this starts it again. The next play then has to
        // displace a track that is still running, which puts a natural end, a restart, a takeover
        // and a stop into each round.
        if (music_status(first) != MUSIC_SLOT_PLAYING) music_play(first);
        music_play(second);
        run_ms(100);
        music_stop(current_music);
    }
    EXPECT_EQ(counter.stop(), 0);
}

TEST_F(MusicTest, SecondTrackStopsTheFirst) {
    int first = music_load_midi(long_track.c_str());
    int second = music_load_midi(short_track.c_str());
    ASSERT_EQ(second, 1);
    music_play(first);
    run_ms(100);
    EXPECT_EQ(music_play(second), 1);
    EXPECT_EQ(current_music, second);
    EXPECT_EQ(music_status(first), MUSIC_SLOT_STOPPED);
    EXPECT_EQ(music_status(second), MUSIC_SLOT_PLAYING);
    EXPECT_EQ(music_play(second), 1);  // the same track again: stopped, then started from its start
    // 450 ms is short of the track's 500 ms, so it must still be playing after the repeated play.
    run_ms(450);
    EXPECT_EQ(music_status(second), MUSIC_SLOT_PLAYING);
}

TEST_F(MusicTest, StoppingAnotherTrackClearsCurrentMusicOnly) {
    int playing = music_load_midi(long_track.c_str());
    int other = music_load_midi(short_track.c_str());
    music_play(playing);
    // Stopping a track that isn't the current one still sets current_music to -1, while the
    // current one plays on. From then on the playing track can be reached only by its own id, as
    // the last two checks do.
    EXPECT_EQ(music_stop(other), 1);
    EXPECT_EQ(current_music, -1);
    EXPECT_EQ(music_table[other].state, MUSIC_SLOT_STOPPED);
    EXPECT_EQ(music_status(playing), MUSIC_SLOT_PLAYING);
    EXPECT_EQ(music_stop(playing), 1);
    EXPECT_EQ(music_status(playing), MUSIC_SLOT_STOPPED);
}

TEST_F(MusicTest, StoppedTrackFallsSilent) {
    int id = music_load_midi(long_track.c_str());
    MixCapture capture;
    music_play(id);
    run_ms(1000);
    music_stop(id);
    run_ms(3000);
    // The track stops at 1000 ms. The second window opens 2.5 s later, which leaves the released
    // notes and the reverb time to fade.
    double playing = rms(capture, 100, 1000), after = rms(capture, 3500, 4000);
    EXPECT_GT(playing, 100.0);
    EXPECT_LT(after, playing / 100);
}

// Long after a stop the synthesiser rests; a track started then wakes it and sounds as before.
TEST_F(MusicTest, TrackStartedAfterALongSilenceSoundsAsAtFirst) {
    int id = music_load_midi(long_track.c_str());
    MixCapture capture;
    music_play(id);
    run_ms(1000);
    music_stop(id);
    run_ms(5000);
    music_play(id);
    run_ms(1000);
    // The track plays from 0 to 1000 ms, rests until 6000 and plays again until 7000. The silent
    // window opens 3 s after the stop, and the outer two each skip the first 100 ms of their
    // playing, so that like is compared with like.
    double first = rms(capture, 100, 1000), silent = rms(capture, 4000, 6000), again = rms(capture, 6100, 7000);
    EXPECT_GT(first, 100.0);
    EXPECT_LT(silent, 0.5);
    EXPECT_NEAR(again, first, first * 0.05);
}

TEST_F(MusicTest, IdsWithoutATrackDoNothing) {
    ASSERT_EQ(music_load_midi(short_track.c_str()), 0);
    music_play(0);
    // Below the table, an empty slot inside it, one past its end, and far outside.
    for (int id : {-1, 1, MUSIC_SLOTS, 500}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(music_stop(id), 0);
        EXPECT_EQ(music_play(id), 0);
        EXPECT_EQ(music_status(id), 0);
        // Deleting reports success even where there is nothing to delete, unlike the three calls
        // above it.
        EXPECT_EQ(music_delete(id), 1);
        EXPECT_EQ(current_music, 0);
    }
    EXPECT_EQ(music_status(0), MUSIC_SLOT_PLAYING);
}

TEST_F(MusicTest, SixtyFifthLoadIsRefused) {
    for (int i = 0; i < MUSIC_SLOTS; ++i) ASSERT_EQ(music_load_midi(short_track.c_str()), i);
    EXPECT_EQ(music_load_midi(short_track.c_str()), -1);
    EXPECT_EQ(music_delete(10), 1);
    EXPECT_EQ(music_table[10].state, MUSIC_SLOT_FREE);
    // A load takes the first free slot, so the hole at 10 is filled although the slots after it
    // are taken.
    EXPECT_EQ(music_load_midi(short_track.c_str()), 10);
}

TEST_F(MusicTest, FilesThatAreNotMidiAreRefused) {
    std::string good = midi_file(2, 100);
    // The header chunk is 14 bytes: a four-byte name, a four-byte length and six bytes of data.
    // Bytes 10 and 11 of the file hold the number of tracks, which the last case sets to zero
    // while leaving the track itself in place.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"text", "this is not a MIDI file, just words"},
        {"wave file", pcm_wave(square_samples(100))},
        {"header only", good.substr(0, 14)},
        {"track cut short", good.substr(0, good.size() - 3)},
        {"no tracks counted", good.substr(0, 10) + std::string(2, '\0') + good.substr(12)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(music_load_midi(dir.write("bad.mid", bytes).c_str()), -1);
        EXPECT_EQ(music_table[0].state, MUSIC_SLOT_FREE);
    }
    EXPECT_EQ(music_load_midi(dir.path("missing.mid").c_str()), -1);
    // Getting id 0 shows that none of the refused files kept a slot.
    EXPECT_EQ(music_load_midi(dir.write("good.mid", good).c_str()), 0);
}

TEST_F(MusicTest, DeletingThePlayingTrackFreesItsSlot) {
    int id = music_load_midi(long_track.c_str());
    music_play(id);
    run_ms(100);
    EXPECT_EQ(music_delete(id), 1);
    EXPECT_EQ(music_table[id].segment, nullptr);
    EXPECT_EQ(music_table[id].state, MUSIC_SLOT_FREE);
    EXPECT_EQ(current_music, id);  // left as it was
    EXPECT_EQ(music_status(id), 0);
    // current_music still names the freed slot, so a caller that passes it on must get a plain 0.
    EXPECT_EQ(music_stop(current_music), 0);
    run_ms(100);  // still mixes safely
}

// Without a usable SoundFont the game runs with silent music and every call acts as for a failed load.
class MusicWithoutSoundFontTest : public ::testing::Test {
protected:
    // Music isn't started here: the SoundFont path is read from the environment when music_init
    // runs, so the test has to set the variable first.
    void SetUp() override {
        platform::use_virtual_clock(true);
        sound_first_init = 1;
        ASSERT_EQ(sound_init(), 1);
    }
    void TearDown() override {
        // The environment belongs to the whole process; left set, the bad path would reach the
        // tests that run later.
        unsetenv("BRINDLEWAY_SOUNDFONT");
        music_shutdown();
        sound_shutdown();
        platform::use_virtual_clock(false);
    }
    TempDir dir;
};

TEST_F(MusicWithoutSoundFontTest, SaysSoOnceAndEveryCallFails) {
    // Each path comes with the words its message must contain. The empty name gives the test's own
    // folder.
    const std::pair<std::string, const char*> cases[] = {
        {dir.path("nowhere.sf2"), "does not exist"},
        {dir.path(""), "is a folder"},
        {"/dev/null", "is a device"},
        {dir.write("text.sf2", "RIFF, but only in words"), "is not a SoundFont"},
        {dir.write("broken.sf2", std::string("RIFF\x1c\0\0\0sfbkLIST\x10\0\0\0INFOjunkjunkjunk", 36)), "does not load"},
    };
    std::string track = dir.write("a.mid", midi_file(2, 100));
    for (const auto& [soundfont, problem] : cases) {
        SCOPED_TRACE(soundfont);
        setenv("BRINDLEWAY_SOUNDFONT", soundfont.c_str(), 1);
        testing::internal::CaptureStderr();
        EXPECT_EQ(music_init(), 0);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(problem), std::string::npos) << said;
        EXPECT_NE(said.find(soundfont), std::string::npos) << said;
        EXPECT_NE(said.find("timgm6mb-soundfont"), std::string::npos) << said;
        // One newline means that the whole complaint, with its path, problem and package name,
        // stays on a single line.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

        int id = music_load_midi(track.c_str());
        EXPECT_EQ(id, -1);
        EXPECT_EQ(music_play(id), 0);
        EXPECT_EQ(music_status(id), 0);
        EXPECT_EQ(music_stop(id), 0);
        // Id 0 lies inside the table but nothing was loaded there, so it must fail just as -1 did
        // above.
        EXPECT_EQ(music_play(0), 0);
        EXPECT_EQ(music_status(0), 0);
        EXPECT_EQ(music_delete_all(), 1);
        // Shutting down succeeds even though the start failed, and the next path begins from a
        // closed state.
        EXPECT_EQ(music_shutdown(), 1);
    }
}

}  // namespace
