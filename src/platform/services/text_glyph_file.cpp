// The glyph file: "BWGLYPH1", the ascender and the line height, then per glyph its left, top, width, rows and advance
// (16-bit little-endian, signed) and its width * rows coverage bytes.
#include "platform/services/text_glyphs.h"

#include <cstring>

namespace platform {
namespace {

constexpr char MAGIC[] = "BWGLYPH1";
// Leaves out the literal's terminating zero, so 8 bytes are written and compared.
constexpr size_t MAGIC_SIZE = sizeof MAGIC - 1;

// Keeps the low 16 bits, low byte first: -2 becomes FE FF, which get16 reads back as -2 through
// its int16_t cast.
void put16(std::string* out, int value) {
    out->push_back(static_cast<char>(value & 0xFF));
    out->push_back(static_cast<char>((value >> 8) & 0xFF));
}

struct Reader {
    const std::string& bytes;
    size_t at = MAGIC_SIZE;

    // Relies on at never passing the end, since the unsigned subtraction would otherwise wrap. On
    // false neither value nor at has changed.
    bool get16(int* value) {
        if (bytes.size() - at < 2) return false;
        *value = static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
        at += 2;
        return true;
    }
};

}  // namespace

// Neither character codes nor a glyph count are stored: a glyph's place in the array identifies
// it, so changing FIRST_GLYPH or LAST_GLYPH changes the format.
std::string encode_glyphs(const GlyphCache& cache) {
    std::string out(MAGIC, MAGIC_SIZE);
    put16(&out, cache.ascender);
    put16(&out, cache.line_height);
    for (const Glyph& g : cache.glyphs) {
        for (int value : {g.left, g.top, g.width, g.rows, g.advance}) put16(&out, value);
        out.append(g.coverage.begin(), g.coverage.end());
    }
    return out;
}

// Writes into the cache as it reads, so after false the cache may be partly overwritten.
bool decode_glyphs(const std::string& bytes, GlyphCache* cache) {
    if (bytes.size() < MAGIC_SIZE || std::memcmp(bytes.data(), MAGIC, MAGIC_SIZE) != 0) return false;
    Reader in{bytes};
    if (!in.get16(&cache->ascender) || !in.get16(&cache->line_height)) return false;
    for (Glyph& g : cache->glyphs) {
        if (!in.get16(&g.left) || !in.get16(&g.top) || !in.get16(&g.width) || !in.get16(&g.rows) ||
            !in.get16(&g.advance) || g.width < 0 || g.rows < 0)
            return false;
        // Both factors are known to be from 0 to 32767 here, so the product is at most
        // 1,073,676,289.
        const size_t size = static_cast<size_t>(g.width) * static_cast<size_t>(g.rows);
        if (bytes.size() - in.at < size) return false;
        g.coverage.assign(bytes.begin() + static_cast<std::ptrdiff_t>(in.at),
                          bytes.begin() + static_cast<std::ptrdiff_t>(in.at + size));
        in.at += size;
    }
    // Bytes left over after the last glyph also make the file malformed.
    return in.at == bytes.size();
}

}  // namespace platform
