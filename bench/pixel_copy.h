// What each frame benchmark stands beside: a plain copy of as many pixels as the frame writes.
#pragma once
#include <benchmark/benchmark.h>

void run_pixel_copy(benchmark::State& state, long pixels);
