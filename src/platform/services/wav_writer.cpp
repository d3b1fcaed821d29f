/*
 * Streams 16-bit samples to a file behind a 44-byte header, counting the bytes that were written.
 * The header goes out first with a size that is provisional on a seekable file, and closing
 * rewrites it from the count before committing. Write failures are passed on through
 * note_write_failure.
 */
#include "platform/services/wav_writer.h"

#include <bit>
#include <cstdio>

namespace platform {
namespace {

static_assert(std::endian::native == std::endian::little, "samples are written in host order");

constexpr long HEADER_BYTES = 44;

void put16(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

void put32(uint8_t* at, uint32_t value) {
    put16(at, value & 0xFFFF);
    put16(at + 2, value >> 16);
}

// A stream that cannot seek back (a fifo) gets the largest sizes, as streamed WAV files do.
void write_header(WavWriter* writer) {
    const uint32_t rate = static_cast<uint32_t>(writer->rate), channels = static_cast<uint32_t>(writer->channels);
    // A file past 4 GB keeps the largest size the fields can hold.
    const bool streamed = !writer->file.seekable();
    // The limit leaves room for the header: data is at most 4294967251, which keeps the RIFF size
    // below from overflowing 32 bits.
    uint32_t data = streamed || writer->data_bytes > 0xFFFFFFFFull - HEADER_BYTES
                        ? 0xFFFFFFFFu - HEADER_BYTES
                        : static_cast<uint32_t>(writer->data_bytes);
    uint8_t header[HEADER_BYTES] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    // The RIFF size excludes its own 8-byte preamble, so 1000 data bytes give 1036.
    put32(header + 4, data + HEADER_BYTES - 8);
    put32(header + 16, 16);
    put16(header + 20, 1);  // PCM
    put16(header + 22, channels);
    put32(header + 24, rate);
    // Bytes per second at two bytes a sample: 44100 Hz in stereo gives 176400.
    put32(header + 28, rate * channels * 2);
    put16(header + 32, channels * 2);
    put16(header + 34, 16);
    header[36] = 'd', header[37] = 'a', header[38] = 't', header[39] = 'a';
    put32(header + 40, data);
    // On opening the position is still 0, so the header is written in sequence and moves the
    // stream on to the samples. On closing it is past 0, so the header is overwritten in place.
    if (writer->file.seekable() && writer->file.stream() && std::ftell(writer->file.stream()) > 0)
        writer->file.write_at(0, header, sizeof header);
    else
        writer->file.write(header, sizeof header);
}

void note_if_failed(WavWriter* writer) {
    if (writer->file.failed()) note_write_failure(writer->file.error());
}

}  // namespace

bool wav_writer_open(WavWriter* writer, const char* path, int rate, int channels) {
    writer->data_bytes = 0;
    writer->rate = rate;
    writer->channels = channels;
    if (!writer->file.open(path, "cannot write the audio file")) return false;
    write_header(writer);
    return true;
}

void wav_writer_append(WavWriter* writer, const int16_t* samples, int sample_count) {
    if (!writer->file.is_open() || writer->file.failed()) return;
    // sample_count covers all channels together: 1024 stereo frames are 2048 samples, or 4096
    // bytes.
    const size_t bytes = static_cast<size_t>(sample_count) * sizeof(int16_t);
    if (writer->file.write(samples, bytes)) writer->data_bytes += bytes;
    note_if_failed(writer);
}

bool wav_writer_close(WavWriter* writer) {
    if (!writer->file.is_open()) return true;
    // Must come before commit, so that the final sizes are in the file. A stream that cannot seek
    // keeps its opening header, as a second one would land after the samples.
    if (writer->file.seekable()) write_header(writer);
    const bool whole = writer->file.commit();
    note_if_failed(writer);
    return whole;
}

}  // namespace platform
