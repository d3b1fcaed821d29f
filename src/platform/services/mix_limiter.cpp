#include "platform/services/mix_limiter.h"

#include <cmath>

namespace platform {

// Linear up to the knee, then a tanh curve that leaves the knee at the same slope and bends
// towards the ceiling.
float limit_sample(float value) {
    const float level = std::fabs(value * MIX_HEADROOM);
    if (level <= LIMITER_KNEE) return value * MIX_HEADROOM;
    constexpr float range = LIMITER_CEILING - LIMITER_KNEE;
    const float limited = LIMITER_KNEE + range * std::tanh((level - LIMITER_KNEE) / range);
    return std::copysign(limited, value);
}

void limit_mix(float* left, float* right, int frame_count) {
    for (int i = 0; i < frame_count; ++i) {
        left[i] = limit_sample(left[i]);
        right[i] = limit_sample(right[i]);
    }
}

}  // namespace platform
