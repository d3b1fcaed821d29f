// Pictures held in ordinary memory, copied into the locked back buffer whole or skipping 0 pixels.
#pragma once
#include <cstdint>
#include "graphics/bitmap.h"

constexpr uint32_t IMAGE_LOADED = 0x80;

struct Image {
    int32_t state;
    uint32_t attributes;
    int32_t x, y;
    int32_t width, height;
    int32_t size;
    int32_t bpp;
    uint8_t* buffer;
};

int image_create(Image* image, int x, int y, int width, int height, int bits_per_pixel);
int image_destroy(Image* image);
int image_load(Image* image, const BitmapFile* bitmap, int cx, int cy, int mode);
int image_draw(const Image* image, uint8_t* destination, int pitch, int transparent);
int image_load8(Image* image, const BitmapFile* bitmap, int cx, int cy, int mode);
int image_draw8(const Image* image, uint8_t* destination, int pitch, int transparent);
int image_copy_rect(Image* destination, int dx, int dy, const Image* source, int sx, int sy, int width, int height);
int image_scroll(Image* image, int amount, int flag);

// A full-screen picture: the file loaded through load_bitmap, a 640 x 480 Image at (0, 0) created,
// the picture's top-left area copied into it, the bitmap unloaded. A missing file leaves it blank.
void image_load_screen(Image* image, const char* file_name);
