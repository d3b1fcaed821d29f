// Small BMP files written by tests, with headers that may be deliberately wrong.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct BmpFixture {
    uint16_t type = 0x4D42;
    int32_t width = 1;
    int32_t height = 1;
    uint16_t bit_count = 24;
    uint32_t compression = 0;
    // The padded pixel array's length when not given.
    std::optional<uint32_t> image_size;
    uint32_t colours_used = 0;
    // The info header's size: above 40, the later header versions, written as zero bytes.
    uint32_t header_size = 40;
    // Where the pixel array starts when not right after the colour table; the bytes up to it are 0xEE.
    std::optional<uint32_t> pixel_offset;
    // Raw bytes written between the info header and the pixel array (the colour table).
    std::vector<uint8_t> colour_table;
    // The pixel array exactly as stored: bottom row first, rows padded.
    std::vector<uint8_t> pixels;
    // Cut the file to this many bytes.
    std::optional<size_t> truncate_to;
};

// Pixel array bytes from rows given top row first: each row padded to 4 bytes with the padding
// byte, stored bottom row first.
std::vector<uint8_t> bmp_pixel_array(const std::vector<std::vector<uint8_t>>& rows_top_first, uint8_t padding = 0);

// A colour table of 256 entries (blue, green, red, reserved), entry i holding (i, i, i, 0).
std::vector<uint8_t> bmp_grey_colour_table();

// The whole file as bytes.
std::string bmp_file_bytes(const BmpFixture& bmp);

// Writes the file; returns its path as a string.
std::string write_bmp(const std::filesystem::path& path, const BmpFixture& bmp);

// A fresh directory for this test program's fixture files, made once per process.
std::filesystem::path fixture_dir();
