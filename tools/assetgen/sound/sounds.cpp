// Every sound effect, synthesised: Level 1's street sounds in full, short stand-ins for Levels 2 and 3.
#include <cmath>

#include "catalogue.h"
#include "sound/synth.h"

namespace {

// The board over a joint in the pavement: a short knock.
Samples clack(double seconds, double centre, uint32_t seed) {
    // The band-pass gives the knock its pitch at centre, and the seed picks the noise behind it,
    // so knocks with different seeds differ in grain.
    Samples s(samples_for(seconds));
    Noise noise(seed);
    Biquad band(Biquad::band_pass, centre, 3);
    // The decay has a time constant of 12 ms, about 265 samples. After 0.06 s the level is e^-5,
    // under 1%, so ending the buffer there leaves no audible step.
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = band.process(noise.next()) * static_cast<float>(std::exp(-static_cast<double>(i) / (RATE * 0.012)));
    return s;
}

Samples board_loop() {
    // Three slab joints per loop over a steady rolling rumble (about 1.44 s).
    const int loop = samples_for(1.44), fade = samples_for(0.09);
    // The take runs past the loop by fade samples, because seamless_loop needs that tail to blend
    // into the head.
    Samples take(loop + fade);
    Noise noise(17);
    // The grit of the wheels stays low in the spectrum, under the music, and the whole take is
    // rounded off above 2 HZ: a hiss that rolls for the whole level buries everything else.
    Biquad rumble(Biquad::low_pass, 380, 0.8), grit(Biquad::band_pass, 900, 1.5), round(Biquad::low_pass, 2000, 0.7);
    for (size_t i = 0; i < take.size(); ++i) {
        // Six whole swings fit in one loop, so the wobble has the same phase at sample i and
        // sample loop + i, and the level does not step at the seam.
        double wobble = 1 + 0.15 * std::sin(2 * M_PI * i / (loop / 6.0));
        float n = noise.next();
        take[i] = static_cast<float>((rumble.process(n) * 1.4 + grit.process(n) * 0.12) * wobble);
    }
    // The knocks are 0.48 s apart, a third of the loop, and 1.16 + 0.48 = 1.44 + 0.2, so the beat
    // stays even across the repeat. They also keep clear of the first 0.09 s, where the crossfade
    // works.
    for (double at : {0.2, 0.68, 1.16})
        mix_into(&take, clack(0.06, 700, static_cast<uint32_t>(at * 100)), samples_for(at), 0.7);
    // This runs before the loop is cut, so that the filter's history carries on into the tail.
    // Filtering the finished loop would start its head from a zero history and bring the seam
    // back.
    for (float& v : take) v = round.process(v);
    Samples s = seamless_loop(take, loop, fade);
    normalise(&s, 0.34);
    return s;
}

Samples jump() {
    Samples s(samples_for(0.45));
    mix_into(&s, clack(0.05, 1300, 3), 0, 1.0);
    Noise noise(5);
    Biquad whoosh(Biquad::band_pass, 500, 2);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / RATE;
        // The band climbs from 500 Hz to 1850 Hz at 0.45 s.
        whoosh.tune(500 + 3000 * t, 2);
        // Added rather than assigned, to keep the knock already mixed in at the start.
        s[i] += static_cast<float>(whoosh.process(noise.next()) * envelope(t, 0.02, 0.12, 0.45, 0.25) * 1.2);
    }
    normalise(&s, 0.8);
    return s;
}

Samples crash() {
    Samples s(samples_for(1.1));
    Noise noise(9);
    Biquad body(Biquad::low_pass, 2200, 0.7);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / RATE;
        // The phase is counted in cycles and summed sample by sample, because the pitch drops from
        // 90 to 40 Hz over the first 0.2 s. Multiplying a moving frequency by t would give a
        // different, wrong pitch.
        phase += (90 - 50 * std::min(t / 0.2, 1.0)) / RATE;
        double thud = std::sin(2 * M_PI * phase) * std::exp(-t / 0.09);
        double smash = body.process(noise.next()) * std::exp(-t / 0.18);
        s[i] = static_cast<float>(thud * 1.2 + smash * 1.6);
    }
    // Debris: the gaps shrink from 0.16 to 0.08 s while the knocks get higher and softer, from 876
    // Hz at gain 0.668 to 1164 Hz at gain 0.452.
    for (double at : {0.22, 0.38, 0.5, 0.58})
        mix_into(&s, clack(0.07, 700 + at * 800, static_cast<uint32_t>(at * 1000)), samples_for(at), 0.8 - at * 0.6);
    normalise(&s, 0.9);
    return s;
}

