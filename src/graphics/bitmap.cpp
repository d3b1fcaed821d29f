// Windows bitmap files read top row first in the display's layout, and palette text files.
#include "graphics/bitmap.h"

#include <cctype>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/services/files.h"

BitmapFile load_bitmap;

namespace {

constexpr int FILE_HEADER_BYTES = 14;
constexpr int INFO_HEADER_BYTES = 40;
constexpr int COLOUR_TABLE_ENTRIES = 256;
constexpr uint32_t UNCOMPRESSED = 0;
constexpr uint8_t PC_NOCOLLAPSE = 4;
// Far beyond any picture of the game; keeps every size sum below in range.
constexpr int32_t MAX_DIMENSION = 16384;

uint16_t read_u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t read_u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

BitmapFileHeader decode_file_header(const uint8_t* p) {
    return BitmapFileHeader{read_u16(p), read_u32(p + 2), read_u16(p + 6), read_u16(p + 8), read_u32(p + 10)};
}

BitmapInfoHeader decode_info_header(const uint8_t* p) {
    return BitmapInfoHeader{read_u32(p),
                            static_cast<int32_t>(read_u32(p + 4)),
                            static_cast<int32_t>(read_u32(p + 8)),
                            read_u16(p + 12),
                            read_u16(p + 14),
                            read_u32(p + 16),
                            read_u32(p + 20),
                            static_cast<int32_t>(read_u32(p + 24)),
                            static_cast<int32_t>(read_u32(p + 28)),
                            read_u32(p + 32),
                            read_u32(p + 36)};
}

long file_length(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    return std::ftell(file);
}

// Colour-table entries stored in the file: "colours used" when it names a short table, else 256.
int colour_table_entries(const BitmapInfoHeader& info) {
    if (info.colours_used > 0 && info.colours_used < COLOUR_TABLE_ENTRIES) return static_cast<int>(info.colours_used);
    return COLOUR_TABLE_ENTRIES;
}

// Where the colour table starts: right after the info header, whatever its version.
int64_t colour_table_offset(const BitmapInfoHeader& info) {
    return FILE_HEADER_BYTES + static_cast<int64_t>(info.header_size);
}

// A file the reader can take without leaving its buffers: uncompressed, bottom-up, of sane size,
// with an image size that holds every padded row, headers and colour table before the pixel
// offset, and a file that holds the whole pixel array from there.
bool is_readable(const BitmapFileHeader& file_header, const BitmapInfoHeader& info, long file_bytes) {
    if (info.compression != UNCOMPRESSED || info.header_size < INFO_HEADER_BYTES) return false;
    if (info.width <= 0 || info.height <= 0 || info.width > MAX_DIMENSION || info.height > MAX_DIMENSION) return false;
    int64_t stored_row = (static_cast<int64_t>(info.width) * (info.bit_count / 8) + 3) / 4 * 4;
    if (info.image_size < stored_row * info.height) return false;
    int64_t table = info.bit_count == 8 ? static_cast<int64_t>(colour_table_entries(info)) * 4 : 0;
    if (colour_table_offset(info) + table > file_header.pixel_offset) return false;
    return file_bytes >= 0 && static_cast<int64_t>(file_header.pixel_offset) + info.image_size <= file_bytes;
}

void read_colour_table(std::FILE* file, BitmapFile* bitmap) {
    uint8_t table[COLOUR_TABLE_ENTRIES * 4] = {};
    int entries = colour_table_entries(bitmap->info_header);
    std::fseek(file, static_cast<long>(colour_table_offset(bitmap->info_header)), SEEK_SET);
    std::fread(table, 4, entries, file);
    for (int i = 0; i < COLOUR_TABLE_ENTRIES; ++i) {
        const uint8_t* stored = table + static_cast<ptrdiff_t>(i) * 4;  // blue, green, red, reserved
        bitmap->palette[i] = PaletteEntry{stored[2], stored[1], stored[0], PC_NOCOLLAPSE};
    }
}

// 8 and 16 bits: read the array as stored, then close up each row's padding in place.
int read_direct_pixels(std::FILE* file, BitmapFile* bitmap) {
    const BitmapInfoHeader& info = bitmap->info_header;
    bitmap->buffer = static_cast<uint8_t*>(std::malloc(info.image_size));
    if (!bitmap->buffer) return 0;
    if (std::fread(bitmap->buffer, 1, info.image_size, file) != info.image_size) {
        bitmap_unload(bitmap);
        return 0;
    }
    size_t row_bytes = static_cast<size_t>(info.width) * (info.bit_count / 8);
    size_t stored_row = (row_bytes + 3) / 4 * 4;
    for (int row = 1; row < info.height; ++row)
        std::memmove(bitmap->buffer + row * row_bytes, bitmap->buffer + row * stored_row, row_bytes);
    return 1;
}

// 24 bits: read into a temporary block and pack each blue, green, red triple into one display pixel.
int read_converted_pixels(std::FILE* file, BitmapFile* bitmap) {
    BitmapInfoHeader& info = bitmap->info_header;
    uint8_t* stored = static_cast<uint8_t*>(std::malloc(info.image_size));
    if (!stored) return 0;
    bitmap->buffer = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(info.width) * info.height * 2));
    if (!bitmap->buffer || std::fread(stored, 1, info.image_size, file) != info.image_size) {
        std::free(stored);
        bitmap_unload(bitmap);
        return 0;
    }
    size_t stored_row = (static_cast<size_t>(info.width) * 3 + 3) / 4 * 4;
    uint16_t (*pack)(int, int, int) = pixel_format == 15 ? pack555 : pack565;
    uint16_t* pixel = reinterpret_cast<uint16_t*>(bitmap->buffer);
    for (int row = 0; row < info.height; ++row) {
        const uint8_t* bgr = stored + row * stored_row;
        for (int column = 0; column < info.width; ++column, bgr += 3) *pixel++ = pack(bgr[2], bgr[1], bgr[0]);
    }
    info.bit_count = 16;
    std::free(stored);
    return 1;
}

