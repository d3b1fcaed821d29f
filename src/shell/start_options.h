// What the command line may change about start-up: a fixed seed in place of the time, and a
// longer turn for players who need more time.
#pragma once
#include <cstdint>

extern bool start_seed_fixed;
extern uint32_t start_seed;
extern uint32_t turn_period_ms;
