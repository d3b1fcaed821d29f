// The SoundFont 2.01 layout: a RIFF 'sfbk' form of three lists, INFO (copied as it is), sdta (the
// samples: 16-bit 'smpl', and 'sm24' with their low bytes when present) and pdta, the nine
// tables of the hydra. Presets own bags (zones), each a run of generators and modulators; a
// preset zone's `instrument` generator names an instrument, whose zones' `sampleID` generator
// names a sample; every table ends with a terminal record.
#include "soundfont_cut.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

#include "platform/services/music_sequence.h"

namespace soundfont_cut {
namespace {

constexpr int PERCUSSION_CHANNEL = 9;
constexpr int PERCUSSION_BANK = 128;
constexpr int INSTRUMENT_GENERATOR = 41;
constexpr int SAMPLE_GENERATOR = 53;
// Zero points the format asks for after each sample's end; interpolation may read them.
constexpr uint32_t SAMPLE_TAIL = 46;

constexpr size_t PHDR = 38, BAG = 4, MOD = 10, GEN = 4, INST = 22, SHDR = 46;

uint16_t u16(const char* p) { return static_cast<uint8_t>(p[0]) | static_cast<uint8_t>(p[1]) << 8; }
uint32_t u32(const char* p) { return u16(p) | static_cast<uint32_t>(u16(p + 2)) << 16; }
void put16(char* p, uint32_t v) {
    p[0] = static_cast<char>(v & 255);
    p[1] = static_cast<char>(v >> 8 & 255);
}
void put32(char* p, uint32_t v) {
    put16(p, v & 0xFFFF);
    put16(p + 2, v >> 16);
}
void append32(std::string* out, uint32_t v) {
    char b[4];
    put32(b, v);
    out->append(b, 4);
}

struct Chunk {
    std::string id;
    const char* data;
    uint32_t size;
};

// The chunks inside [data, data+size); false when one runs past the end.
bool chunks(const char* data, size_t size, std::vector<Chunk>* out) {
    for (size_t at = 0; at < size;) {
        if (size - at < 8) return false;
        const uint32_t length = u32(data + at + 4);
        if (length > size - at - 8) return false;
        out->push_back({std::string(data + at, 4), data + at + 8, length});
        at += 8 + length + (length & 1);
    }
    return true;
}

const Chunk* find(const std::vector<Chunk>& list, const char* id) {
    for (const Chunk& c : list)
        if (c.id == id) return &c;
    return nullptr;
}

// A LIST chunk's sub-chunks, when `list` is one of that type.
bool list_of(const Chunk* list, const char* type, std::vector<Chunk>* out) {
    return list && list->id == "LIST" && list->size >= 4 && std::memcmp(list->data, type, 4) == 0 &&
           chunks(list->data + 4, list->size - 4, out);
}

// One hydra table: records of a fixed size, the last the terminal one.
struct Table {
    const char* data = nullptr;
    size_t count = 0;  // with the terminal record
    size_t size = 0;
    const char* at(size_t i) const { return data + i * size; }
};

bool table(const std::vector<Chunk>& pdta, const char* id, size_t size, Table* out) {
    const Chunk* c = find(pdta, id);
    if (!c || c->size % size != 0 || c->size / size < 1) return false;
    *out = {c->data, c->size / size, size};
    return true;
}

// A run of zones (bags) and their generators and modulators, copied from one level of the hydra
// (presets or instruments) into the cut one, with the generator `link` renumbered by `renumber`.
struct Level {
    Table bags, mods, gens;
    std::string out_bags, out_mods, out_gens;
    size_t bag_count = 0, mod_count = 0, gen_count = 0;

