// PNG captures without libpng (the browser build has none): RGB rows behind filter byte 0, kept in
// stored deflate blocks, so the file decodes to exactly the pixels the native build's captures hold.
#include <array>
#include <string>

#include "platform/services/file_writer.h"
#include "platform/services/pixel_colours.h"
#include "platform/services/png_writer.h"

namespace platform {
namespace {

// Builds the whole PNG in memory, then writes it in one go. write_png expands the pixels into RGB
// rows, zlib_stored wraps these as a zlib stream, and chunk frames each part with its length and
// checksum. The limit here is the most a stored block's 16-bit length can tell.
constexpr size_t STORED_BLOCK_MAX = 65535;

// Sums from `from` to the end, so a chunk can be summed in place behind bytes already written. The
// table is built once, on the first call.
uint32_t crc32(const std::string& bytes, size_t from) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = from; i < bytes.size(); ++i) c = table[(c ^ static_cast<uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Both sums are reduced at each byte, so neither overflows however long the data. The single byte
// 97 gives a = 98 and b = 98, so 0x00620062; no bytes give 1.
uint32_t adler32(const std::string& bytes) {
    uint32_t a = 1, b = 0;
    for (char c : bytes) {
        a = (a + static_cast<uint8_t>(c)) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// Highest byte first, as PNG and the zlib checksum want: 640 becomes 00 00 02 80.
void put32(std::string* out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<char>((v >> shift) & 0xFF));
}

void chunk(std::string* out, const char* type, const std::string& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    // The checksum covers type and data but not the length, so it starts here.
    const size_t start = out->size();
    out->append(type, 4);
    out->append(data);
    put32(out, crc32(*out, start));
}

// The scanlines as a zlib stream of stored blocks.
std::string zlib_stored(const std::string& raw) {
    std::string z = "\x78\x01";
    // A 640 x 480 picture has 922080 raw bytes: 14 full blocks and a last one of 4590. The test
    // for 0 gives empty input its one final block.
    for (size_t at = 0; at < raw.size() || at == 0; at += STORED_BLOCK_MAX) {
        const size_t length = std::min(STORED_BLOCK_MAX, raw.size() - at);
        z.push_back(at + length >= raw.size() ? 1 : 0);
        // The length and its complement go low byte first, unlike put32's numbers.
        for (uint32_t v : {static_cast<uint32_t>(length), static_cast<uint32_t>(~length & 0xFFFF)}) {
            z.push_back(static_cast<char>(v & 0xFF));
            z.push_back(static_cast<char>((v >> 8) & 0xFF));
        }
        z.append(raw, at, length);
    }
    // Taken over the raw rows, without the block headers.
    put32(&z, adler32(raw));
    return z;
}

}  // namespace

bool write_png(const std::string& path, const uint16_t* pixels, int width, int height, int pitch, int pixel_format,
               std::string* error) {
    std::string raw;
    raw.reserve(static_cast<size_t>(height) * (1 + static_cast<size_t>(width) * 3));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        // The pitch counts bytes, not pixels, hence the step through a byte pointer.
        const uint16_t* src = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                                static_cast<ptrdiff_t>(y) * pitch);
        for (int x = 0; x < width; ++x) {
            const Rgb rgb = expand_pixel(src[x], pixel_format);
            raw.push_back(static_cast<char>(rgb.r));
            raw.push_back(static_cast<char>(rgb.g));
            raw.push_back(static_cast<char>(rgb.b));
        }
    }
    std::string header;
    put32(&header, static_cast<uint32_t>(width));
    put32(&header, static_cast<uint32_t>(height));
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(&png, "IHDR", header);
    chunk(&png, "IDAT", zlib_stored(raw));
    chunk(&png, "IEND", "");
    FileWriter file;
    // Each step runs only if the one before succeeded, so a failed write is never committed.
    if (file.open(path, "cannot write the picture") && file.write(png.data(), png.size()) && file.commit()) return true;
    *error = file.error();
    return false;
}

}  // namespace platform
