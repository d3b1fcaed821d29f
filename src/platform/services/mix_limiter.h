// The last stage of the mix bus: a fixed headroom, then a soft limiter, so that however many
// sounds and the music add up, no sample reaches full scale and nothing wraps or clips hard.
#pragma once

namespace platform {

constexpr float MIX_HEADROOM = 0.7079458f;  // -3 dB on the whole sum
constexpr float LIMITER_KNEE = 0.5f;        // below this the mix passes unchanged
constexpr float LIMITER_CEILING = 0.9f;     // about -0.9 dBFS: the curve bends towards it, never past

// One sample of the summed mix (full scale 1.0) through the headroom and the limiter's curve.
float limit_sample(float value);
// The stage over a block of both channels, in place.
void limit_mix(float* left, float* right, int frame_count);

}  // namespace platform
