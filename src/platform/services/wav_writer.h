// Writes the mixer's output as a 16-bit stereo PCM WAV file; the sizes are filled in on close.
// The file appears whole on close, or not at all: a failed write notes the failure (see
// note_write_failure) and the file is never left with a wrong header.
#pragma once
#include <cstdint>

#include "platform/services/file_writer.h"

namespace platform {

struct WavWriter {
    FileWriter file;
    uint64_t data_bytes = 0;
    int rate = 0;
    int channels = 0;
};

bool wav_writer_open(WavWriter* writer, const char* path, int rate, int channels);
void wav_writer_append(WavWriter* writer, const int16_t* samples, int sample_count);
// False (with the failure noted) when the file could not be written whole.
bool wav_writer_close(WavWriter* writer);

}  // namespace platform
