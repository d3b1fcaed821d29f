// Wave and MIDI files made by the tests themselves, a temporary folder for them, and a recorder
// of the mixer's output.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with its contents.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    // Writes the file and returns its path.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::string dir_;
};

// RIFF building blocks: a chunk padded to an even length, or one whose size field says `declared`.
std::string riff_chunk(const char* id, const std::string& payload);
std::string riff_chunk_claiming(const char* id, uint32_t declared, const std::string& payload);
// The 16 bytes of a WAVEFORMAT chunk's data.
std::string wave_format(int tag, int channels, int rate, int bits);
// "RIFF" <size> "WAVE" followed by the given chunks.
std::string wave_file(const std::string& chunks);
// A plain 8-bit mono PCM file holding `samples`.
std::string pcm_wave(const std::string& samples, int rate = 22050);
// A square wave of unsigned 8-bit samples around 128.
std::string square_samples(int count, int period = 40, int amplitude = 100);

// A format 0 MIDI file at one tick per millisecond: `notes` piano notes of `note_ms` each, one after
// the other, on channel 0.
std::string midi_file(int notes, int note_ms);

// Records every frame the mixer produces while it exists.
class MixCapture {
public:
    MixCapture();
    ~MixCapture();
    MixCapture(const MixCapture&) = delete;
    MixCapture& operator=(const MixCapture&) = delete;

    const std::vector<int16_t>& samples() const { return samples_; }
    size_t frames() const { return samples_.size() / 2; }
    // Mean square of one channel (0 left, 1 right) over frames [first, end).
    double energy(size_t first, size_t end, int channel) const;
    // The first frame from `from` on whose left or right sample is not silent; frames() if none.
    size_t first_sound(size_t from = 0) const;
    void clear() { samples_.clear(); }

private:
    static void record(void* context, const int16_t* frames, int frame_count);
    std::vector<int16_t> samples_;
};

constexpr size_t frames_in_ms(double ms) { return static_cast<size_t>(ms * 44.1); }

// The samples of a 16-bit stereo WAV file as our writer makes it; empty when it is not one or its
// sizes were never filled in.
std::vector<int16_t> read_wav_samples(const std::string& bytes);
