// What the command line may change about start-up: a fixed seed in place of the time.
#pragma once
#include <cstdint>

extern bool start_seed_fixed;
extern uint32_t start_seed;