    // The zones [first, last) of one preset or instrument; false when an index is out of range.
    bool copy_zones(size_t first, size_t last, int link, const std::map<uint32_t, uint32_t>& renumber) {
        if (first > last || last >= bags.count) return false;
        for (size_t b = first; b < last; ++b) {
            const size_t g0 = u16(bags.at(b)), g1 = u16(bags.at(b + 1));
            const size_t m0 = u16(bags.at(b) + 2), m1 = u16(bags.at(b + 1) + 2);
            if (g0 > g1 || g1 >= gens.count || m0 > m1 || m1 >= mods.count) return false;
            char bag[BAG];
            put16(bag, gen_count);
            put16(bag + 2, mod_count);
            out_bags.append(bag, BAG);
            ++bag_count;
            for (size_t g = g0; g < g1; ++g) {
                char gen[GEN];
                std::memcpy(gen, gens.at(g), GEN);
                if (u16(gen) == link) put16(gen + 2, renumber.at(u16(gen + 2)));
                out_gens.append(gen, GEN);
                ++gen_count;
            }
            out_mods.append(mods.at(m0), (m1 - m0) * MOD);
            mod_count += m1 - m0;
        }
        return true;
    }
    // The targets of the zones' `link` generators, for the level below.
    bool linked(size_t first, size_t last, int link, size_t targets, std::map<uint32_t, uint32_t>* used) const {
        if (first > last || last >= bags.count) return false;
        for (size_t b = first; b < last; ++b) {
            const size_t g0 = u16(bags.at(b)), g1 = u16(bags.at(b + 1));
            if (g0 > g1 || g1 >= gens.count) return false;
            for (size_t g = g0; g < g1; ++g) {
                if (u16(gens.at(g)) != link) continue;
                const uint32_t target = u16(gens.at(g) + 2);
                if (target + 1 >= targets) return false;
                used->emplace(target, 0);
            }
        }
        return true;
    }
    // The headers (presets or instruments) of `kept`, each naming its first zone by the word at
    // `bag_field`, their zones copied, then the terminal header and records.
    bool copy_headers(const Table& headers, size_t bag_field, const std::vector<size_t>& kept, int link,
                      const std::map<uint32_t, uint32_t>& renumber, std::string* out) {
        std::vector<char> header(headers.size);
        for (size_t h : kept) {
            std::memcpy(header.data(), headers.at(h), headers.size);
            put16(header.data() + bag_field, bag_count);
            out->append(header.data(), headers.size);
            if (!copy_zones(u16(headers.at(h) + bag_field), u16(headers.at(h + 1) + bag_field), link, renumber))
                return false;
        }
        std::memcpy(header.data(), headers.at(headers.count - 1), headers.size);
        put16(header.data() + bag_field, bag_count);
        out->append(header.data(), headers.size);
        finish();
        return true;
    }
    // The terminal records.
    void finish() {
        char bag[BAG];
        put16(bag, gen_count);
        put16(bag + 2, mod_count);
        out_bags.append(bag, BAG);
        out_mods.append(MOD, '\0');
        out_gens.append(GEN, '\0');
    }
};

// Numbers the kept items 0, 1, ... in their old order.
void number(std::map<uint32_t, uint32_t>* used) {
    uint32_t next = 0;
    for (auto& [old_index, new_index] : *used) new_index = next++;
}

std::string chunk(const char* id, const std::string& body) {
    std::string out(id, 4);
    append32(&out, body.size());
    out += body;
    if (body.size() & 1) out.push_back('\0');
    return out;
}

std::string list(const char* type, const std::string& body) { return chunk("LIST", std::string(type, 4) + body); }

bool fail(std::string* error, const std::string& why) {
    *error = why;
    return false;
}

}  // namespace

bool presets_played(const std::vector<std::string>& tracks, std::vector<PresetId>* presets, std::string* error) {
    presets->clear();
    for (size_t t = 0; t < tracks.size(); ++t) {
        platform::MidiSequence sequence;
        if (!platform::parse_midi_file(tracks[t], 44100, &sequence))
            return fail(error, "track " + std::to_string(t + 1) + " is not a Standard MIDI File");
        std::array<int, 16> bank{}, program{};
        for (const platform::MidiEvent& e : sequence.events) {
            const int channel = e.status & 15;
            switch (e.status & 0xF0) {
                case 0xB0:
                    if (e.data1 == 0) bank[channel] = e.data2;  // bank select, most significant byte
                    break;
                case 0xC0: program[channel] = e.data1; break;
                case 0x90:
                    if (e.data2 > 0) {
                        const PresetId id{channel == PERCUSSION_CHANNEL ? PERCUSSION_BANK : bank[channel],
                                          program[channel]};
                        if (std::find(presets->begin(), presets->end(), id) == presets->end()) presets->push_back(id);
                    }
                    break;
                default: break;
            }
        }
    }
    return true;
}

bool cut(const std::string& whole, const std::vector<PresetId>& keep, std::string* out, std::string* error) {
    const std::string bad = "not a well-formed SoundFont 2 file: ";
    if (whole.size() < 12 || whole.compare(0, 4, "RIFF") != 0 || whole.compare(8, 4, "sfbk") != 0)
        return fail(error, bad + "no RIFF sfbk form");
    std::vector<Chunk> form, sdta, pdta;
    if (!chunks(whole.data() + 12, std::min<size_t>(whole.size() - 12, u32(whole.data() + 4) - 4), &form))
        return fail(error, bad + "a chunk runs past the end");
    const Chunk* info = find(form, "LIST");
    if (!info || info->size < 4 || std::memcmp(info->data, "INFO", 4) != 0) return fail(error, bad + "no INFO list");
    const Chunk* lists[2] = {nullptr, nullptr};
    for (const Chunk& c : form) {
        if (c.id != "LIST" || c.size < 4) continue;
        if (std::memcmp(c.data, "sdta", 4) == 0) lists[0] = &c;
        if (std::memcmp(c.data, "pdta", 4) == 0) lists[1] = &c;
    }
    if (!list_of(lists[0], "sdta", &sdta) || !list_of(lists[1], "pdta", &pdta))
        return fail(error, bad + "no sdta or pdta list");
    const Chunk* smpl = find(sdta, "smpl");
    const Chunk* sm24 = find(sdta, "sm24");
    if (!smpl) return fail(error, bad + "no smpl chunk");
    const uint32_t points = smpl->size / 2;

    Table phdr, inst, shdr;
    Level presets, instruments;
    if (!table(pdta, "phdr", PHDR, &phdr) || !table(pdta, "pbag", BAG, &presets.bags) ||
        !table(pdta, "pmod", MOD, &presets.mods) || !table(pdta, "pgen", GEN, &presets.gens) ||
        !table(pdta, "inst", INST, &inst) || !table(pdta, "ibag", BAG, &instruments.bags) ||
        !table(pdta, "imod", MOD, &instruments.mods) || !table(pdta, "igen", GEN, &instruments.gens) ||
        !table(pdta, "shdr", SHDR, &shdr))
        return fail(error, bad + "a pdta table is missing or of the wrong size");

    // The presets kept, in the file's order, and the instruments and samples below them.
    std::vector<size_t> kept;
    for (const PresetId& id : keep) {
        size_t p = 0;
        while (p + 1 < phdr.count && !(u16(phdr.at(p) + 22) == id.bank && u16(phdr.at(p) + 20) == id.program)) ++p;
        if (p + 1 == phdr.count)
            return fail(error, "the SoundFont has no preset " + std::to_string(id.bank) + ":" +
                                   std::to_string(id.program) + " that the tracks play");
        kept.push_back(p);
    }
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    std::map<uint32_t, uint32_t> instrument_index, sample_index;
    for (size_t p : kept)
        if (!presets.linked(u16(phdr.at(p) + 24), u16(phdr.at(p + 1) + 24), INSTRUMENT_GENERATOR, inst.count,
                            &instrument_index))
            return fail(error, bad + "a preset zone is out of range");
    for (const auto& [i, unused] : instrument_index)
        if (!instruments.linked(u16(inst.at(i) + 20), u16(inst.at(i + 1) + 20), SAMPLE_GENERATOR, shdr.count,
                                &sample_index))
            return fail(error, bad + "an instrument zone is out of range");
    // A stereo sample's partner comes along.
    for (bool added = true; added;) {
        added = false;
        for (const auto& [s, unused] : sample_index) {
            const uint32_t link = u16(shdr.at(s) + 42);
            if (u16(shdr.at(s) + 44) & 0x8000) return fail(error, "the SoundFont's samples are in ROM, not the file");
            if ((u16(shdr.at(s) + 44) & 14) && link + 1 < shdr.count && !sample_index.count(link)) {
                sample_index.emplace(link, 0);
                added = true;
                break;
            }
        }
    }
    number(&instrument_index);
    number(&sample_index);

    std::string out_phdr, out_inst, out_shdr, out_smpl, out_sm24;
    std::vector<size_t> kept_instruments;
    kept_instruments.reserve(instrument_index.size());
    for (const auto& [i, unused] : instrument_index) kept_instruments.push_back(i);
    if (!presets.copy_headers(phdr, 24, kept, INSTRUMENT_GENERATOR, instrument_index, &out_phdr) ||
        !instruments.copy_headers(inst, 20, kept_instruments, SAMPLE_GENERATOR, sample_index, &out_inst))
        return fail(error, bad + "a zone is out of range");

    // Each sample's points, from the first its loop or start names to its tail after the last.
    for (const auto& [s, unused] : sample_index) {
        char header[SHDR];
        std::memcpy(header, shdr.at(s), SHDR);
        const uint32_t start = u32(header + 20), end = u32(header + 24), loop_start = u32(header + 28),
                       loop_end = u32(header + 32);
        const uint32_t first = std::min(start, loop_start), last = std::max(end, loop_end);
        if (first > last || last > points) return fail(error, bad + "a sample lies outside the sample data");
        const uint32_t stop = std::min(points, last + SAMPLE_TAIL);
        const uint32_t moved = out_smpl.size() / 2;
        out_smpl.append(smpl->data + size_t{2} * first, size_t{2} * (stop - first));
        out_smpl.append(size_t{2} * (last + SAMPLE_TAIL - stop), '\0');
        if (sm24 && sm24->size >= points) {
            out_sm24.append(sm24->data + first, stop - first);
            out_sm24.append(last + SAMPLE_TAIL - stop, '\0');
        }
        for (int field : {20, 24, 28, 32}) put32(header + field, u32(header + field) - first + moved);
        const auto partner = sample_index.find(u16(header + 42));
        if ((u16(header + 44) & 14) && partner != sample_index.end()) put16(header + 42, partner->second);
        out_shdr.append(header, SHDR);
    }
    out_shdr.append(shdr.at(shdr.count - 1), SHDR);

    std::string samples = chunk("smpl", out_smpl);
    if (sm24 && sm24->size >= points) samples += chunk("sm24", out_sm24);
    const std::string hydra =
        chunk("phdr", out_phdr) + chunk("pbag", presets.out_bags) + chunk("pmod", presets.out_mods) +
        chunk("pgen", presets.out_gens) + chunk("inst", out_inst) + chunk("ibag", instruments.out_bags) +
        chunk("imod", instruments.out_mods) + chunk("igen", instruments.out_gens) + chunk("shdr", out_shdr);
    const std::string body = "sfbk" + std::string(info->data - 8, info->size + 8 + (info->size & 1)) +
                             list("sdta", samples) + list("pdta", hydra);
    *out = chunk("RIFF", body);
    return true;
}

}  // namespace soundfont_cut