// The partials of an engine fall away above a few hundred hertz, so the hum sits under the music
// as a car's does behind its bonnet.
double mellow(double frequency) { return 1 / (1 + (frequency / 180) * (frequency / 180)); }

// A steady engine hum of whole cycles only, every partial starting at phase 0, so the file loops
// without a click and also starts and ends at silence.
Samples engine(double seconds, double fundamental, const double* partials, int count, double firing) {
    // For the loop to close, seconds times fundamental, times firing and times 0.5 must each be
    // whole: engine_low gets 220, 110 and 2 cycles in its 4 s. count must not exceed the length of
    // partials.
    Samples s(samples_for(seconds));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / RATE, v = 0;
        for (int k = 0; k < count; ++k)
            v += partials[k] * mellow(fundamental * (k + 1)) * std::sin(2 * M_PI * fundamental * (k + 1) * t);
        // The two swings together reach at most 0.8, so the factor stays between 0.2 and 1.8 and
        // never flips the sign of the hum.
        double pulse = 1 + 0.7 * std::sin(2 * M_PI * firing * t) + 0.1 * std::sin(2 * M_PI * 0.5 * t);
        s[i] = static_cast<float>(v * pulse);
    }
    normalise(&s, 0.34);
    return s;
}

Samples engine_low() {
    static const double PARTIALS[] = {1.0, 0.35, 0.7, 0.2, 0.45, 0.12, 0.25, 0.08};
    return engine(4.0, 55, PARTIALS, 8, 27.5);
}

Samples engine_high() {
    static const double PARTIALS[] = {1.0, 0.6, 0.35, 0.3, 0.15, 0.12, 0.06};
    return engine(4.0, 70, PARTIALS, 7, 35);
}

Samples horn() {
    // Two short honks on a pair of reed tones a third apart.
    Samples s(samples_for(0.72));
    // The highest partial, 9 * 466 = 4194 Hz, is well below half the sample rate, so no partial
    // folds back as a false tone.
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / RATE, v = 0;
        for (double f : {370.0, 466.0})
            for (int k = 1; k <= 9; ++k) v += std::sin(2 * M_PI * f * k * t) / std::pow(k, 1.1);
        // The honks do not overlap: the first ends at 0.22 s and the second starts at 0.3 s, so
        // the summed envelope never passes 1.
        s[i] = static_cast<float>(v * (envelope(t, 0.0, 0.01, 0.22, 0.03) + envelope(t, 0.3, 0.01, 0.72, 0.06)));
    }
    normalise(&s, 0.75);
    return s;
}

Samples brake() {
    Samples s(samples_for(1.3));
    Noise noise(21);
    Biquad squeal(Biquad::band_pass, 3000, 12);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / RATE;
        // The squeal slides from 2500 Hz to about 2110 Hz with a 7 Hz vibrato, so the phase is
        // summed as in crash.
        double f = 2500 - 300 * t + 70 * std::sin(2 * M_PI * 7 * t);
        phase += f / RATE;
        double tone = std::sin(2 * M_PI * phase) + 0.3 * std::sin(4 * M_PI * phase);
        double grit = squeal.process(noise.next()) * 2.5;
        s[i] = static_cast<float>((tone * 0.7 + grit) * envelope(t, 0, 0.04, 1.3, 0.5));
    }
    normalise(&s, 0.7);
    return s;
}

// The driver's yell, two syllables: "jack" and a long, rising "ass".
double yell_pitch(double t) {
    // The step from 188 to about 205 Hz at 0.3 s is not heard, because yell_loudness is 0 between
    // 0.25 and 0.33 s.
    return t < 0.3 ? 170 + 60 * t : t < 0.6 ? 210 + 120 * (t - 0.34) : 240 - 120 * (t - 0.6);
}
Formants yell_formants(double t) {
    (void)t;
    return {780, 1750, 2550};  // the open "a" of both syllables, shouted
}
double yell_loudness(double t) { return envelope(t, 0.05, 0.03, 0.25, 0.03) + envelope(t, 0.33, 0.03, 0.6, 0.08); }

Samples shout() {
    Samples s = voice(0.9, yell_pitch, yell_formants, yell_loudness, 31);
    Noise noise(33);
    Biquad sh(Biquad::high_pass, 2400, 0.7), burst(Biquad::band_pass, 2000, 2), ss(Biquad::high_pass, 4500, 0.7);
    // One noise value feeds all three filters, and they run even while their envelopes are 0, so
    // each has settled by the time its consonant opens.
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / RATE;
        float n = noise.next();
        double j = sh.process(n) * envelope(t, 0.0, 0.01, 0.07, 0.02) * 0.5;       // "j"
        // The burst falls in the silence between the two vowels, and its 3 ms attack makes it a
        // stop rather than a hiss.
        double k = burst.process(n) * envelope(t, 0.30, 0.003, 0.33, 0.02) * 0.8;  // "ck"
        double z = ss.process(n) * envelope(t, 0.56, 0.05, 0.9, 0.2) * 0.45;       // "ss"
        s[i] += static_cast<float>(j + k + z);
    }
    // voice returns an unscaled level, so the peak is set only once the consonants are in; scaling
    // earlier would change their balance with the vowels.
    normalise(&s, 0.9);
    return s;
}

