// The five tracks: the menu's, the intro's (also the win screen's), and one per level.
#include "catalogue.h"
#include "music/midi.h"

namespace {

// General MIDI programs, counted from 0.
enum Program {
    // Printed General MIDI lists usually count from 1, so a value here is one lower than the
    // listed number: the vibraphone, 12 in such a list, is 11. compose passes the value on
    // unchanged as the data byte of a program change, so it has to stay within 0..127. The enum is
    // unscoped, which lets its names fill the int program fields of Song without a cast.
    ACOUSTIC_PIANO = 0,
    ELECTRIC_PIANO = 4,
    VIBRAPHONE = 11,
    ROCK_ORGAN = 18,
    ACOUSTIC_BASS = 32,
    FINGERED_BASS = 33,
    PICKED_BASS = 34,
    SYNTH_BASS = 38,
    STRINGS = 48,
    // Out of numeric order, which does no harm because every value is written out. A new entry
    // needs its own number too, or it would take the one after its neighbour's.
    PIZZICATO = 45,
    TUBA = 58,
    CLARINET = 71,
    FLUTE = 73,
    SQUARE_LEAD = 80,
    SAW_LEAD = 81,
    WARM_PAD = 89,
};

// Evening on the street: easy, warm, a little hopeful. 32 bars at 112: about 69 s.
const Song MENU = {
    "Brindleway at Dusk",
    112,
    VIBRAPHONE,
    ELECTRIC_PIANO,
    FINGERED_BASS,
    BassStyle::half_notes,
    CompStyle::arpeggio,
    DrumStyle::soft,
    {{"C | Am | F | G | C | Am | Dm G | C",
      "E5:3 D5:1 C5:2 G4:2  A4:2 C5:2 E5:4  F5:3 E5:1 D5:2 C5:2  D5:6 r:2 "
      "E5:3 D5:1 C5:2 G4:2  A4:2 C5:2 E5:2 A5:2  F5:2 D5:2 B4:2 D5:2  C5:6 r:2"},
     {"F | G | Em | Am | Dm | G | C | G7",
      "A5:2 G5:2 F5:2 C5:2  B4:2 D5:2 G5:4  G5:3 F5:1 E5:2 B4:2  C5:2 E5:2 A5:4 "
      "F5:2 E5:2 D5:2 A4:2  B4:2 D5:2 G5:2 F5:2  E5:4 G5:2 E5:2  D5:6 r:2"}},
    "AABA",
    4.0,
};

// The story being told: a flute over strings. 32 bars at 100: about 77 s.
const Song INTRO = {
    "The Order",
    100,
    FLUTE,
    STRINGS,
    ACOUSTIC_BASS,
    BassStyle::half_notes,
    CompStyle::sustained,
    DrumStyle::soft,
    {{"G | Em | C | D | G | Em | Am D | G",
      "D5:2 B4:2 G4:2 B4:2  E5:4 D5:2 B4:2  C5:2 E5:2 G5:2 E5:2  D5:6 r:2 "
      "D5:2 B4:2 G4:2 B4:2  E5:2 G5:2 F#5:2 E5:2  C5:2 E5:2 D5:2 F#4:2  G4:6 r:2"},
     {"C | D | Bm | Em | C | D | Am | D",
      "E5:2 G5:2 E5:2 C5:2  F#5:3 E5:1 D5:4  D5:2 F#5:2 B5:2 A5:2  G5:6 r:2 "
      "E5:2 G5:2 C6:2 B5:2  A5:2 F#5:2 D5:4  C5:2 E5:2 A5:2 G5:2  F#5:4 D5:2 r:2"}},
    "ABAB",
};

// The street run: quick and cheerful. 48 bars at 160: 72 s.
const Song LEVEL1 = {
    "Rolling Rush",
    160,
    SQUARE_LEAD,
    ACOUSTIC_PIANO,
    PICKED_BASS,
    BassStyle::eighth_pump,
    CompStyle::offbeat,
    DrumStyle::rock,
    {{"F | F | Bb | C | F | Dm | Bb C | F",
      "C5:1 F5:1 A5:1 F5:1 C6:2 A5:2  G5:1 A5:1 G5:1 F5:1 C5:4  D5:1 F5:1 Bb5:1 F5:1 D6:2 Bb5:2  C6:2 Bb5:1 A5:1 G5:4 "
      "C5:1 F5:1 A5:1 F5:1 C6:2 A5:2  D6:2 C6:1 A5:1 F5:2 D5:2  Bb5:2 A5:2 G5:2 E5:2  F5:6 r:2"},
     {"Bb | C | Am | Dm | Gm | C | F | C7",
      "D6:3 C6:1 Bb5:2 F5:2  E5:1 G5:1 C6:2 E6:4  C6:3 Bb5:1 A5:2 E5:2  F5:1 A5:1 D6:2 A5:4 "
      "Bb5:2 G5:2 D5:2 G5:2  C6:2 Bb5:2 G5:2 E5:2  F5:2 A5:2 C6:2 A5:2  G5:4 E5:2 C5:2"}},
    "AABABA",
    -2.0,
};

// The flooded building: a bouncy tuba-and-clarinet march. 32 bars at 126: about 61 s.
const Song LEVEL2 = {
    "Plumber's March",
    126,
    CLARINET,
    PIZZICATO,
    TUBA,
    BassStyle::oompah,
    CompStyle::backbeat,
    DrumStyle::bouncy,
    {{"Dm | A | Dm | A | Gm | Dm | A | Dm",
      "D5:1 r:1 F5:1 r:1 A5:2 F5:2  E5:1 r:1 C#5:1 r:1 A4:4  D5:1 r:1 F5:1 r:1 A5:1 Bb5:1 A5:2  G5:2 E5:2 C#5:4 "
      "Bb4:1 D5:1 G5:2 F5:1 E5:1 D5:2  A4:1 D5:1 F5:2 E5:1 D5:1 C#5:2  E5:2 A5:2 G5:2 E5:2  D5:6 r:2"},
     {"Bb | F | C | F | Bb | F | Gm A | Dm",
      "F5:2 D5:2 Bb4:2 D5:2  C5:2 F5:2 A5:4  G5:2 E5:2 C5:2 E5:2  F5:6 r:2 "
      "D6:2 Bb5:2 F5:2 D5:2  C6:2 A5:2 F5:4  G5:2 Bb5:2 A5:2 C#5:2  D5:6 r:2"}},
    "AABA",
    6.0,
};

// The robot building: staccato synths over a machine beat. 32 bars at 132: about 58 s.
const Song LEVEL3 = {
    "Spin Cycle",
    132,
    SAW_LEAD,
    WARM_PAD,
    SYNTH_BASS,
    BassStyle::octave_jumps,
    CompStyle::sustained,
    DrumStyle::electro,
    {{"Am | Am | F | G | Am | Am | F | E",
      "A4:1 A4:1 E5:1 A4:1 C5:1 A4:1 E5:1 D5:1  C5:2 B4:2 A4:2 E4:2  F4:1 A4:1 C5:1 F5:1 E5:1 C5:1 A4:1 C5:1  D5:2 "
      "B4:2 G4:4 "
      "A4:1 A4:1 E5:1 A4:1 C5:1 A4:1 E5:1 G5:1  A5:2 G5:2 E5:2 C5:2  F5:1 E5:1 D5:1 C5:1 A4:2 C5:2  B4:2 G#4:2 E4:4"},
     {"Dm | Am | Dm | E | Dm | Am | F | E",
      "D5:2 F5:2 A5:3 G5:1  E5:2 C5:2 A4:4  D5:2 F5:2 A5:2 C6:2  B5:4 G#5:2 E5:2 "
      "F5:2 A5:2 D6:3 C6:1  C6:2 A5:2 E5:4  F5:2 A5:2 C6:2 A5:2  G#5:4 B5:2 E6:2"}},
    "ABAB",
    2.5,
};

// The maker holds a reference to the song, not a copy, so the song must outlive it. The songs here
// are constants at namespace scope and last until the program ends; a temporary or local Song
// would leave the reference dangling. Nothing is composed until the maker is called, so a chord
// that cannot be read, or a melody that does not fill its bars, throws then and not while the
// catalogue is being filled. The asset entry is ignored, as the song alone decides the bytes.
MusicMaker track(const Song& song) {
    return [&song](const AssetEntry&) { return compose(song); };
}

}  // namespace

// Ties file names to songs and composes nothing itself. The keys are complete names, without the
// %d that indexed pictures use.
void add_music(Catalogue* c) {
    c->music["menu_bgmusic.mid"] = track(MENU);
    c->music["intro_bgmusic.mid"] = track(INTRO);
    c->music["lev1_bgmusic.mid"] = track(LEVEL1);
    // The music for levels 2 and 3 has a shorter form of name than level 1's. The game passes
    // names exactly as spelled, so the keys cannot be made uniform here alone.
    c->music["l2bg.mid"] = track(LEVEL2);
    c->music["l3bg.mid"] = track(LEVEL3);
}
