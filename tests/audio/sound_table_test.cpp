// The sound table: loading wave files into slots, and what ids without a sound do.
#include <climits>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "platform/services/log.h"
#include "sound_fixture.h"

namespace {

// Loads wave files built in memory into sound_table and checks which slot each takes, what is
// recorded there and how failures are reported. The fixture gives each test an open device and a
// temporary folder; load writes the bytes to a file and returns the slot's id, or -1. A load takes
// the first free slot, so the ids that come back also show whether earlier failures or deletions
// left their slots free. This vector gathers log lines once keep_line is set as the log sink, and
// must be cleared between cases.
std::vector<std::string> logged;
void keep_line(platform::LogLevel, const char* line) { logged.emplace_back(line); }

TEST_F(SoundTest, LoadsTakeIdsInOrderUntilTheTableIsFull) {
    std::string file = dir.write("beep.wav", pcm_wave(square_samples(300), 11025));
    for (int i = 0; i < SOUND_SLOTS; ++i) {
        ASSERT_EQ(sound_load_wav(file.c_str(), SOUND_BUFFER_FLAGS), i);
        EXPECT_EQ(sound_table[i].id, i);
        EXPECT_EQ(sound_table[i].state, SOUND_SLOT_LOADED);
        // The size counts bytes of sample data, and the rate is the one written in the header.
        EXPECT_EQ(sound_table[i].size, 300);
        EXPECT_EQ(sound_table[i].rate, 11025);
    }
    EXPECT_EQ(sound_load_wav(file.c_str(), SOUND_BUFFER_FLAGS), -1);
    // A replica needs a slot of its own, so a full table refuses it even though slot 0 holds a
    // sound to copy.
    EXPECT_EQ(sound_replicate(0), -1);
}

TEST_F(SoundTest, FailedLoadLeavesItsSlotForTheNext) {
    std::string good = pcm_wave(square_samples(100));
    ASSERT_EQ(load(good, "a.wav"), 0);
    EXPECT_EQ(load("not a wave file", "b.wav"), -1);
    EXPECT_EQ(sound_table[1].state, SOUND_SLOT_FREE);
    EXPECT_EQ(sound_table[1].buffer, nullptr);
    // An empty slot reports -1, which sets it apart from a loaded sound at rest, which reports 0.
    EXPECT_EQ(sound_status(1), -1);
    EXPECT_EQ(load(good, "c.wav"), 1);
}

struct BadFile {
    // Names the case in the output of a failed check.
    const char* what;
    std::string bytes;
};

TEST_F(SoundTest, BrokenOrForeignFilesAreRefusedWithTheSlotLeftFree) {
    const std::string format = riff_chunk("fmt ", wave_format(1, 1, 22050, 8));
    const std::string data = riff_chunk("data", square_samples(64));
    // The cases break the file one layer at a time: the RIFF header, the format chunk, the order
    // of the chunks, then the data chunk. riff_chunk_claiming writes a size of its own choosing in
    // front of the bytes, so a chunk can promise more than the file holds.
    const BadFile cases[] = {
        {"empty file", ""},
        {"text", "hello, this is not RIFF at all"},
        {"header cut short", "RIFF\x10\x00"},
        {"RIFF of another form", "RIFF" + std::string("\x1c\0\0\0", 4) + "AVI " + format},
        {"no format chunk", wave_file(data)},
        {"format tag 2 (ADPCM)", wave_file(riff_chunk("fmt ", wave_format(2, 1, 22050, 4)) + data)},
        {"format tag 3 (float)", wave_file(riff_chunk("fmt ", wave_format(3, 1, 22050, 32)) + data)},
        {"format chunk cut short",
         wave_file(riff_chunk_claiming("fmt ", 16, wave_format(1, 1, 22050, 8).substr(0, 9)))},
        {"no data chunk", wave_file(format)},
        {"data chunk before the format", wave_file(data + format)},
        {"empty data chunk", wave_file(format + riff_chunk("data", ""))},
        {"data past the end of the file", wave_file(format + riff_chunk_claiming("data", 5000, square_samples(64)))},
        {"data claiming gigabytes", wave_file(format + riff_chunk_claiming("data", 0xFFFFFFF0u, square_samples(64)))},
        {"chunk before the format claiming more than the file",
         wave_file(riff_chunk_claiming("LIST", 0x7FFFFFFF, "abcd") + format + data)},
    };
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.what);
        // Each case writes over the same file name and expects slot 0 free afterwards, so one case
        // that kept its slot would also fail those after it.
        EXPECT_EQ(load(bad.bytes), -1);
        EXPECT_EQ(sound_table[0].state, SOUND_SLOT_FREE);
        EXPECT_EQ(sound_table[0].buffer, nullptr);
    }
    EXPECT_EQ(sound_load_wav(dir.path("missing.wav").c_str(), SOUND_BUFFER_FLAGS), -1);
}

