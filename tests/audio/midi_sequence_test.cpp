// MIDI files timed into output frames at load: tempo, running status, merged tracks, bad files.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/services/music_sequence.h"

namespace {

std::string be(uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

std::string smf(int division, const std::vector<std::string>& tracks) {
    std::string file = "MThd" + be(6, 4) + be(1, 2) + be(tracks.size(), 2) + be(division, 2);
    for (const std::string& track : tracks) file += "MTrk" + be(track.size(), 4) + track;
    return file;
}

std::string smf(int division, const std::string& track_a, const std::string& track_b = "") {
    return track_b.empty() ? smf(division, std::vector<std::string>{track_a}) : smf(division, {track_a, track_b});
}

const std::string END = std::string("\x00\xFF\x2F\x00", 4);

TEST(MidiSequence, TicksBecomeFramesThroughTheTempoMap) {
    // 96 ticks a quarter. A note at 0, its release after a quarter at 120 bpm (0.5 s); the tempo doubles
    // there, so the next note (running status) a quarter later comes 0.25 s after that.
    std::string track = std::string("\x00\x90\x3C\x64", 4) + std::string("\x60\x3C\x00", 3) +
                        std::string("\x00\xFF\x51\x03\x03\xD0\x90", 7) + std::string("\x60\x40\x64", 3) +
                        std::string("\x30\x80\x40\x00", 4) + END;
    platform::MidiSequence sequence;
    ASSERT_TRUE(platform::parse_midi_file(smf(96, track), 44100, &sequence));
    ASSERT_EQ(sequence.events.size(), 4u);
    EXPECT_EQ(sequence.events[0].frame, 0u);
    EXPECT_EQ(sequence.events[1].frame, 22050u);
    EXPECT_EQ(sequence.events[1].status, 0x90);  // running status
    EXPECT_EQ(sequence.events[1].data2, 0);
    EXPECT_EQ(sequence.events[2].frame, 22050u + 11025u);
    EXPECT_EQ(sequence.events[2].data1, 0x40);
    EXPECT_EQ(sequence.events[3].frame, 22050u + 11025u + 5512u);
    EXPECT_EQ(sequence.end_frame, sequence.events[3].frame);
}

TEST(MidiSequence, TracksAreMergedInTimeAndTheEndIsTheLastEventOfAny) {
    std::string melody = std::string("\x00\x90\x3C\x64", 4) + std::string("\x81\x40\x80\x3C\x00", 5) + END;
    std::string drums = std::string("\x60\x99\x24\x64", 4) + std::string("\x83\x00\xFF\x2F\x00", 5);
    platform::MidiSequence sequence;
    ASSERT_TRUE(platform::parse_midi_file(smf(96, melody, drums), 44100, &sequence));
    ASSERT_EQ(sequence.events.size(), 3u);
    EXPECT_EQ(sequence.events[0].status, 0x90);
    EXPECT_EQ(sequence.events[1].status, 0x99);  // tick 96, before the melody's release at 192
    EXPECT_EQ(sequence.events[2].status, 0x80);
    EXPECT_EQ(sequence.end_frame, 110250u);  // the drum track ends at tick 480: 2.5 s
}

TEST(MidiSequence, EventsOfTheSameTickKeepTheOrderOfTheFile) {
    // Three tracks meeting at ticks 0 and 96: at each tick the earlier track's events come first, and
    // within a track the file's order stays, whatever the other tracks hold.
    std::string a = std::string("\x00\x90\x3C\x64", 4) + std::string("\x60\x80\x3C\x00", 4) + END;
    std::string b = std::string("\x60\x91\x40\x64", 4) + std::string("\x00\x81\x40\x00", 4) + END;
    std::string c = std::string("\x00\x92\x43\x64", 4) + std::string("\x60\x82\x43\x00", 4) +
                    std::string("\x00\xFF\x51\x03\x0F\x42\x40", 7) + std::string("\x60\x92\x43\x64", 4) + END;
    platform::MidiSequence sequence;
    ASSERT_TRUE(platform::parse_midi_file(smf(96, {a, b, c}), 44100, &sequence));
    const struct {
        uint64_t frame;
        uint8_t status;
    } expected[] = {{0, 0x90}, {0, 0x92}, {22050, 0x80}, {22050, 0x91}, {22050, 0x81}, {22050, 0x82}, {66150, 0x92}};
    ASSERT_EQ(sequence.events.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sequence.events[i].frame, expected[i].frame);
        EXPECT_EQ(sequence.events[i].status, expected[i].status);
    }
    EXPECT_EQ(sequence.end_frame, 66150u);
}

TEST(MidiSequence, ManyTracksMeetInTheFilesOrder) {
    // A dozen tracks: track i plays channel i at tick 0, 48 or 96 and releases it at 96, so at each
    // tick the events come track by track, each track's in its own order.
    std::vector<std::string> tracks;
    std::vector<std::pair<int, uint8_t>> expected;  // tick, status
    for (int tick : {0, 48, 96})
        for (int i = 0; i < 12; ++i) {
            if (i % 3 * 48 == tick) expected.push_back({tick, static_cast<uint8_t>(0x90 | i)});
            if (tick == 96) expected.push_back({tick, static_cast<uint8_t>(0x80 | i)});
        }
    for (int i = 0; i < 12; ++i) {
        const char on = static_cast<char>(i % 3 * 48), off = static_cast<char>(96 - i % 3 * 48);
        tracks.push_back(std::string{on, static_cast<char>(0x90 | i), 0x3C, 0x64} +
                         std::string{off, static_cast<char>(0x80 | i), 0x3C, 0x00} + END);
    }
    platform::MidiSequence sequence;
    ASSERT_TRUE(platform::parse_midi_file(smf(96, tracks), 44100, &sequence));
    ASSERT_EQ(sequence.events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sequence.events[i].frame, static_cast<uint64_t>(expected[i].first) * 22050 / 96);
        EXPECT_EQ(sequence.events[i].status, expected[i].second);
    }
}

