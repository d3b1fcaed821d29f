// Windows bitmap files (8, 16 and 24 bits) read into memory top row first, and palette text files.
#pragma once
#include <cstddef>
#include <cstdint>
#include "graphics/display.h"

struct BitmapFileHeader {
    uint16_t type;
    uint32_t file_size;
    uint16_t reserved1;
    uint16_t reserved2;
    uint32_t pixel_offset;
};

struct BitmapInfoHeader {
    uint32_t header_size;
    int32_t width;
    int32_t height;
    uint16_t planes;
    uint16_t bit_count;
    uint32_t compression;
    uint32_t image_size;
    int32_t x_resolution;
    int32_t y_resolution;
    uint32_t colours_used;
    uint32_t colours_important;
};

struct BitmapFile {
    BitmapFileHeader file_header;
    BitmapInfoHeader info_header;
    PaletteEntry palette[256];
    uint8_t* buffer;
};

constexpr uint16_t BITMAP_ID = 0x4D42;

// The scratch record every asset picture is loaded through.
extern BitmapFile load_bitmap;

int bitmap_load(BitmapFile* bitmap, const char* file_name);
int bitmap_unload(BitmapFile* bitmap);
int bitmap_flip_vertical(uint8_t* memory, int bytes_per_row, int rows);
int palette_load_file(const char* file_name, PaletteEntry* palette);
// The text of a palette file: up to 256 lines of "red green blue flags", read into the entries in
// order; the numbers keep their low byte, and entries or fields past the text's last number keep theirs.
void palette_parse(const char* text, size_t length, PaletteEntry* palette);
int palette_save_file(const char* file_name, const PaletteEntry* palette);
