/*
 * Turns songs written as chord charts and note tokens into the bytes of Standard MIDI Files.
 * compose walks the song's form and, for each section, has the play_ functions append events to
 * four tracks from one shared start tick, then moves that tick on by the section's bars. Events
 * may be appended out of time order, because track_body sorts them when midi_file_bytes writes the
 * tracks out. The parts keep to fixed channels: melody 0, harmony 1, bass 2 and drums
 * DRUM_CHANNEL.
 */
#include "music/midi.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace {

// 240 ticks, and 1920 for the bar below. Four beats to a bar must agree with the metre event in
// midi_file_bytes.
constexpr uint32_t EIGHTH = TICKS_PER_BEAT / 2;
constexpr uint32_t BAR = TICKS_PER_BEAT * 4;

// Most significant byte first, as MIDI chunk lengths require: 6 becomes 00 00 00 06.
void put32(std::vector<uint8_t>* out, uint32_t v) {
    for (int i = 3; i >= 0; --i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Seven bits to a byte, highest group first, with the top bit set on all bytes but the last. The
// groups come off lowest first, so they are collected and then written backwards: 480 is 3 * 128 +
// 96 and becomes 83 60.
void put_varlen(std::vector<uint8_t>* out, uint32_t v) {
    // Enough for any 32-bit value, since five groups of seven bits hold 35.
    uint8_t bytes[5];
    int n = 0;
    bytes[n++] = v & 0x7F;
    while (v >>= 7) bytes[n++] = static_cast<uint8_t>(0x80 | (v & 0x7F));
    while (n) out->push_back(bytes[--n]);
}

// The length goes ahead of the body, so the body must be complete before this is called. Exactly
// four characters of tag are copied, without a terminator.
void chunk(std::vector<uint8_t>* out, const char* tag, const std::vector<uint8_t>& body) {
    out->insert(out->end(), tag, tag + 4);
    put32(out, static_cast<uint32_t>(body.size()));
    out->insert(out->end(), body.begin(), body.end());
}

// Takes the events by value, so the sort leaves the caller's track as it was.
std::vector<uint8_t> track_body(std::vector<MidiEvent> events, const std::string& name) {
    // At one tick, note-offs come first, so a key that is repeated at once is released before it
    // is struck again. The sort must be stable: program and volume events share order 1 with
    // note-ons and have to stay ahead of the notes added after them.
    std::stable_sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> body;
    // The track name is a meta event at time 0, its length also in variable-length form.
    put_varlen(&body, 0);
    body.insert(body.end(), {0xFF, 0x03});
    put_varlen(&body, static_cast<uint32_t>(name.size()));
    body.insert(body.end(), name.begin(), name.end());
    uint32_t now = 0;
    for (const MidiEvent& e : events) {
        // Times are stored as the gap since the previous event, so events at 0, 210 and 240 give
        // 0, 210 and 30. Unsorted events would make this unsigned subtraction wrap.
        put_varlen(&body, e.tick - now);
        now = e.tick;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    // A track chunk has to finish with this end-of-track event.
    put_varlen(&body, 0);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    return body;
}

// Pitch class of a note name (C, F#, Bb ...) and how many characters it took.
int pitch_class(const std::string& s, size_t* used) {
    // Semitones above C, indexed by letter starting from A.
    static const int NATURAL[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (s.empty() || s[0] < 'A' || s[0] > 'G') throw std::runtime_error("bad note name '" + s + "'");
    int pc = NATURAL[s[0] - 'A'];
    *used = 1;
    // Only the second character can be an accidental, so "Bb" is 11 - 1 = 10, while in "Bm" the m
    // is left for parse_chord.
    if (s.size() > 1 && (s[1] == '#' || s[1] == 'b')) {
        pc += s[1] == '#' ? 1 : -1;
        *used = 2;
    }
    // Adding 12 first keeps the remainder from going negative: Cb is -1 and becomes 11.
    return (pc + 12) % 12;
}

// A chord without a register; voicing and bass_key choose the actual keys.
struct Chord {
    int root;                // pitch class
    std::vector<int> tones;  // semitones above the root
};

// What follows the root must match a known quality exactly. "F#m7" gives root 6, then "m7" for the
// tones 0, 3, 7, 10.
Chord parse_chord(const std::string& s) {
    size_t used;
    Chord c{pitch_class(s, &used), {0, 4, 7}};
    std::string quality = s.substr(used);
    if (quality == "m")
        c.tones = {0, 3, 7};
    else if (quality == "7")
        c.tones = {0, 4, 7, 10};
    else if (quality == "m7")
        c.tones = {0, 3, 7, 10};
    else if (!quality.empty())
        throw std::runtime_error("bad chord '" + s + "'");
    return c;
}

// Each half bar's chord, in order.
std::vector<Chord> half_bar_chords(const std::string& chart) {
    std::vector<Chord> halves;
    std::stringstream bars(chart);
    std::string bar;
    while (std::getline(bars, bar, '|')) {
        std::stringstream names(bar);
        std::vector<Chord> in_bar;
        std::string name;
        while (names >> name) in_bar.push_back(parse_chord(name));
        // A bar left blank between two separators throws, but a separator at the very end adds no
        // bar.
        if (in_bar.empty() || in_bar.size() > 2) throw std::runtime_error("bar '" + bar + "' needs one or two chords");
        // A lone chord is both front and back, so "C" gives C, C and "Dm G" gives Dm, G. The
        // result thus has two entries per bar, which compose relies on when it counts bars.
        halves.push_back(in_bar.front());
        halves.push_back(in_bar.back());
    }
    return halves;
}

// A chord voiced as a close triad (or seventh) between G3 and F5.
std::vector<int> voicing(const Chord& c) {
    std::vector<int> keys;
    for (int t : c.tones) {
        // The remainder folds each tone into 60..71, so chords may come out inverted: G has tones
        // 67, 71 and 62.
        int k = 60 + (c.root + t) % 12;
        if (k > 71) k -= 12;
        if (k < 57) k += 12;
        keys.push_back(k);
    }
    // Lowest first, so that the arpeggio in play_comp climbs.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Keeps the key within 36..47 whatever the root; A, pitch class 9, gives 45.
int bass_key(const Chord& c, int semitones_up) { return 36 + (c.root + semitones_up) % 12; }

// Reads tokens such as "E5:3" or "r:2", moving a cursor on by whole eighths. Rests move the cursor
// without adding a note.
void play_melody(MidiTrack* t, const Section& s, uint32_t start, uint32_t length) {
    std::stringstream in(s.melody);
    std::string token;
    uint32_t at = start;
    while (in >> token) {
        size_t colon = token.find(':');
        if (colon == std::string::npos) throw std::runtime_error("bad melody token '" + token + "'");
        uint32_t len = static_cast<uint32_t>(std::stoi(token.substr(colon + 1))) * EIGHTH;
        std::string name = token.substr(0, colon);
        if (name != "r") {
            size_t used;
            int pc = pitch_class(name, &used);
            int octave = std::stoi(name.substr(used));
            // Octaves are numbered so that C4 is key 60; F#5 is 12 * 6 + 6 = 78.
            int key = 12 * (octave + 1) + pc;
            // A note starting on a bar line is accented.
            int velocity = (at - start) % BAR == 0 ? 100 : 88;
            // Sounds for seven eighths of the written length, so repeated notes stay apart: three
            // eighths are 720 ticks and sound for 630.
            t->note(at, len - len / 8, 0, key, velocity);
        }
        at += len;
    }
    // The other parts follow the bars and not the melody, so a wrong length would leave a gap or
    // run into the next section. Eight bars need 64 eighths.
    if (at - start != length)
        throw std::runtime_error("melody '" + s.melody.substr(0, 24) + "...' lasts " +
                                 std::to_string((at - start) / EIGHTH) + " eighths, its bars " +
                                 std::to_string(length / EIGHTH));
}

void play_bass(MidiTrack* t, BassStyle style, const std::vector<Chord>& halves, uint32_t start) {
    for (size_t h = 0; h < halves.size(); ++h) {
        const Chord& c = halves[h];
        uint32_t at = start + static_cast<uint32_t>(h) * 2 * TICKS_PER_BEAT;
        // Less 12, the fifth lies below the root: root 36 has its fifth at 43, played as 31.
        int root = bass_key(c, 0), fifth = root + 7;
        switch (style) {
            case BassStyle::half_notes: t->note(at, TICKS_PER_BEAT * 2 - 40, 2, h % 2 ? fifth - 12 : root, 96); break;
            // Three roots, then the low fifth leading into the next half bar.
            case BassStyle::eighth_pump:
                for (int e = 0; e < 4; ++e)
                    t->note(at + e * EIGHTH, EIGHTH - 30, 2, e == 3 ? fifth - 12 : root, e == 0 ? 104 : 88);
                break;
            case BassStyle::oompah:
                t->note(at, EIGHTH, 2, root, 100);
                t->note(at + TICKS_PER_BEAT, EIGHTH, 2, fifth - 12, 90);
                break;
            case BassStyle::octave_jumps:
                for (int e = 0; e < 4; ++e)
                    t->note(at + e * EIGHTH, EIGHTH - 40, 2, e % 2 ? root + 12 : root, e % 2 ? 80 : 104);
                break;
        }
    }
}

void play_comp(MidiTrack* t, CompStyle style, const std::vector<Chord>& halves, uint32_t start) {
    for (size_t h = 0; h < halves.size(); ++h) {
        std::vector<int> keys = voicing(halves[h]);
        uint32_t at = start + static_cast<uint32_t>(h) * 2 * TICKS_PER_BEAT;
        switch (style) {
            case CompStyle::sustained:
                for (int k : keys) t->note(at, 2 * TICKS_PER_BEAT - 20, 1, k, 64);
                break;
            // The second beat of each half bar, which makes beats 2 and 4 of the bar.
            case CompStyle::backbeat:
                for (int k : keys) t->note(at + TICKS_PER_BEAT, TICKS_PER_BEAT / 2, 1, k, 72);
                break;
            // The fourth note goes up an octave. A triad has wrapped round to its lowest key by
            // then, so C plays 60, 64, 67, 72.
            case CompStyle::arpeggio:
                for (int e = 0; e < 4; ++e)
                    t->note(at + e * EIGHTH, EIGHTH, 1, keys[e % keys.size()] + (e == 3 ? 12 : 0), 66);
                break;
            case CompStyle::offbeat:
                for (int b = 0; b < 2; ++b)
                    for (int k : keys) t->note(at + b * TICKS_PER_BEAT + EIGHTH, EIGHTH - 40, 1, k, 70);
                break;
        }
    }
}

// On the drum channel the key number picks an instrument, not a pitch.
enum Drum {
    KICK = 36,
    SNARE = 38,
    RIM = 37,
    CLAP = 39,
    HAT = 42,
    OPEN_HAT = 46,
    CRASH = 49,
    TOM_HIGH = 50,
    TOM_LOW = 45
};

// Lays a pattern on a grid of eighths, with a crash at the start and a fill on the last beat of
// the last bar.
void play_drums(MidiTrack* t, DrumStyle style, int bars, uint32_t start, bool opens_song) {
    auto hit = [&](uint32_t at, int drum, int velocity) { t->note(at, EIGHTH / 2, DRUM_CHANNEL, drum, velocity); };
    hit(start, CRASH, opens_song ? 90 : 80);
    for (int bar = 0; bar < bars; ++bar) {
        uint32_t b = start + static_cast<uint32_t>(bar) * BAR;
        bool fill = bar == bars - 1;
        for (int e = 0; e < 8; ++e) {
            uint32_t at = b + e * EIGHTH;
            bool beat = e % 2 == 0;
            int beat_index = e / 2;
            // Leaves beat 4 of the last bar empty for the fill written below.
            if (fill && beat_index == 3) continue;
            switch (style) {
                case DrumStyle::soft:
                    if (e == 0 || e == 4) hit(at, KICK, 80);
                    if (e == 2 || e == 6) hit(at, RIM, 70);
                    if (beat) hit(at, HAT, 50);
                    break;
                case DrumStyle::rock:
                    if (e == 0 || e == 4 || e == 5) hit(at, KICK, 100);
                    if (e == 2 || e == 6) hit(at, SNARE, 100);
                    hit(at, HAT, beat ? 80 : 60);
                    break;
                case DrumStyle::bouncy:
                    if (e == 0 || e == 4) hit(at, KICK, 90);
                    if (e == 2 || e == 6) hit(at, SNARE, 80);
                    if (!beat) hit(at, OPEN_HAT, 55);
                    break;
                case DrumStyle::electro:
                    if (beat) hit(at, KICK, 100);
                    if (e == 2 || e == 6) hit(at, CLAP, 90);
                    hit(at, HAT, beat ? 70 : 85);
                    // A quiet hit halfway to the next eighth turns the hats into sixteenths.
                    hit(at + EIGHTH / 2, HAT, 45);
                    break;
            }
        }
        if (fill) {
            uint32_t at = b + 3 * TICKS_PER_BEAT;
            static const int FILL[4] = {SNARE, SNARE, TOM_HIGH, TOM_LOW};
            // Four sixteenths, 120 ticks apart, growing in velocity: 80, 88, 96, 104.
            for (int s = 0; s < 4; ++s) hit(at + s * TICKS_PER_BEAT / 4, FILL[s], 80 + s * 8);
        }
    }
}

}  // namespace

void MidiTrack::note(uint32_t tick, uint32_t length, int channel, int key, int velocity) {
    events.push_back(
        {tick, 1, {static_cast<uint8_t>(0x90 | channel), static_cast<uint8_t>(key), static_cast<uint8_t>(velocity)}});
    events.push_back({tick + length, 0, {static_cast<uint8_t>(0x80 | channel), static_cast<uint8_t>(key), 0}});
}

void MidiTrack::program(uint32_t tick, int channel, int program) {
    events.push_back({tick, 1, {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(program)}});
}

void MidiTrack::control(uint32_t tick, int channel, int controller, int value) {
    events.push_back(
        {tick,
         1,
         {static_cast<uint8_t>(0xB0 | channel), static_cast<uint8_t>(controller), static_cast<uint8_t>(value)}});
}

std::vector<uint8_t> midi_file_bytes(int beats_per_minute, const std::vector<MidiTrack>& tracks) {
    std::vector<uint8_t> out, header;
    header.insert(header.end(), {0x00, 0x01});  // format 1
    // One more than the given tracks, for the conductor track.
    header.push_back(static_cast<uint8_t>((tracks.size() + 1) >> 8));
    header.push_back(static_cast<uint8_t>(tracks.size() + 1));
    header.push_back(static_cast<uint8_t>(TICKS_PER_BEAT >> 8));
    header.push_back(static_cast<uint8_t>(TICKS_PER_BEAT & 0xFF));
    chunk(&out, "MThd", header);
    // The conductor track: tempo and a 4/4 metre.
    uint32_t tempo = 60000000u / static_cast<uint32_t>(beats_per_minute);
    MidiEvent set_tempo{0,
                        1,
                        {0xFF, 0x51, 0x03, static_cast<uint8_t>(tempo >> 16), static_cast<uint8_t>(tempo >> 8),
                         static_cast<uint8_t>(tempo)}};
    // The lower figure of the metre is stored as a power of two, so 4, 2 means 4/4.
    MidiEvent metre{0, 1, {0xFF, 0x58, 0x04, 4, 2, 24, 8}};
    chunk(&out, "MTrk", track_body({set_tempo, metre}, "Conductor"));
    for (const MidiTrack& t : tracks) chunk(&out, "MTrk", track_body(t.events, t.name));
    return out;
}

std::vector<uint8_t> compose(const Song& song) {
    MidiTrack melody{"Melody", {}}, harmony{"Harmony", {}}, bass{"Bass", {}}, drums{"Drums", {}};
    // Channel volume follows 40 log10(v / 127) dB, so a level moves each value by 10^(dB / 40).
    auto volume = [&song](int value) {
        // Volume stops at 127. A level of 4 dB takes 100 to 126; at 6 dB 100 would reach 141 and
        // is held at 127, while 72 still rises to 102.
        return std::min(127, static_cast<int>(std::lround(value * std::pow(10.0, song.level_db / 40))));
    };
    // Set up at tick 0 before any notes are added, so the sort keeps these events first.
    // Controller 7 is volume and 10 is pan, where 64 is the centre.
    melody.program(0, 0, song.melody_program);
    melody.control(0, 0, 7, volume(100));
    melody.control(0, 0, 10, 70);
    harmony.program(0, 1, song.harmony_program);
    harmony.control(0, 1, 7, volume(72));
    harmony.control(0, 1, 10, 50);
    bass.program(0, 2, song.bass_program);
    bass.control(0, 2, 7, volume(100));
    drums.control(0, DRUM_CHANNEL, 7, volume(90));
    uint32_t at = 0;
    for (size_t i = 0; i < song.form.size(); ++i) {
        // 'A' is section 0. A letter with no section makes at() throw std::out_of_range.
        const Section& s = song.sections.at(static_cast<size_t>(song.form[i] - 'A'));
        std::vector<Chord> halves = half_bar_chords(s.chords);
        int bars = static_cast<int>(halves.size() / 2);
        play_melody(&melody, s, at, static_cast<uint32_t>(bars) * BAR);
        play_comp(&harmony, song.comp, halves, at);
        play_bass(&bass, song.bass, halves, at);
        // Only the first section played gets the louder opening crash.
        play_drums(&drums, song.drums, bars, at, i == 0);
        at += static_cast<uint32_t>(bars) * BAR;
    }
    // A last tonic chord, so the tune ends on a landing before it starts again.
    Chord home = half_bar_chords(song.sections.front().chords).front();
    // The chord is the first one of the first listed section, placed at the tick where the last
    // section ends.
    for (int k : voicing(home)) harmony.note(at, 2 * TICKS_PER_BEAT, 1, k, 70);
    bass.note(at, 2 * TICKS_PER_BEAT, 2, bass_key(home, 0), 100);
    drums.note(at, EIGHTH, DRUM_CHANNEL, CRASH, 90);
    return midi_file_bytes(song.beats_per_minute, {melody, harmony, bass, drums});
}
