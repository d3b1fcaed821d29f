// Writes the fuzz targets' SoundFont: one short looped sine wave as the one instrument of a melodic
// preset and of a drum kit, so the synthesiser plays every track quickly whatever is installed.
// Usage: tiny_soundfont OUT.sf2
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// At this rate one turn of the wave sounds at about 86.1 Hz, 22,050 divided by 256.
constexpr int SAMPLE_FRAMES = 256;  // one period at 22,050 / 256 Hz, looped
constexpr int SAMPLE_RATE = 22050;

// Low byte first, as RIFF files store numbers: 0x1234 goes out as 34 12.
void put16(std::string* out, uint32_t v) {
    out->push_back(static_cast<char>(v & 0xFF));
    out->push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::string* out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
// The resize cuts a longer name to 20 bytes and fills a shorter one with zeros, so the records
// that hold it keep their fixed length.
void name20(std::string* out, const char* name) {
    std::string field(name);
    field.resize(20, '\0');
    out->append(field);
}

// The size counts the body without the pad byte: a body of 3 bytes is written as size 3, the data
// and one zero, 12 bytes with the header.
std::string chunk(const char* id, const std::string& body) {
    std::string out(id, 4);
    put32(&out, static_cast<uint32_t>(body.size()));
    out += body;
    if (body.size() % 2) out.push_back('\0');
    return out;
}
std::string list(const char* type, const std::string& body) { return chunk("LIST", std::string(type, 4) + body); }

// One 38-byte preset record. Its zones run from `bag` up to the bag of the record after it, so the
// list needs a closing record.
std::string preset(const char* name, uint32_t program, uint32_t bank, uint32_t bag) {
    std::string out;
    name20(&out, name);
    put16(&out, program);
    put16(&out, bank);
    put16(&out, bag);
    put32(&out, 0);
    put32(&out, 0);
    put32(&out, 0);
    return out;
}
std::string bag(uint32_t generator) {
    std::string out;
    put16(&out, generator);
    put16(&out, 0);
    return out;
}
std::string generator(uint32_t operation, uint32_t amount) {
    std::string out;
    put16(&out, operation);
    put16(&out, amount);
    return out;
}

std::string soundfont() {
    std::string samples;
    // The cast through int16_t keeps the sign bits of the negative half: converting a negative
    // double straight to an unsigned type is undefined.
    for (int i = 0; i < SAMPLE_FRAMES; ++i)
        put16(&samples, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(2 * M_PI * i / SAMPLE_FRAMES))));
    samples.append(46 * 2, '\0');  // the zero frames every sample is followed by

    std::string version;
    put16(&version, 2);
    put16(&version, 1);
    // The explicit lengths keep the closing zero, which a plain literal would lose on its way into
    // std::string.
    const std::string info = chunk("ifil", version) + chunk("isng", std::string("EMU8000\0", 8)) +
                             chunk("INAM", std::string("fuzz sine\0", 10));

    // Bank 128 holds the drum kits. "EOP" is no preset: its bag index 2 ends the zones of "drums",
    // which start at 1.
    const std::string presets = preset("sine", 0, 0, 0) + preset("drums", 0, 128, 1) + preset("EOP", 0, 0, 2);
    const std::string preset_bags = bag(0) + bag(1) + bag(2);
    const std::string preset_generators = generator(41, 0) + generator(41, 0) + generator(0, 0);  // instrument 0
    std::string instrument;
    name20(&instrument, "sine");
    put16(&instrument, 0);
    name20(&instrument, "EOI");
    put16(&instrument, 1);
    // The one zone takes generators 0 and 1; the closing bag points at 2, the terminator.
    const std::string instrument_bags = bag(0) + bag(2);
    // The sample's generator has to be the last of its zone, so the loop mode goes before it.
    const std::string instrument_generators = generator(54, 1) + generator(53, 0) + generator(0, 0);  // loop; sample 0
    std::string header;
    name20(&header, "sine");
    // Start, end, loop start, loop end and rate: 0, 256, 0, 256, 22050, so the loop is the whole
    // wave.
    for (uint32_t v : {0u, static_cast<uint32_t>(SAMPLE_FRAMES), 0u, static_cast<uint32_t>(SAMPLE_FRAMES),
                       static_cast<uint32_t>(SAMPLE_RATE)})
        put32(&header, v);
    header.push_back(60);  // original key
    header.push_back(0);
    put16(&header, 0);
    put16(&header, 1);  // mono
    name20(&header, "EOS");
    // With the 20-byte name this fills the closing 46-byte sample record.
    header.append(26, '\0');
    const std::string modulators(10, '\0');

    const std::string pdta = chunk("phdr", presets) + chunk("pbag", preset_bags) + chunk("pmod", modulators) +
                             chunk("pgen", preset_generators) + chunk("inst", instrument) +
                             chunk("ibag", instrument_bags) + chunk("imod", modulators) +
                             chunk("igen", instrument_generators) + chunk("shdr", header);
    return chunk("RIFF", "sfbk" + list("INFO", info) + list("sdta", chunk("smpl", samples)) + list("pdta", pdta));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tiny_soundfont OUT.sf2\n");
        return 2;
    }
    const std::string bytes = soundfont();
    std::FILE* out = std::fopen(argv[1], "wb");
    bool ok = out && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // Buffered bytes may reach the disk only at the close, so a failure there counts as a failed
    // write.
    if (out && std::fclose(out) != 0) ok = false;
    if (!ok) std::fprintf(stderr, "tiny_soundfont: cannot write %s\n", argv[1]);
    return ok ? 0 : 1;
}