// One decimal number as the C library's "%d" scans it: blanks skipped, a sign, digits, a value past
// long's range held at its limit and then cut to an int. False, with a sign already passed, when no
// digit follows; the next number is then looked for from there.
bool read_decimal(const char** at, const char* end, int* value) {
    const char* p = *at;
    while (p < end && std::isspace(static_cast<unsigned char>(*p))) ++p;
    bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+')) ++p;
    *at = p;
    if (p == end || !std::isdigit(static_cast<unsigned char>(*p))) return false;
    constexpr uint64_t LIMIT = static_cast<uint64_t>(LONG_MAX) + 1;  // a negative number may reach it
    uint64_t magnitude = 0;
    for (; p < end && std::isdigit(static_cast<unsigned char>(*p)); ++p) {
        const uint64_t digit = static_cast<uint64_t>(*p - '0');
        magnitude = magnitude > (LIMIT - digit) / 10 ? LIMIT : magnitude * 10 + digit;
    }
    *at = p;
    const long number = negative ? (magnitude >= LIMIT ? LONG_MIN : -static_cast<long>(magnitude))
                                 : (magnitude >= LIMIT ? LONG_MAX : static_cast<long>(magnitude));
    // The low 32 bits, as the library's cast keeps them.
    *value = static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(number)));
    return true;
}

}  // namespace

// A file that is refused after its headers were read leaves the record as it was, so the
// record's headers always describe its buffer.
int bitmap_load(BitmapFile* bitmap, const char* file_name) {
    if (!bitmap || !file_name) return 0;
    std::FILE* file = platform::open_file(file_name, "rb");
    if (!file) return 0;

    uint8_t headers[FILE_HEADER_BYTES + INFO_HEADER_BYTES];
    if (std::fread(headers, 1, sizeof headers, file) != sizeof headers) {
        std::fclose(file);
        platform::report_unreadable(file_name);
        return 0;
    }
    BitmapFileHeader file_header = decode_file_header(headers);
    BitmapInfoHeader info = decode_info_header(headers + FILE_HEADER_BYTES);
    bool depth_known = info.bit_count == 8 || info.bit_count == 16 || info.bit_count == 24;
    if (file_header.type != BITMAP_ID || !depth_known || !is_readable(file_header, info, file_length(file))) {
        std::fclose(file);
        platform::report_unreadable(file_name);
        return 0;
    }
    bitmap->file_header = file_header;
    bitmap->info_header = info;

    if (info.bit_count == 8) read_colour_table(file, bitmap);
    bitmap_unload(bitmap);
    std::fseek(file, static_cast<long>(file_header.pixel_offset), SEEK_SET);  // within the file, as checked above
    int read = info.bit_count == 24 ? read_converted_pixels(file, bitmap) : read_direct_pixels(file, bitmap);
    std::fclose(file);
    if (!read) return 0;

    bitmap_flip_vertical(bitmap->buffer, bitmap->info_header.bit_count / 8 * bitmap->info_header.width,
                         bitmap->info_header.height);
    return 1;
}

int bitmap_unload(BitmapFile* bitmap) {
    if (!bitmap) return 0;
    std::free(bitmap->buffer);
    bitmap->buffer = nullptr;
    return 1;
}

int bitmap_flip_vertical(uint8_t* memory, int bytes_per_row, int rows) {
    if (!memory || bytes_per_row <= 0 || rows <= 0) return 0;
    size_t row_bytes = static_cast<size_t>(bytes_per_row);
    uint8_t* copy = static_cast<uint8_t*>(std::malloc(row_bytes * rows));
    if (!copy) return 0;
    std::memcpy(copy, memory, row_bytes * rows);
    for (int i = 0; i < rows; ++i) std::memcpy(memory + (rows - 1 - i) * row_bytes, copy + i * row_bytes, row_bytes);
    std::free(copy);
    return 1;
}

int palette_load_file(const char* file_name, PaletteEntry* palette) {
    if (!file_name || !palette) return 0;
    std::string text;
    if (!platform::read_whole_file(file_name, &text)) return 0;
    palette_parse(text.data(), text.size(), palette);
    return 1;
}

void palette_parse(const char* text, size_t length, PaletteEntry* palette) {
    const char* at = text;
    const char* end = text + length;
    for (int i = 0; i < 256; ++i) {
        PaletteEntry& entry = palette[i];
        // Fields the text does not supply keep their values.
        int fields[4] = {entry.red, entry.green, entry.blue, entry.flags};
        for (int& field : fields)
            if (!read_decimal(&at, end, &field)) break;
        entry = PaletteEntry{static_cast<uint8_t>(fields[0]), static_cast<uint8_t>(fields[1]),
                             static_cast<uint8_t>(fields[2]), static_cast<uint8_t>(fields[3])};
    }
}

int palette_save_file(const char* file_name, const PaletteEntry* palette) {
    if (!file_name || !palette) return 0;
    std::FILE* file = platform::open_file(file_name, "w");
    if (!file) return 0;
    for (int i = 0; i < 256; ++i)
        std::fprintf(file, "\n%d %d %d %d", palette[i].red, palette[i].green, palette[i].blue, palette[i].flags);
    std::fclose(file);
    return 1;
}
