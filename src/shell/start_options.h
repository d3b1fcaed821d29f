// What the command line may change about start-up: a fixed seed in place of the time, where
// sounds and music go, and a longer turn for players who need more time.
#pragma once
#include <cstdint>
#include "platform/services/sound_device.h"

extern bool start_seed_fixed;
extern uint32_t start_seed;
extern platform::AudioSettings start_audio;
extern uint32_t turn_period_ms;