TEST(MidiSequence, BrokenFilesAreRefused) {
    std::string good = std::string("\x00\x90\x3C\x64", 4) + END;
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"data before any status", smf(96, std::string("\x00\x3C\x64", 3) + END)},
        {"a length running past the track", smf(96, std::string("\x00\xFF\x01\x7F", 4) + "abc")},
        {"a quantity of five bytes", smf(96, std::string("\xFF\xFF\xFF\xFF\x7F\x90\x3C\x64", 8))},
        {"a message cut short", smf(96, std::string("\x00\x90\x3C", 3))},
        {"a track chunk longer than the file", smf(96, good).substr(0, 20)},
        {"no header", good},
        {"a time-code division with no ticks a frame", smf(0x8000, std::string("\x00\x90\x3C\x64", 4))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::MidiSequence sequence;
        EXPECT_FALSE(platform::parse_midi_file(c.file, 44100, &sequence));
    }
}

TEST(MidiSequence, ALongFileOfMaximumGapsEndsADayIn) {
    // The slowest tempo at one tick a quarter, then notes (running status) a maximum gap apart: some
    // 4.5 billion seconds each, so the frames of the later ones pass the range of 64 bits.
    std::string track = std::string("\x00\xFF\x51\x03\xFF\xFF\xFF", 7) + std::string("\x00\x90\x3C\x64", 4);
    const std::string max_gap = "\xFF\xFF\xFF\x7F";
    for (int i = 0; i < 100000; ++i) track += max_gap + "\x3C\x64";
    platform::MidiSequence sequence;
    ASSERT_TRUE(platform::parse_midi_file(smf(1, track), 44100, &sequence));
    ASSERT_EQ(sequence.events.size(), 100001u);
    EXPECT_EQ(sequence.end_frame, static_cast<uint64_t>(24 * 3600) * 44100);
    for (size_t i = 1; i < sequence.events.size(); ++i)
        ASSERT_LE(sequence.events[i - 1].frame, sequence.events[i].frame) << "event " << i;
}

}  // namespace
