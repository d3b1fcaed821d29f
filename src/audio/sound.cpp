// Sound effects: the table of 256 slots, the wave file reader and the calls the game plays them with.
#include "audio/sound.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>

#include "platform/services/files.h"
#include "platform/services/log.h"
#include "platform/services/sound_device.h"

SoundSlot sound_table[SOUND_SLOTS];
platform::SoundOutput* sound_device = nullptr;
int sound_first_init = 1;

// sound_status hands on the device's status bits as they are.
static_assert(SOUND_STATUS_PLAYING == platform::STATUS_PLAYING && SOUND_STATUS_LOOPING == platform::STATUS_LOOPING);

namespace {

constexpr uint32_t fourcc(const char (&code)[5]) {
    return static_cast<uint32_t>(code[0]) | static_cast<uint32_t>(code[1]) << 8 | static_cast<uint32_t>(code[2]) << 16 |
           static_cast<uint32_t>(code[3]) << 24;
}

constexpr int WAVE_FORMAT_PCM = 1;
constexpr int WAVE_FORMAT_BYTES = 18;  // a WAVEFORMATEX, read even from a 16-byte chunk

uint32_t read_le(const unsigned char* bytes, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

// A wave file as RIFF chunks: each an id, a size and the data, padded to an even length.
// Every offset is checked against the file's length, so a lying size never reads outside it.
class RiffReader {
public:
    struct Chunk {
        uint32_t id = 0;
        uint64_t size = 0;
        uint64_t data = 0;  // where the data starts
        uint64_t next() const { return data + size + (size & 1); }
    };

    explicit RiffReader(std::FILE* file) : file_(file) {
        if (std::fseek(file_, 0, SEEK_END) == 0) {
            long end = std::ftell(file_);
            length_ = end > 0 ? static_cast<uint64_t>(end) : 0;
        }
    }

    uint64_t length() const { return length_; }

    bool read(uint64_t offset, void* into, uint64_t count) {
        if (offset > length_ || count > length_ - offset) return false;
        return std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0 &&
               std::fread(into, 1, count, file_) == count;
    }

    bool chunk_at(uint64_t offset, uint64_t end, Chunk* chunk) {
        unsigned char header[8];
        if (offset + 8 > end || !read(offset, header, 8)) return false;
        chunk->id = read_le(header, 4);
        chunk->size = read_le(header + 4, 4);
        chunk->data = offset + 8;
        return true;
    }

    // The first chunk called `id` among those from `offset` up to `end`.
    bool find_chunk(uint64_t offset, uint64_t end, uint32_t id, Chunk* chunk) {
        while (chunk_at(offset, end, chunk)) {
            if (chunk->id == id) return true;
            offset = chunk->next();
        }
        return false;
    }

    // The first top-level "RIFF" chunk whose form type is `form`.
    bool find_riff(uint32_t form, Chunk* chunk) {
        uint64_t offset = 0;
        while (find_chunk(offset, length_, fourcc("RIFF"), chunk)) {
            unsigned char type[4];
            if (chunk->size >= 4 && read(chunk->data, type, 4) && read_le(type, 4) == form) return true;
            offset = chunk->next();
        }
        return false;
    }

private:
    std::FILE* file_;
    uint64_t length_ = 0;
};

struct WaveData {
    int32_t rate = 0;
    int channels = 0, bits = 0;  // as the header says; the data is played as 8-bit mono whatever they are
    uint32_t size = 0;
    std::unique_ptr<uint8_t[]> bytes;
};

// Steps 3 to 6 of the load: the "WAVE" form, its "fmt " chunk (PCM only) and its "data" chunk.
bool read_wave(std::FILE* file, WaveData* wave) {
    RiffReader reader(file);
    RiffReader::Chunk riff, format, data;
    if (!reader.find_riff(fourcc("WAVE"), &riff)) return false;
    const uint64_t riff_end = std::min(riff.data + riff.size, reader.length());
    if (!reader.find_chunk(riff.data + 4, riff_end, fourcc("fmt "), &format)) return false;
    unsigned char wave_format[WAVE_FORMAT_BYTES];
    if (!reader.read(format.data, wave_format, WAVE_FORMAT_BYTES)) return false;
    if (read_le(wave_format, 2) != WAVE_FORMAT_PCM) return false;
    wave->rate = static_cast<int32_t>(read_le(wave_format + 4, 4));
    wave->channels = static_cast<int>(read_le(wave_format + 2, 2));
    wave->bits = static_cast<int>(read_le(wave_format + 14, 2));
    if (!reader.find_chunk(format.next(), riff_end, fourcc("data"), &data)) return false;
    // A data chunk the device could never hold, or that runs past the file, is refused before
    // anything is allocated for it.
    if (data.size > platform::BUFFER_BYTES_MAX || data.size > reader.length() - data.data) return false;
    wave->size = static_cast<uint32_t>(data.size);
    wave->bytes.reset(new (std::nothrow) uint8_t[wave->size ? wave->size : 1]);
    return wave->bytes && reader.read(data.data, wave->bytes.get(), data.size);
}

SoundSlot* slot_of(int id) { return id >= 0 && id < SOUND_SLOTS ? &sound_table[id] : nullptr; }

// The buffer of a slot that holds one, else null.
platform::SoundBuffer* buffer_of(int id) {
    SoundSlot* slot = slot_of(id);
    return slot ? slot->buffer : nullptr;
}

int lowest_free_slot() {
    for (int i = 0; i < SOUND_SLOTS; ++i)
        if (sound_table[i].state == SOUND_SLOT_FREE) return i;
    return -1;
}

void free_slot(SoundSlot* slot) {
    slot->buffer = nullptr;
    slot->state = SOUND_SLOT_FREE;
}

}  // namespace

int sound_init(const platform::AudioSettings& settings) {
    if (sound_first_init) {
        for (SoundSlot& slot : sound_table) slot = SoundSlot{};
        sound_first_init = 0;
        sound_device = platform::sound_output_open(settings);
        if (!sound_device) return 0;
    }
    for (int i = 0; i < SOUND_SLOTS; ++i) {
        SoundSlot& slot = sound_table[i];
        if (slot.buffer) {
            platform::sound_buffer_stop(slot.buffer);
            platform::sound_buffer_release(slot.buffer);
        }
        slot = SoundSlot{nullptr, SOUND_SLOT_FREE, 0, 0, i};
    }
    return 1;
}

int sound_load_wav(const char* file_name, int flags) {
    (void)flags;  // every buffer has frequency, pan and volume control
    if (!sound_device) return -1;
    int id = lowest_free_slot();
    if (id < 0) return -1;
    std::FILE* file = platform::open_file(file_name, "rb");
    if (!file) return -1;
    WaveData wave;
    bool read = read_wave(file, &wave);
    std::fclose(file);
    if (!read) {
        platform::report_unreadable(file_name);
        return -1;
    }

    if (wave.channels != 1 || wave.bits != 8 || wave.rate != platform::DEFAULT_BUFFER_FREQUENCY)
        platform::log_warning("%s says %d-bit, %d channel(s) at %d Hz; it plays as 8-bit mono at 22,050 Hz", file_name,
                              wave.bits, wave.channels, static_cast<int>(wave.rate));
    SoundSlot& slot = sound_table[id];
    slot.rate = wave.rate;
    slot.size = static_cast<int32_t>(wave.size);
    slot.state = SOUND_SLOT_LOADED;
    slot.buffer = platform::sound_buffer_create(sound_device, wave.size);
    if (!slot.buffer || !platform::sound_buffer_write(slot.buffer, 0, wave.bytes.get(), wave.size)) {
        platform::sound_buffer_release(slot.buffer);
        free_slot(&slot);
        return -1;
    }
    return id;
}

int sound_replicate(int source_id) {
    SoundSlot* source = slot_of(source_id);
    if (!source || !sound_device) return -1;
    int id = lowest_free_slot();
    if (id < 0) return -1;
    SoundSlot& slot = sound_table[id];
    slot = *source;
    slot.buffer = platform::sound_buffer_duplicate(source->buffer);
    if (!slot.buffer) {
        free_slot(&slot);
        return -1;
    }
    slot.id = id;
    return id;
}

int sound_play(int id, int flags) {
    platform::SoundBuffer* buffer = buffer_of(id);
    if (!buffer) return 1;
    if (!platform::sound_buffer_set_position(buffer, 0)) return 0;
    return platform::sound_buffer_play(buffer, (flags & SOUND_PLAY_LOOPING) != 0) ? 1 : 0;
}

int sound_set_volume(int id, int volume) {
    platform::SoundBuffer* buffer = buffer_of(id);
    return buffer && platform::sound_buffer_set_volume(buffer, (int64_t{volume} - 100) * 30) ? 1 : 0;
}

int sound_set_frequency(int id, int frequency) {
    platform::SoundBuffer* buffer = buffer_of(id);
    return buffer && platform::sound_buffer_set_frequency(buffer, frequency) ? 1 : 0;
}

int sound_set_pan(int id, int pan) {
    platform::SoundBuffer* buffer = buffer_of(id);
    return buffer && platform::sound_buffer_set_pan(buffer, pan) ? 1 : 0;
}

int sound_stop(int id) {
    if (platform::SoundBuffer* buffer = buffer_of(id)) {
        platform::sound_buffer_stop(buffer);
        platform::sound_buffer_set_position(buffer, 0);
    }
    return 1;
}

// Deleting also frees the slot, so a later load can use it again.
int sound_delete(int id) {
    if (platform::SoundBuffer* buffer = buffer_of(id)) {
        sound_stop(id);
        platform::sound_buffer_release(buffer);
        free_slot(&sound_table[id]);
    }
    return 1;
}

int sound_stop_all() {
    for (int id = 0; id < SOUND_SLOTS; ++id) sound_stop(id);
    return 1;
}

int sound_delete_all() {
    for (int id = 0; id < SOUND_SLOTS; ++id) sound_delete(id);
    return 1;
}

int sound_status(int id) {
    platform::SoundBuffer* buffer = buffer_of(id);
    return buffer ? platform::sound_buffer_status(buffer) : -1;
}

int sound_shutdown() {
    sound_stop_all();
    for (SoundSlot& slot : sound_table) {
        platform::sound_buffer_release(slot.buffer);
        slot.buffer = nullptr;
    }
    platform::sound_output_close(sound_device);
    sound_device = nullptr;
    sound_first_init = 1;  // the device is gone: a later start must make a new one
    return 1;
}
