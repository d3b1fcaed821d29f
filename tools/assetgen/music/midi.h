// Standard MIDI Files (format 1) and a small composer: songs written as chord charts and melodies,
// played out by a bass, a harmony part and drums in a chosen style.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int TICKS_PER_BEAT = 480;
constexpr int DRUM_CHANNEL = 9;  // channel 10 as musicians count

struct MidiEvent {
    uint32_t tick;
    int order;  // at equal ticks: note-offs (0) before everything else (1)
    std::vector<uint8_t> bytes;
};

struct MidiTrack {
    std::string name;
    std::vector<MidiEvent> events;
    void note(uint32_t tick, uint32_t length, int channel, int key, int velocity);
    void program(uint32_t tick, int channel, int program);
    void control(uint32_t tick, int channel, int controller, int value);
};

std::vector<uint8_t> midi_file_bytes(int beats_per_minute, const std::vector<MidiTrack>& tracks);

enum class BassStyle { half_notes, eighth_pump, oompah, octave_jumps };
enum class CompStyle { sustained, backbeat, arpeggio, offbeat };
enum class DrumStyle { soft, rock, bouncy, electro };

struct Section {
    std::string chords;  // one chord per bar, '|' between bars; two chords in a bar share it
    std::string melody;  // notes "E5:3" (name, octave, length in eighths), rests "r:2"
};

struct Song {
    std::string title;
    int beats_per_minute;
    int melody_program, harmony_program, bass_program;
    BassStyle bass;
    CompStyle comp;
    DrumStyle drums;
    std::vector<Section> sections;  // distinct sections
    std::string form;               // the order they are played in, e.g. "AABA"
    double level_db = 0;            // the whole track against the others, set on every channel's volume
};

// Composes the song into a whole file. Throws std::runtime_error when a melody's length does not
// fill its bars or a chord or note name cannot be read.
std::vector<uint8_t> compose(const Song& song);
