// Pictures held in ordinary memory, copied into the locked back buffer whole or skipping 0 pixels.
#include "graphics/image.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

// Does the Image own at least width x height pixels of the given size?
bool has_pixels(const Image* image, int bytes_per_pixel) {
    // The product is taken in 64 bits, as 40000 x 40000 pixels of two bytes would not fit in 32.
    return image->buffer && image->width > 0 && image->height > 0 &&
           static_cast<int64_t>(image->width) * image->height * bytes_per_pixel <= image->size;
}

// Copies the Image's area from the bitmap, starting at cell (c, r) in mode 0, else at pixel (c, r).
// Only the part of the area that lies inside the bitmap is copied; the Image's other pixels stay.
int load_area(Image* image, const BitmapFile* bitmap, int c, int r, int mode, int bytes_per_pixel) {
    if (!image || !bitmap || !bitmap->buffer) return 0;
    // The bitmap's depth must match exactly, because the rows are copied as raw bytes with no
    // conversion. A 24-bit file qualifies as 16-bit, since bitmap_load has already packed it.
    if (bitmap->info_header.bit_count != bytes_per_pixel * 8 || !has_pixels(image, bytes_per_pixel)) return 0;
    int64_t x = c, y = r;
    // Cells are separated by one-pixel lines, with one more along the top and left edges. For
    // 32-pixel-wide cells, column 2 starts at 2 * 33 + 1 = 67.
    if (mode == 0) {
        x = static_cast<int64_t>(c) * (image->width + 1) + 1;
        y = static_cast<int64_t>(r) * (image->height + 1) + 1;
    }
    const int64_t bitmap_width = bitmap->info_header.width, bitmap_height = bitmap->info_header.height;
    // The limits are counted within the Image. With a width of 32, x = -5 copies columns 5 to 31,
    // and x = 620 in a 640-wide bitmap copies columns 0 to 19.
    const int64_t first_column = std::max<int64_t>(0, -x);
    const int64_t last_column = std::min<int64_t>(image->width, bitmap_width - x);
    const int64_t first_row = std::max<int64_t>(0, -y);
    const int64_t last_row = std::min<int64_t>(image->height, bitmap_height - y);
    for (int64_t row = first_row; row < last_row && first_column < last_column; ++row) {
        // The width alone serves as the row length because bitmap_load leaves no padding between
        // rows.
        const uint8_t* from = bitmap->buffer + ((y + row) * bitmap_width + x + first_column) * bytes_per_pixel;
        uint8_t* to = image->buffer + (row * image->width + first_column) * bytes_per_pixel;
        std::memcpy(to, from, (last_column - first_column) * bytes_per_pixel);
    }
    image->attributes |= IMAGE_LOADED;
    return 1;
}

}  // namespace

// The Image must not own a buffer on entry, since the pointer is overwritten without being freed;
// call image_destroy first to reuse one. On success the pixels are all 0, which the transparent
// draws skip, and the Image can't be drawn until a load marks it.
int image_create(Image* image, int x, int y, int width, int height, int bits_per_pixel) {
    if (!image || width <= 0 || height <= 0 || bits_per_pixel < 8) return 0;
    int64_t size = static_cast<int64_t>(bits_per_pixel / 8) * width * height;
    // The size is kept in a 32-bit field, so a larger buffer could not be described.
    if (size > INT32_MAX) return 0;
    uint8_t* buffer = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(size), 1));
    image->buffer = buffer;
    if (!buffer) return 0;
    image->height = height;
    image->y = y;
    image->x = x;
    image->width = width;
    image->bpp = bits_per_pixel;
    image->size = static_cast<int32_t>(size);
    image->state = 1;
    image->attributes = 0;
    return 1;
}

// The whole record is reset after the free, so a second call finds no buffer and returns 0, and a
// draw is refused.
int image_destroy(Image* image) {
    if (!image || !image->buffer) return 0;
    std::free(image->buffer);
    *image = Image{};
    return 1;
}

int image_load(Image* image, const BitmapFile* bitmap, int cx, int cy, int mode) {
    return load_area(image, bitmap, cx, cy, mode, 2);
}

int image_load8(Image* image, const BitmapFile* bitmap, int cx, int cy, int mode) {
    return load_area(image, bitmap, cx, cy, mode, 1);
}

// Draws at the Image's own x and y with no clipping, so the caller must keep the whole rectangle
// inside the destination. That pointer is the surface's top left pixel, and the surface must stay
// locked during the call.
int image_draw(const Image* image, uint8_t* destination, int pitch, int transparent) {
    if (!image || !(image->attributes & IMAGE_LOADED) || !has_pixels(image, 2) || !destination) return 0;
    const uint16_t* source = reinterpret_cast<const uint16_t*>(image->buffer);
    // The pitch comes in bytes but the row pointer steps in 16-bit pixels, so 1280 bytes become
    // 640.
    const std::ptrdiff_t row_pixels = pitch / 2;
    uint16_t* row = reinterpret_cast<uint16_t*>(destination) + image->y * row_pixels + image->x;
    for (int r = 0; r < image->height; ++r, source += image->width, row += row_pixels) {
        if (!transparent) {
            std::memcpy(row, source, static_cast<size_t>(image->width) * 2);
            continue;
        }
        // Under a 0 the pixel's own value is stored back: a select the compiler can vectorise.
        for (int i = 0; i < image->width; ++i) row[i] = source[i] != 0 ? source[i] : row[i];
    }
    return 1;
}