// The file's length bounds what a data chunk may claim before memory is set aside for it.
TEST_F(SoundTest, DataChunkPastTheFileIsRefusedBeforeItsBytesAreAllocated) {
    const std::string format = riff_chunk("fmt ", wave_format(1, 1, 22050, 8));
    AllocationCounter counter;
    // Both sizes are far above the 4096 bytes allowed below, so an allocation made from the
    // claimed size would show up whether the claim is modest or huge.
    for (uint32_t claimed : {50000u, 0x0FFFFFFFu}) {
        SCOPED_TRACE(claimed);
        const std::string path =
            dir.write("claims.wav", wave_file(format + riff_chunk_claiming("data", claimed, square_samples(64))));
        // The file is built and written before counting starts, since making those strings
        // allocates as well.
        counter.start();
        EXPECT_EQ(sound_load_wav(path.c_str(), SOUND_BUFFER_FLAGS), -1);
        counter.stop();
        EXPECT_LE(AllocationCounter::largest(), 4096u) << "no more than the reading buffer of the file";
    }
}

// Every one plays as 8-bit mono at 22,050 Hz; a header that says otherwise gets one warning naming the file.
struct GoodFile {
    const char* what;
    std::string bytes;
    // The rate in the header, which is recorded but doesn't set the playing speed.
    int rate;
    // Length of the data chunk in bytes, whatever sample width and channels the header gives: the
    // 16-bit stereo case still counts 200.
    int size;
    // True when the header differs from 8-bit mono at 22,050 Hz in any respect; 8-bit mono at
    // 8,000 Hz is enough.
    bool warned;
};

TEST_F(SoundTest, AnyPcmFileLoadsWithItsRateRecorded) {
    const std::string samples = square_samples(200);
    const GoodFile cases[] = {
        {"8-bit mono 22,050 Hz", pcm_wave(samples), 22050, 200, false},
        {"16-bit stereo 44,100 Hz",
         wave_file(riff_chunk("fmt ", wave_format(1, 2, 44100, 16)) + riff_chunk("data", samples)), 44100, 200, true},
        {"8-bit mono 8,000 Hz", pcm_wave(samples, 8000), 8000, 200, true},
        {"odd-sized data", pcm_wave(samples.substr(0, 101)), 22050, 101, false},
        {"odd-sized chunk before the format, padded",
         wave_file(riff_chunk("LIST", "abc") + riff_chunk("fmt ", wave_format(1, 1, 11025, 8)) +
                   riff_chunk("data", samples)),
         11025, 200, true},
        {"18-byte format chunk",
         wave_file(riff_chunk("fmt ", wave_format(1, 1, 16000, 8) + std::string(2, '\0')) +
                   riff_chunk("data", samples)),
         16000, 200, true},
        {"chunk between format and data",
         wave_file(riff_chunk("fmt ", wave_format(1, 1, 22050, 8)) + riff_chunk("fact", "wxyz") +
                   riff_chunk("data", samples)),
         22050, 200, false},
        {"RIFF size larger than the file",
         "RIFF" + std::string("\xff\xff\xff\x7f", 4) + "WAVE" + riff_chunk("fmt ", wave_format(1, 1, 22050, 8)) +
             riff_chunk("data", samples),
         22050, 200, false},
    };
    // From here on log lines go to the vector, so a case can count its own warnings.
    platform::set_log_sink(keep_line);
    for (const GoodFile& good : cases) {
        SCOPED_TRACE(good.what);
        logged.clear();
        int id = load(good.bytes);
        ASSERT_EQ(id, 0);
        EXPECT_EQ(sound_table[id].rate, good.rate);
        EXPECT_EQ(sound_table[id].size, good.size);
        EXPECT_EQ(sound_status(id), 0);
        if (good.warned) {
            ASSERT_EQ(logged.size(), 1u);
            // rfind with a start of 0 can match only at the beginning, so this checks the line's
            // prefix.
            EXPECT_EQ(logged[0].rfind("brindleway: " + dir.path("sound.wav") + " says ", 0), 0u) << logged[0];
            EXPECT_NE(logged[0].find("; it plays as 8-bit mono at 22,050 Hz"), std::string::npos) << logged[0];
        } else {
            EXPECT_EQ(logged.size(), 0u);
        }
        // Without this the next load would get id 1 and fail the check for id 0.
        sound_init();  // empty the table for the next case
    }
    // Takes keep_line out again, so that later tests don't add to the vector.
    platform::set_log_sink(nullptr);
}

TEST_F(SoundTest, IdsWithoutASoundDoNothing) {
    ASSERT_EQ(load(pcm_wave(square_samples(100))), 0);
    // Besides ids outside the table, 5 stands for a slot that exists but is empty; both kinds must
    // act alike.
    for (int id : {-1, 5, SOUND_SLOTS, 1000, INT_MIN}) {
        SCOPED_TRACE(id);
        // The answers fall into three groups. Play, stop and delete report 1 although they did
        // nothing, the three setters report 0, and status and replicate report -1.
        EXPECT_EQ(sound_play(id, 0), 1);
        EXPECT_EQ(sound_play(id, SOUND_PLAY_LOOPING), 1);
        EXPECT_EQ(sound_status(id), -1);
        EXPECT_EQ(sound_stop(id), 1);
        EXPECT_EQ(sound_delete(id), 1);
        EXPECT_EQ(sound_set_volume(id, 100), 0);
        EXPECT_EQ(sound_set_frequency(id, 22050), 0);
        EXPECT_EQ(sound_set_pan(id, 0), 0);
        EXPECT_EQ(sound_replicate(id), -1);
    }
    EXPECT_EQ(sound_table[1].state, SOUND_SLOT_FREE);  // the replicate of slot 5 took nothing
    EXPECT_EQ(sound_status(0), 0);
}

