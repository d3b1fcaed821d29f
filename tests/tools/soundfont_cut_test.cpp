// The SoundFont cut for the browser build: which presets the tracks play, and FluidSynth rendering
// every one of the game's tracks with the cut file exactly as with the whole one, and differently
// when the cut lost a preset a track plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bmp_fixture.h"
#include "platform/services/music_sequence.h"
#include "platform/services/sound_device.h"
#include "platform/services/synth_engine.h"
#include "soundfont_cut.h"

namespace {

using soundfont_cut::PresetId;

// Read from the system at run time, so the tests depend on this font being installed there.
const std::string WHOLE_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// The first entry matters: the lost-preset test renders TRACKS[0] as the menu's track.
const char* const TRACKS[] = {"menu_bgmusic.mid", "intro_bgmusic.mid", "lev1_bgmusic.mid", "l2bg.mid", "l3bg.mid"};

// A file that cannot be opened gives an empty string, not an error, so a caller that needs the
// content has to check what came back.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string track(const char* name) { return read_file(std::string(BRINDLEWAY_ASSET_DIR) + "/" + name); }

// A one-track MIDI file, 96 ticks a quarter, of the events given (each with its delta time).
std::string midi_file(const std::string& events) {
    // The end-of-track event: delta time 0, then FF 2F 00. The length 4 is spelled out because the
    // literal starts with a NUL, which would otherwise end it at once.
    const std::string body = events + std::string("\x00\xFF\x2F\x00", 4);
    // 18 bytes, counted for the same reason: "MThd", header length 6, format 0, one track, 0x60 =
    // 96 ticks a quarter, "MTrk".
    std::string file("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk", 18);
    // The chunk length is big-endian, high byte first: with no events the body is 4 bytes, written
    // as 00 00 00 04.
    for (int shift : {24, 16, 8, 0}) file += static_cast<char>(body.size() >> shift & 0xFF);
    return file + body;
}

// One list for all the tracks together, in the order the presets are first played.
std::vector<PresetId> played(const std::vector<std::string>& tracks) {
    std::vector<PresetId> presets;
    std::string error;
    EXPECT_TRUE(soundfont_cut::presets_played(tracks, &presets, &error)) << error;
    return presets;
}

// The low half of a status byte is the channel, so 0x99 is a note-on on channel 9, the percussion
// channel. In the last case channel 0 plays program 0x30 = 48, channel 1 has had no program change
// and plays 0, and channel 0 plays 48 again: the expected order is that of the first notes, not of
// the numbers.
TEST(SoundFontCut, FindsThePresetEachNoteIsPlayedWith) {
    struct Case {
        const char* what;
        std::string events;
        std::vector<PresetId> presets;
    } cases[] = {
        {"a note before any program change plays program 0", std::string("\x00\x90\x3C\x40", 4), {{0, 0}}},
        {"a program change, then a note", std::string("\x00\xC1\x28\x00\x91\x3C\x40", 7), {{0, 40}}},
        {"the percussion channel plays bank 128", std::string("\x00\xC9\x10\x00\x99\x24\x40", 7), {{128, 16}}},
        {"bank select before the program", std::string("\x00\xB2\x00\x08\x00\xC2\x05\x00\x92\x3C\x40", 11), {{8, 5}}},
        {"a program never played, a velocity-0 note-on", std::string("\x00\xC3\x07\x00\x93\x3C\x00", 7), {}},
        {"two notes of one preset count once, in order",
         std::string("\x00\xC0\x30\x00\x90\x3C\x40\x00\x91\x3C\x40\x00\x90\x3E\x40", 15),
         {{0, 48}, {0, 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(played({midi_file(c.events)}), c.presets) << c.what;

    // The first file is valid though it holds no notes, so the refusal has to name the second one,
    // counted from 1.
    std::vector<PresetId> presets;
    std::string error;
    EXPECT_FALSE(soundfont_cut::presets_played({midi_file(""), "MThd?"}, &presets, &error));
    EXPECT_EQ(error, "track 2 is not a Standard MIDI File");
}

TEST(SoundFontCut, RefusesWhatIsNotASoundFontOrLacksAPreset) {
    const std::string whole = read_file(WHOLE_FONT);
    ASSERT_GT(whole.size(), 1000u) << "install the Debian package timgm6mb-soundfont";
    // The WAVE case has a well-formed RIFF header and only its form type is wrong. In the last
    // case 77:3 stands beside a preset that is found, so the message must pick out the missing
    // one.
    struct Case {
        const char* what;
        std::string font;
        std::vector<PresetId> keep;
        const char* error;
    } cases[] = {
        {"empty", "", {{0, 0}}, "no RIFF sfbk form"},
        {"a WAVE file", std::string("RIFF\x04\0\0\0WAVE", 12), {{0, 0}}, "no RIFF sfbk form"},
        {"cut short", whole.substr(0, whole.size() / 2), {{0, 0}}, "a chunk runs past the end"},
        {"no such preset", whole, {{0, 0}, {77, 3}}, "the SoundFont has no preset 77:3 that the tracks play"},
    };
    for (const Case& c : cases) {
        std::string out, error;
        EXPECT_FALSE(soundfont_cut::cut(c.font, c.keep, &out, &error)) << c.what;
        // The expected text may be just a part of the message.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

// The track as FluidSynth plays it with the font, events on their frames, for `frames` frames.
std::vector<float> render(const std::string& font, const std::string& file, uint64_t frames) {
    // These checks are EXPECTs because gtest's ASSERTs can only be used in functions that return
    // void.
    platform::MidiSequence sequence;
    EXPECT_TRUE(platform::parse_midi_file(file, platform::OUTPUT_RATE, &sequence));
    platform::SynthEngine* engine = platform::synth_engine_open(font);
    EXPECT_NE(engine, nullptr) << font;
    // Planar stereo: the left channel fills the first half, the right channel the second. It
    // starts as zeros, so an engine that does not open gives silence of the full length.
    std::vector<float> pcm(2 * frames);
    if (!engine) return pcm;
    float* left = pcm.data();
    float* right = pcm.data() + frames;
    size_t next = 0;
    // Every pass sends the events that are due, then renders up to the next event or 4096 frames,
    // whichever is nearer. With the next event at 10000 the blocks are 4096, 4096 and 1808 frames.
    // After the sending loop the next event lies later than `at`, so each pass moves forward.
    for (uint64_t at = 0; at < frames;) {
        // Stops at the first event still to come, so it counts on the events being in frame order.
        for (; next < sequence.events.size() && sequence.events[next].frame <= at; ++next)
            platform::synth_engine_send(engine, sequence.events[next]);
        uint64_t until = std::min<uint64_t>(frames, at + 4096);
        if (next < sequence.events.size()) until = std::min(until, sequence.events[next].frame);
        // The channel pointers stay at their start and the position is passed as an int, so
        // `frames` has to fit in one.
        platform::synth_engine_write(engine, static_cast<int>(until - at), left, right, static_cast<int>(at));
        at = until;
    }
    platform::synth_engine_close(engine);
    return pcm;
}

// The length of a render: up to the sequence's end, plus two seconds.
uint64_t track_frames(const std::string& file) {
    platform::MidiSequence sequence;
    platform::parse_midi_file(file, platform::OUTPUT_RATE, &sequence);
    return sequence.end_frame + 2 * platform::OUTPUT_RATE;  // and the last notes' release
}

std::string write_cut(const std::vector<PresetId>& keep, const char* name) {
    std::string out, error;
    EXPECT_TRUE(soundfont_cut::cut(read_file(WHOLE_FONT), keep, &out, &error)) << error;
    const std::string path = (fixture_dir() / name).string();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // anyone opens the path.
    std::ofstream(path, std::ios::binary) << out;
    return path;
}

std::vector<std::string> game_tracks() {
    std::vector<std::string> tracks;
    for (const char* name : TRACKS) tracks.push_back(track(name));
    return tracks;
}

TEST(SoundFontCut, EveryTrackSoundsTheSameWithTheCutFont) {
    // One cut holds the presets of all the tracks together, and each track below is rendered with
    // that same file.
    const std::string cut = write_cut(played(game_tracks()), "cut.sf2");
    const auto whole_size = read_file(WHOLE_FONT).size(), cut_size = read_file(cut).size();
    EXPECT_LT(cut_size, whole_size / 2) << "the cut keeps " << cut_size << " of " << whole_size << " bytes";
    for (const char* name : TRACKS) {
        const std::string file = track(name);
        const uint64_t frames = track_frames(file);
        const std::vector<float> whole = render(WHOLE_FONT, file, frames);
        // Compared sample by sample with no tolerance: a cut that alters any sample fails.
        EXPECT_TRUE(render(cut, file, frames) == whole) << name << " sounds different with the cut SoundFont";
        // Two silent renders would also be equal, so the whole font's render must reach an audible
        // peak.
        EXPECT_GT(*std::max_element(whole.begin(), whole.end()), 0.01f) << name << " is heard at all";
    }
}

TEST(SoundFontCut, ACutThatLostAPlayedPresetSoundsDifferent) {
    // Each preset of the menu's track left out in turn: its first seconds are no longer the same.
    const std::string file = track(TRACKS[0]);
    const std::vector<PresetId> presets = played({file});
    // With two or more presets, the cut still has at least one left after each removal.
    ASSERT_GE(presets.size(), 2u);
    // At most 20 seconds are rendered, so each preset has to be heard within them for its loss to
    // show.
    const uint64_t frames = std::min<uint64_t>(track_frames(file), 20 * platform::OUTPUT_RATE);
    const std::vector<float> whole = render(WHOLE_FONT, file, frames);
    for (size_t lost = 0; lost < presets.size(); ++lost) {
        std::vector<PresetId> keep = presets;
        keep.erase(keep.begin() + static_cast<long>(lost));
        // The same file is overwritten on every turn, which works because each render is finished
        // before the next cut is written.
        const std::string cut = write_cut(keep, "lost.sf2");
        EXPECT_FALSE(render(cut, file, frames) == whole)
            << "preset " << presets[lost].bank << ":" << presets[lost].program << " left out";
    }
}

}  // namespace
