/*
 * Builds the whole file in memory, header first, so every size is worked out from the sample count
 * before a sample is written.
 */
#include "sound/wav_writer.h"

#include <cmath>

namespace {

// Lowest byte first, as RIFF requires whatever the host's byte order.
void put32(std::vector<uint8_t>* out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void put16(std::vector<uint8_t>* out, uint16_t v) {
    out->push_back(static_cast<uint8_t>(v));
    out->push_back(static_cast<uint8_t>(v >> 8));
}

void tag(std::vector<uint8_t>* out, const char* four) {
    for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(four[i]));
}

}  // namespace

std::vector<uint8_t> wav_file_bytes(const std::vector<float>& samples) {
    const uint32_t data_size = static_cast<uint32_t>(samples.size());
    std::vector<uint8_t> out;
    out.reserve(44 + data_size + 1);
    tag(&out, "RIFF");
    // Counts everything after this field: 36 header bytes, the data and any padding. Three samples
    // give 40, in a file of 48 bytes.
    put32(&out, 36 + data_size + (data_size & 1));
    tag(&out, "WAVE");
    tag(&out, "fmt ");
    put32(&out, 16);
    put16(&out, 1);  // PCM
    put16(&out, 1);  // mono
    put32(&out, SAMPLE_RATE);
    put32(&out, SAMPLE_RATE);  // bytes per second
    put16(&out, 1);            // block align
    put16(&out, 8);            // bits per sample
    tag(&out, "data");
    // The padding byte is not counted here.
    put32(&out, data_size);
    for (float s : samples) {
        float clipped = s < -1 ? -1 : s > 1 ? 1 : s;
        // Silence is 128; -1 becomes 1 and 1 becomes 255.
        out.push_back(static_cast<uint8_t>(std::lround(128 + clipped * 127)));
    }
    if (data_size & 1) out.push_back(128);  // chunks are padded to an even size
    return out;
}