TEST_F(SoundTest, SecondInitEmptiesTheTableAndKeepsTheDevice) {
    ASSERT_EQ(load(pcm_wave(square_samples(22050))), 0);
    ASSERT_EQ(load(pcm_wave(square_samples(100))), 1);
    sound_play(0, SOUND_PLAY_LOOPING);
    platform::SoundOutput* device = sound_device;
    // sound_first_init isn't set again before this call, so it counts as a repeated start: the
    // looping sound and both slots go, and the device stays open.
    EXPECT_EQ(sound_init(), 1);
    EXPECT_EQ(sound_device, device);
    for (int i = 0; i < SOUND_SLOTS; ++i) {
        EXPECT_EQ(sound_table[i].buffer, nullptr);
        EXPECT_EQ(sound_table[i].state, SOUND_SLOT_FREE);
        EXPECT_EQ(sound_table[i].id, i);
    }
    // Capturing starts after the table was emptied, so a single audible frame would mean that the
    // old loop is still being mixed.
    MixCapture capture;
    run_ms(50);
    EXPECT_EQ(capture.first_sound(), capture.frames()) << "the emptied table still sounds";
    EXPECT_EQ(load(pcm_wave(square_samples(100))), 0);
}

TEST_F(SoundTest, WithoutADeviceNothingLoadsAndNothingSounds) {
    std::string file = dir.write("a.wav", pcm_wave(square_samples(100)));
    sound_shutdown();
    platform::AudioSettings settings;
    // The output file would lie in a folder that doesn't exist, so it can't be created.
    settings.wav_path = dir.path("no/such/folder/out.wav");  // the only way the device fails to open
    testing::internal::CaptureStderr();
    EXPECT_EQ(sound_init(settings), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(settings.wav_path), std::string::npos);
    EXPECT_EQ(sound_device, nullptr);
    EXPECT_EQ(sound_load_wav(file.c_str(), SOUND_BUFFER_FLAGS), -1);
    EXPECT_EQ(sound_replicate(0), -1);
    EXPECT_EQ(sound_play(0, 0), 1);
    EXPECT_EQ(sound_status(0), -1);
    // The repeated start reports success because the table was emptied, not because a device is
    // there; the load after it still fails.
    EXPECT_EQ(sound_init(), 1) << "a second start only empties the table";
    EXPECT_EQ(sound_load_wav(file.c_str(), SOUND_BUFFER_FLAGS), -1);
}

TEST_F(SoundTest, StartAfterShutdownMakesANewDevice) {
    sound_shutdown();
    // sound_shutdown alone is enough for the next sound_init to open a device; sound_first_init
    // needn't be set by hand.
    EXPECT_EQ(sound_init(), 1);
    EXPECT_NE(sound_device, nullptr);
    EXPECT_EQ(load(pcm_wave(square_samples(100))), 0);
}

TEST_F(SoundTest, ReplicaSharesTheSoundAndPlaysOnItsOwn) {
    ASSERT_EQ(load(pcm_wave(square_samples(SAMPLES_PER_SECOND), 11025)), 0);
    ASSERT_EQ(sound_replicate(0), 1);
    EXPECT_EQ(sound_table[1].id, 1);
    EXPECT_EQ(sound_table[1].rate, 11025);
    EXPECT_EQ(sound_table[1].size, SAMPLES_PER_SECOND);
    // The two slots hold separate buffer objects, which lets each keep its own position and be
    // stopped alone.
    EXPECT_NE(sound_table[1].buffer, sound_table[0].buffer);
    sound_play(0, 0);
    run_ms(300);
    // The replica starts at 300 ms and the first sound is stopped at 700. The later checks fall at
    // 1250 and 1350 ms, 950 and 1050 into the replica. Its 22,050 samples last one second although
    // the header says 11,025 Hz.
    sound_play(1, 0);
    run_ms(400);
    sound_stop(0);
    EXPECT_EQ(sound_status(0), 0);
    EXPECT_EQ(sound_status(1), 1);
    run_ms(550);
    EXPECT_EQ(sound_status(1), 1);  // 950 ms into its own second
    run_ms(100);
    EXPECT_EQ(sound_status(1), 0);
}

TEST_F(SoundTest, DeleteFreesTheSlot) {
    ASSERT_EQ(load(pcm_wave(square_samples(100))), 0);
    sound_play(0, SOUND_PLAY_LOOPING);
    // The sound is still looping, so deleting has to work without a stop before it.
    EXPECT_EQ(sound_delete(0), 1);
    EXPECT_EQ(sound_status(0), -1);
    // Id 0 comes back at once, so whoever still holds the old id would now be acting on the new
    // sound.
    EXPECT_EQ(load(pcm_wave(square_samples(100))), 0);
}

}  // namespace
