// Building blocks for synthesised sound effects at 22,050 samples per second.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

using Samples = std::vector<float>;

constexpr double RATE = 22050.0;

inline int samples_for(double seconds) { return static_cast<int>(std::lround(seconds * RATE)); }

// White noise from a fixed seed: the same sound on every run.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    float next();

private:
    uint32_t state_;
};

// A two-pole filter (the usual audio biquad forms); centre or corner frequency may change per sample.
class Biquad {
public:
    enum Kind { low_pass, high_pass, band_pass };
    Biquad(Kind kind, double frequency, double q) : kind_(kind) { tune(frequency, q); }
    void tune(double frequency, double q);
    float process(float x);

private:
    Kind kind_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// An attack-hold-release shape: 0 before start, rising over attack, 1 until end - release, then down.
double envelope(double t, double start, double attack, double end, double release);

// Adds source into out from sample offset, scaled.
void mix_into(Samples* out, const Samples& source, int offset, double gain);

// Scales so the loudest sample reaches peak.
void normalise(Samples* s, double peak);

// Blends the tail of an over-long take into its head so it loops without a seam; returns the loop.
Samples seamless_loop(const Samples& take, int loop_length, int crossfade);

// A voice through three formant filters: f0 and formants are given per sample time by functions.
struct Formants {
    double f1, f2, f3;
};
Samples voice(double seconds, double (*pitch)(double t), Formants (*formants)(double t), double (*loudness)(double t),
              uint32_t seed);