Samples falling_whistle() {
    Samples s(samples_for(0.7));
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / RATE;
        phase += (1200 - 1300 * t) / RATE;
        s[i] = static_cast<float>(std::sin(2 * M_PI * phase) * envelope(t, 0, 0.02, 0.6, 0.1));
    }
    // The knock lands at 0.58 s, just as the whistle fades out at 0.6 s near 420 Hz, and its 0.1 s
    // fits inside the 0.7 s buffer.
    mix_into(&s, clack(0.1, 200, 41), samples_for(0.58), 1.5);
    normalise(&s, 0.34);
    return s;
}

Samples flush() {
    Samples s(samples_for(1.6));
    Noise noise(43);
    Biquad swirl(Biquad::band_pass, 400, 3), rush(Biquad::low_pass, 1500, 0.7);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / RATE;
        // The centre swings 300 Hz either way five times a second while drifting up by 200 Hz per
        // second. This replaces the constructor's 400 Hz before the first sample is filtered.
        swirl.tune(500 + 300 * std::sin(2 * M_PI * 5 * t) + 200 * t, 3);
        float n = noise.next();
        s[i] = static_cast<float>((swirl.process(n) * 2 + rush.process(n)) * envelope(t, 0, 0.08, 1.6, 0.8));
    }
    normalise(&s, 0.4);
    return s;
}

double moan_pitch(double t) { return 140 - 40 * t; }
Formants moan_formants(double t) { return {500 - 100 * t, 900 - 150 * t, 2400}; }
double moan_loudness(double t) { return envelope(t, 0, 0.08, 0.9, 0.3); }

double hurt_pitch(double t) { return 280 - 200 * t; }
// Valid for hurt's 0.35 s, where the first formant falls from 800 to 555 Hz; a much longer sound
// would drive it below zero.
Formants hurt_formants(double t) { return {800 - 700 * t, 1300 - 900 * t, 2500}; }
double hurt_loudness(double t) { return envelope(t, 0, 0.02, 0.35, 0.12); }

Samples whoosh() {
    Samples s(samples_for(0.28));
    Noise noise(47);
    Biquad band(Biquad::band_pass, 800, 2);
    for (size_t i = 0; i < s.size(); ++i) {
        double t = i / RATE;
        band.tune(700 + 4000 * t, 2);
        s[i] = static_cast<float>(band.process(noise.next()) * envelope(t, 0, 0.05, 0.28, 0.15));
    }
    normalise(&s, 0.7);
    return s;
}

template <Samples (*F)()>
SoundMaker maker() {
    // F is a template argument, so the lambda captures nothing, and the entry is ignored. Each
    // call synthesises the sound again, with the same result because the seeds are fixed.
    return [](const AssetEntry&) { return F(); };
}

Samples moan() {
    Samples s = voice(0.9, moan_pitch, moan_formants, moan_loudness, 51);
    normalise(&s, 0.34);
    return s;
}

Samples hurt() {
    Samples s = voice(0.35, hurt_pitch, hurt_formants, hurt_loudness, 53);
    normalise(&s, 0.8);
    return s;
}

}  // namespace

// Only makers are stored here; no sound is synthesised until one is called.
void add_sounds(Catalogue* c) {
    c->sounds["lev1_boardloop.wav"] = maker<board_loop>();
    c->sounds["lev1_jump.wav"] = maker<jump>();
    c->sounds["lev1_death.wav"] = maker<crash>();
    c->sounds["lev1_car0.wav"] = maker<engine_low>();
    c->sounds["lev1_car1.wav"] = maker<engine_high>();
    c->sounds["lev1_horn.wav"] = maker<horn>();
    c->sounds["lev1_brake.wav"] = maker<brake>();
    c->sounds["lev1_jackass.wav"] = maker<shout>();
    c->sounds["l2fall.wav"] = maker<falling_whistle>();
    c->sounds["level2\\water.wav"] = maker<flush>();
    c->sounds["level2\\moan.wav"] = maker<moan>();
    c->sounds["l3throw.wav"] = maker<whoosh>();
    c->sounds["l3hurt.wav"] = maker<hurt>();
}
