// What the command line may change about start-up: a fixed seed in place of the time, and where
// sounds and music go.
#pragma once
#include <cstdint>
#include "platform/services/sound_device.h"

extern bool start_seed_fixed;
extern uint32_t start_seed;
extern platform::AudioSettings start_audio;