int image_draw8(const Image* image, uint8_t* destination, int pitch, int transparent) {
    if (!image || !(image->attributes & IMAGE_LOADED) || !has_pixels(image, 1) || !destination) return 0;
    const uint8_t* source = image->buffer;
    // A pixel is one byte here, so the pitch is used as it stands.
    uint8_t* row = destination + std::ptrdiff_t(image->y) * pitch + image->x;
    for (int r = 0; r < image->height; ++r, source += image->width, row += pitch) {
        if (!transparent) {
            std::memcpy(row, source, static_cast<size_t>(image->width));
            continue;
        }
        for (int i = 0; i < image->width; ++i)
            if (source[i] != 0) row[i] = source[i];
    }
    return 1;
}

// The rectangle is cut to both Images, so it never reaches outside either buffer.
int image_copy_rect(Image* destination, int dx, int dy, const Image* source, int sx, int sy, int width, int height) {
    // Pixels of value 0 are copied like the others. IMAGE_LOADED is neither required of the source
    // nor set on the destination.
    if (!destination || !source) return 0;
    const int b = source->bpp / 8;
    if (b <= 0 || destination->bpp != source->bpp || !has_pixels(source, b) || !has_pixels(destination, b)) return 0;
    // The four limits are offsets into the requested rectangle, shared by both Images so that
    // source and destination stay aligned. With sx = -3 and dx = -5, left is 5; with a width of 10
    // and sx = 60 in a 64-wide source, right is at most 4.
    const int64_t left = std::max<int64_t>({0, -static_cast<int64_t>(sx), -static_cast<int64_t>(dx)});
    const int64_t top = std::max<int64_t>({0, -static_cast<int64_t>(sy), -static_cast<int64_t>(dy)});
    const int64_t right = std::min<int64_t>({static_cast<int64_t>(width), static_cast<int64_t>(source->width) - sx,
                                             static_cast<int64_t>(destination->width) - dx});
    const int64_t bottom = std::min<int64_t>({static_cast<int64_t>(height), static_cast<int64_t>(source->height) - sy,
                                              static_cast<int64_t>(destination->height) - dy});
    for (int64_t row = top; row < bottom && left < right; ++row) {
        const uint8_t* from = source->buffer + ((sy + row) * source->width + sx + left) * b;
        uint8_t* to = destination->buffer + ((dy + row) * destination->width + dx + left) * b;
        // Both Images may be the same one, and a sideways copy can then overlap within a row,
        // which memcpy does not allow.
        std::memmove(to, from, (right - left) * b);
    }
    return 1;
}

// Moves every row sideways in place, with the pixels pushed out at one edge coming back at the
// other. An amount of 0 changes nothing and returns whether flag is set, before the buffer is even
// checked.
int image_scroll(Image* image, int amount, int flag) {
    if (!image) return 0;
    if (amount == 0) return flag ? 1 : 0;
    const int b = image->bpp / 8;
    if (b <= 0 || !has_pixels(image, b)) return 0;
    // The remainder keeps the sign of amount: on a 640-wide Image, 700 becomes 60 to the right and
    // -700 becomes 60 to the left. A whole turn gives 0, and neither rotation runs.
    const int r = amount % image->width;
    const size_t row_bytes = static_cast<size_t>(image->width) * b;
    for (int row = 0; row < image->height; ++row) {
        uint8_t* begin = image->buffer + row * row_bytes;
        uint8_t* end = begin + row_bytes;
        // The last r pixels move to the front; counting in whole pixels of b bytes keeps a pixel's
        // bytes together.
        if (r > 0) std::rotate(begin, end - static_cast<size_t>(r) * b, end);
        if (r < 0) std::rotate(begin, begin + static_cast<size_t>(-r) * b, end);
    }
    return 1;
}

// As with image_create, the Image must not own a buffer yet. Its pixels are 16-bit, so an 8-bit
// file is not copied into it.
void image_load_screen(Image* image, const char* file_name) {
    bitmap_load(&load_bitmap, file_name);
    image_create(image, 0, 0, 640, 480, 16);
    // Mode 1 takes the picture from its very first pixel; mode 0 would skip a separating line at
    // the top and left.
    image_load(image, &load_bitmap, 0, 0, 1);
    // The Image holds its own copy by now, so the shared scratch record can give up its pixels.
    bitmap_unload(&load_bitmap);
}
