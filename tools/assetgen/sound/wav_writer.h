// RIFF WAVE files of 8-bit unsigned mono PCM at 22,050 Hz, the one format the game plays.
#pragma once
#include <cstdint>
#include <vector>

constexpr int SAMPLE_RATE = 22050;

// Samples in -1..1 (clipped), as the bytes of a whole file.
std::vector<uint8_t> wav_file_bytes(const std::vector<float>& samples);
