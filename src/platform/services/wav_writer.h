// Writes the mixer's output as a 16-bit stereo PCM WAV file; the sizes are filled in on close.
#pragma once
#include <cstdint>
#include <cstdio>

namespace platform {

struct WavWriter {
    std::FILE* file = nullptr;
    uint64_t data_bytes = 0;
    int rate = 0;
    int channels = 0;
};

bool wav_writer_open(WavWriter* writer, const char* path, int rate, int channels);
void wav_writer_append(WavWriter* writer, const int16_t* samples, int sample_count);
void wav_writer_close(WavWriter* writer);

}  // namespace platform
