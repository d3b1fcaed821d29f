/*
 * Supplies the noise, filters, envelopes and mixing from which sounds are built one sample at a
 * time. Noise and Biquad carry state from call to call, so samples must be produced in order and
 * each sound needs its own instances. The voice routine joins the pieces: a pulse with some noise
 * passes through three filters in parallel and is then scaled by a loudness curve. Levels may pass
 * 1 along the way, so scaling to a peak comes last.
 */
#include "sound/synth.h"

#include <algorithm>
#include <cmath>

float Noise::next() {
    // The multiplication wraps modulo 2^32 by design; reading the result as signed and dividing by
    // 2^31 spreads it over -1 to 1.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(static_cast<int32_t>(state_) / 2147483648.0);
}

void Biquad::tune(double frequency, double q) {
    // The cap at 0.45 * RATE, 9922.5 Hz, keeps a sweep below half the sample rate. The sample
    // history is left alone, so retuning mid-sound does not restart the filter. q must be above 0.
    double w = 2 * M_PI * std::min(frequency, RATE * 0.45) / RATE;
    double alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    switch (kind_) {
        case low_pass: b0_ = (1 - c) / 2, b1_ = 1 - c, b2_ = (1 - c) / 2; break;
        case high_pass: b0_ = (1 + c) / 2, b1_ = -(1 + c), b2_ = (1 + c) / 2; break;
        case band_pass: b0_ = alpha, b1_ = 0, b2_ = -alpha; break;
    }
    b0_ /= a0, b1_ /= a0, b2_ /= a0;
    a1_ = -2 * c / a0;
    a2_ = (1 - alpha) / a0;
}

float Biquad::process(float x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values must move first, or both history slots would hold the same sample.
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return static_cast<float>(y);
}

double envelope(double t, double start, double attack, double end, double release) {
    if (t < start || t > end) return 0;
    double up = attack > 0 ? std::min(1.0, (t - start) / attack) : 1;
    double down = release > 0 ? std::min(1.0, (end - t) / release) : 1;
    // If attack and release overlap, the slopes cross below 1 and the peak is lower.
    return std::min(up, down);
}

void mix_into(Samples* out, const Samples& source, int offset, double gain) {
    // Whatever would run past the end of out is dropped; out never grows.
    for (size_t i = 0; i < source.size() && offset + i < out->size(); ++i)
        (*out)[offset + i] += static_cast<float>(source[i] * gain);
}

void normalise(Samples* s, double peak) {
    float loudest = 0;
    for (float v : *s) loudest = std::max(loudest, std::fabs(v));
    // A silent buffer stays as it is, which avoids dividing by zero.
    if (loudest > 0)
        for (float& v : *s) v = static_cast<float>(v * peak / loudest);
}

Samples seamless_loop(const Samples& take, int loop_length, int crossfade) {
    // Sample i of the head is blended with sample loop_length + i, the natural continuation of
    // the loop's last sample, so the jump from the end back to the start is no jump at all.
    Samples loop(take.begin(), take.begin() + loop_length);
    // take must hold loop_length + crossfade samples. At i = 0 the result is wholly
    // take[loop_length], and the head's own sound takes over by the end of the fade.
    for (int i = 0; i < crossfade; ++i) {
        double t = static_cast<double>(i) / crossfade;
        loop[i] = static_cast<float>(take[i] * t + take[loop_length + i] * (1 - t));
    }
    return loop;
}

Samples voice(double seconds, double (*pitch)(double t), Formants (*formants)(double t), double (*loudness)(double t),
              uint32_t seed) {
    Samples out(samples_for(seconds));
    Biquad f1(Biquad::band_pass, 700, 6), f2(Biquad::band_pass, 1200, 10), f3(Biquad::band_pass, 2500, 14);
    Noise breath(seed);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = i / RATE;
        phase += pitch(t) / RATE;
        phase -= std::floor(phase);
        // A glottal pulse: a falling ramp with a little breath in it.
        double source = (1 - 2 * phase) * 0.8 + breath.next() * 0.15;
        Formants f = formants(t);
        f1.tune(f.f1, 5);
        f2.tune(f.f2, 9);
        f3.tune(f.f3, 12);
        double s = f1.process(static_cast<float>(source)) + 0.6 * f2.process(static_cast<float>(source)) +
                   0.3 * f3.process(static_cast<float>(source));
        out[i] = static_cast<float>(s * loudness(t));
    }
    return out;
}
