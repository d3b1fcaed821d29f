/*
 * Builds WAVE and MIDI files as byte strings and records the mixer's output. The wave helpers
 * nest: samples go into chunks, chunks into a RIFF file, and each layer writes its size from the
 * finished payload it wraps. TempDir puts such bytes on disk. MixCapture registers itself as the
 * mix observer for its lifetime, gathers interleaved stereo samples and answers questions about
 * them by frame.
 */
#include "audio_fixtures.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/services/sound_device.h"
#include "platform/testing.h"

namespace {

std::string le(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

std::string be(uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

uint32_t read_le32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

// A MIDI variable-length number: seven bits a byte, highest group first, the top bit set on every
// byte but the last. 480 is 3 * 128 + 96, so it becomes 0x83 0x60; 0 still gives one byte.
std::string midi_delta(uint32_t ticks) {
    std::string out(1, static_cast<char>(ticks & 0x7F));
    while (ticks >>= 7) out.insert(out.begin(), static_cast<char>(0x80 | (ticks & 0x7F)));
    return out;
}

}  // namespace

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brindleway-audio-XXXXXX").string();
    // mkdtemp replaces the X's in the string's own buffer, so pattern holds the real folder name
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    dir_ = pattern;
}

TempDir::~TempDir() {
    // The error_code form reports failure without throwing, which a destructor must not do.
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
    std::string file = path(name);
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // the path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string riff_chunk(const char* id, const std::string& payload) {
    std::string chunk = std::string(id, 4) + le(static_cast<uint32_t>(payload.size()), 4) + payload;
    // The pad byte is left out of the size field: a 3-byte payload declares 3 but takes up 4.
    if (payload.size() & 1) chunk += '\0';
    return chunk;
}

std::string riff_chunk_claiming(const char* id, uint32_t declared, const std::string& payload) {
    return std::string(id, 4) + le(declared, 4) + payload;
}

std::string wave_format(int tag, int channels, int rate, int bits) {
    int block = channels * bits / 8;
    return le(tag, 2) + le(channels, 2) + le(rate, 4) + le(rate * block, 4) + le(block, 2) + le(bits, 2);
}

std::string wave_file(const std::string& chunks) {
    // The size covers the WAVE tag as well as the chunks, hence the 4.
    return "RIFF" + le(static_cast<uint32_t>(chunks.size() + 4), 4) + "WAVE" + chunks;
}

std::string pcm_wave(const std::string& samples, int rate) {
    return wave_file(riff_chunk("fmt ", wave_format(1, 1, rate, 8)) + riff_chunk("data", samples));
}

std::string square_samples(int count, int period, int amplitude) {
    std::string samples(static_cast<size_t>(count), '\0');
    for (int i = 0; i < count; ++i)
        samples[i] = static_cast<char>(128 + ((i % period) < period / 2 ? amplitude : -amplitude));
    return samples;
}

std::string midi_file(int notes, int note_ms) {
    std::string track;
    track += midi_delta(0) + "\xFF\x51\x03" + be(480000, 3);  // 480 ticks a quarter: 1 ms a tick
    // The explicit length keeps the zero byte, which would otherwise end the literal.
    track += midi_delta(0) + std::string("\xC0\x00", 2);      // piano
    // Keys climb from 60 to 71 and start again. Each note starts 0 ticks after the one before
    // ends, so the track lasts notes * note_ms ticks.
    for (int i = 0; i < notes; ++i) {
        char key = static_cast<char>(60 + i % 12);
        track += midi_delta(0) + "\x90" + key + "\x64";
        track += midi_delta(static_cast<uint32_t>(note_ms)) + "\x80" + key + std::string("\x40", 1);
    }
    track += midi_delta(0) + std::string("\xFF\x2F\x00", 3);
    std::string header = "MThd" + be(6, 4) + be(0, 2) + be(1, 2) + be(480, 2);
    return header + "MTrk" + be(static_cast<uint32_t>(track.size()), 4) + track;
}

MixCapture::MixCapture() {
    // Room for 30 seconds of stereo at 44100 Hz, so recording does not reallocate inside the
    // mixer's callback until then.
    samples_.reserve(44100 * 2 * 30);
    platform::set_mix_observer(&MixCapture::record, this);
}

MixCapture::~MixCapture() { platform::set_mix_observer(nullptr, nullptr); }

void MixCapture::record(void* context, const int16_t* frames, int frame_count) {
    auto capture = static_cast<MixCapture*>(context);
    capture->samples_.insert(capture->samples_.end(), frames, frames + 2 * frame_count);
}

double MixCapture::energy(size_t first, size_t end, int channel) const {
    // An end past the recording is cut back, and an empty range gives 0 instead of dividing by
    // zero.
    end = std::min(end, frames());
    if (first >= end) return 0.0;
    double sum = 0.0;
    for (size_t i = first; i < end; ++i) {
        double value = samples_[2 * i + static_cast<size_t>(channel)];
        sum += value * value;
    }
    return sum / static_cast<double>(end - first);
}

size_t MixCapture::first_sound(size_t from) const {
    for (size_t i = from; i < frames(); ++i)
        if (samples_[2 * i] != 0 || samples_[2 * i + 1] != 0) return i;
    return frames();
}

std::vector<int16_t> read_wav_samples(const std::string& bytes) {
    // The length test comes first because the others read fixed offsets within a 44-byte header.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0 ||
        bytes.compare(36, 4, "data") != 0 || read_le32(bytes, 40) != bytes.size() - 44)
        return {};  // not ours, or never finished
    std::vector<int16_t> samples((bytes.size() - 44) / 2);
    std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
    return samples;
}
