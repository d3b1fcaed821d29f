/*
 * Lays out a BMP file field by field from a BmpFixture, with little-endian numbers whatever the
 * host's byte order. Sizes and offsets left unset are derived from the parts; those given are
 * written as they stand, even when they contradict the contents. The row and colour table helpers
 * make the byte arrays that a fixture takes.
 */
#include "bmp_fixture.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace {

void put16(std::string& out, uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void put32(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace

std::vector<uint8_t> bmp_pixel_array(const std::vector<std::vector<uint8_t>>& rows_top_first, uint8_t padding) {
    std::vector<uint8_t> array;
    for (auto row = rows_top_first.rbegin(); row != rows_top_first.rend(); ++row) {
        array.insert(array.end(), row->begin(), row->end());
        // Every row starts at a multiple of 4, so rounding the whole array's length pads just this
        // row: after a first row of 3 bytes padded to 4, a second one ends at 7 and grows to 8.
        array.resize((array.size() + 3) / 4 * 4, padding);
    }
    return array;
}

std::vector<uint8_t> bmp_grey_colour_table() {
    std::vector<uint8_t> table;
    for (int i = 0; i < 256; ++i)
        table.insert(table.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i), 0});
    return table;
}

std::string bmp_file_bytes(const BmpFixture& bmp) {
    // With a 40-byte info header and no table this is 54; the 1024-byte grey table makes it 1078.
    const uint32_t table_end = static_cast<uint32_t>(14 + bmp.header_size + bmp.colour_table.size());
    const uint32_t pixel_offset = bmp.pixel_offset.value_or(table_end);
    std::string out;
    put16(out, bmp.type);
    put32(out, static_cast<uint32_t>(pixel_offset + bmp.pixels.size()));
    put16(out, 0);
    put16(out, 0);
    put32(out, pixel_offset);
    put32(out, bmp.header_size);
    put32(out, static_cast<uint32_t>(bmp.width));
    put32(out, static_cast<uint32_t>(bmp.height));
    put16(out, 1);
    put16(out, bmp.bit_count);
    put32(out, bmp.compression);
    put32(out, bmp.image_size.value_or(static_cast<uint32_t>(bmp.pixels.size())));
    put32(out, 2835);
    put32(out, 2835);
    put32(out, bmp.colours_used);
    put32(out, 0);
    if (bmp.header_size > 40) out.append(bmp.header_size - 40, '\0');
    out.append(bmp.colour_table.begin(), bmp.colour_table.end());
    // Only a later offset adds filler. An earlier one changes the header field, while the pixels
    // still follow the table.
    if (pixel_offset > table_end) out.append(pixel_offset - table_end, '\xEE');
    out.append(bmp.pixels.begin(), bmp.pixels.end());
    // The cut comes last, so the header keeps the sizes of the full file. A limit beyond the end
    // does not lengthen it.
    if (bmp.truncate_to && *bmp.truncate_to < out.size()) out.resize(*bmp.truncate_to);
    return out;
}

std::string write_bmp(const std::filesystem::path& path, const BmpFixture& bmp) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bmp_file_bytes(bmp);
    if (!file) throw std::runtime_error("cannot write fixture " + path.string());
    return path.string();
}

std::filesystem::path fixture_dir() {
    // Made on first use and removed when the test program ends.
    struct Dir {
        Dir() : path(std::filesystem::temp_directory_path() / ("brindleway-fixtures-" + std::to_string(getpid()))) {
            // An earlier process with the same id may have left a folder behind.
            std::filesystem::remove_all(path);
            std::filesystem::create_directories(path);
        }
        ~Dir() { std::filesystem::remove_all(path); }
        std::filesystem::path path;
    };
    static const Dir dir;
    return dir.path;
}
