// The game's pseudo-random numbers: the classic 15-bit linear congruential generator, so a seed
// lays out the same street on every machine.
#pragma once
#include <cstdint>

constexpr int GAME_RAND_MAX = 32767;

void game_srand(uint32_t seed);
int game_rand();
