#include "platform/services/music_sequence.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr uint32_t DEFAULT_TEMPO = 500000;  // microseconds per quarter note: 120 beats a minute
// A day of music: far beyond any track, and keeps every frame number of a file of maximum gaps in range.
constexpr double MAX_SECONDS = 24 * 3600;

// A tick-stamped event of one track, before tempo turns ticks into frames.
struct TickEvent {
    uint64_t tick;
    uint32_t tempo_us;
    uint8_t status, data1, data2;
    bool tempo;
};

class Reader {
public:
    Reader(const uint8_t* at, const uint8_t* end) : at_(at), end_(end) {}
    bool done() const { return at_ >= end_; }
    bool byte(uint8_t* out) {
        if (at_ >= end_) return false;
        *out = *at_++;
        return true;
    }
    bool big_endian(int count, uint32_t* out) {
        if (count > end_ - at_) return false;
        uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = value << 8 | *at_++;
        *out = value;
        return true;
    }
    // A variable-length quantity: at most four bytes of seven bits.
    bool quantity(uint32_t* out) {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b;
            if (!byte(&b)) return false;
            value = value << 7 | (b & 0x7F);
            if (!(b & 0x80)) {
                *out = value;
                return true;
            }
        }
        return false;
    }
    bool skip(uint32_t count) {
        if (count > static_cast<size_t>(end_ - at_)) return false;
        at_ += count;
        return true;
    }
    const uint8_t* at() const { return at_; }

private:
    const uint8_t* at_;
    const uint8_t* end_;
};

int data_bytes(uint8_t status) {
    uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

bool read_track(Reader reader, std::vector<TickEvent>* out) {
    uint64_t tick = 0;
    uint8_t running = 0;
    while (!reader.done()) {
        uint32_t delta;
        uint8_t status;
        if (!reader.quantity(&delta) || !reader.byte(&status)) return false;
        tick += delta;
        TickEvent event{tick, 0, 0, 0, 0, false};
        if (status == 0xFF) {
            uint8_t type;
            uint32_t length;
            if (!reader.byte(&type) || !reader.quantity(&length)) return false;
            if (type == 0x51 && length == 3) {
                if (!reader.big_endian(3, &event.tempo_us)) return false;
                event.tempo = true;
            } else if (!reader.skip(length)) {
                return false;
            }
            out->push_back(event);  // meta events count for the track's length
            if (type == 0x2F) return true;
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            uint32_t length;
            if (!reader.quantity(&length) || !reader.skip(length)) return false;
            continue;
        }
        uint8_t first;
        if (status & 0x80) {
            if (status >= 0xF0) return false;  // system common messages have no place in a file
            running = status;
            if (!reader.byte(&first)) return false;
        } else {
            if (!running) return false;
            first = status;
            status = running;
        }
        uint8_t second = 0;
        if (data_bytes(status) == 2 && !reader.byte(&second)) return false;
        event.status = status;
        event.data1 = first & 0x7F;
        event.data2 = second & 0x7F;
        out->push_back(event);
    }
    return true;
}

// Each track's events are in time order already: merging neighbouring tracks, two at a time, puts
// the whole in time order, and since a merge takes from the earlier track first on equal ticks,
// events of the same tick keep the file's order. `bounds` holds where each track starts, and its end.
void merge_tracks(std::vector<TickEvent>* events, std::vector<size_t> bounds) {
    if (bounds.size() <= 2) return;  // a single track
    std::vector<TickEvent> spare(events->size());
    while (bounds.size() > 2) {
        size_t kept = 1;
        for (size_t i = 0; i + 1 < bounds.size(); i += 2) {
            const size_t end = bounds[std::min(i + 2, bounds.size() - 1)];
            std::merge(events->begin() + bounds[i], events->begin() + bounds[i + 1], events->begin() + bounds[i + 1],
                       events->begin() + end, spare.begin() + bounds[i],
                       [](const TickEvent& a, const TickEvent& b) { return a.tick < b.tick; });
            bounds[kept++] = end;
        }
        bounds.resize(kept);
        events->swap(spare);
    }
}

}  // namespace

bool parse_midi_file(std::string_view bytes, int frames_per_second, MidiSequence* sequence) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    Reader header(data, data + bytes.size());
    uint32_t tag, length, format, tracks, division;
    if (bytes.size() < 14 || bytes.compare(0, 4, "MThd") != 0) return false;
    header.skip(4);
    if (!header.big_endian(4, &length) || length < 6 || !header.big_endian(2, &format) ||
        !header.big_endian(2, &tracks) || !header.big_endian(2, &division) || !header.skip(length - 6))
        return false;
    if (format > 2 || tracks == 0 || division == 0) return false;
    const bool time_code = division & 0x8000;
    if (time_code && (division & 0xFF) == 0) return false;  // no ticks in a time-code frame

    // An event takes two bytes at the least, so this is room enough for every track's events.
    std::vector<TickEvent> merged;
    merged.reserve(bytes.size() / 2);
    std::vector<size_t> bounds{0};
    Reader chunks(header.at(), data + bytes.size());
    while (bounds.size() <= tracks && !chunks.done()) {
        if (!chunks.big_endian(4, &tag) || !chunks.big_endian(4, &length)) return false;
        const uint8_t* start = chunks.at();
        if (!chunks.skip(length)) return false;
        if (tag != 0x4D54726B) continue;  // "MTrk"; other chunks are skipped
        if (!read_track(Reader(start, start + length), &merged)) return false;
        bounds.push_back(merged.size());
    }
    if (bounds.size() <= tracks) return false;
    merge_tracks(&merged, std::move(bounds));

    // Ticks to frames through the tempo map (or the fixed frame rate of a time-code division).
    sequence->events.clear();
    sequence->events.reserve(merged.size());
    sequence->end_frame = 0;
    const double ticks_per_second = time_code ? static_cast<double>(256 - (division >> 8)) * (division & 0xFF) : 0;
    double seconds = 0;
    uint64_t last_tick = 0;
    uint32_t tempo = DEFAULT_TEMPO;
    for (const TickEvent& e : merged) {
        double ticks = static_cast<double>(e.tick - last_tick);
        seconds += time_code ? ticks / ticks_per_second : ticks * tempo / 1e6 / division;
        last_tick = e.tick;
        uint64_t frame = static_cast<uint64_t>(std::min(seconds, MAX_SECONDS) * frames_per_second);
        if (e.tempo) {
            if (e.tempo_us > 0) tempo = e.tempo_us;
        } else if (e.status) {
            sequence->events.push_back(MidiEvent{frame, e.status, e.data1, e.data2});
        }
        sequence->end_frame = frame;
    }
    return true;
}

}  // namespace platform
