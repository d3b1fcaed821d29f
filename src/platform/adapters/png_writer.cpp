/*
 * Encodes a 16-bit picture as an 8-bit RGB PNG, a row at a time through one reused buffer. libpng
 * writes into a FileWriter's stream, and the picture counts as written only once commit succeeds;
 * every failure returns false with a reason.
 */
#include <png.h>

#include <cstddef>
#include <vector>

#include "platform/services/file_writer.h"
#include "platform/services/pixel_colours.h"
#include "platform/services/png_writer.h"

namespace platform {

bool write_png(const std::string& path, const uint16_t* pixels, int width, int height, int pitch, int pixel_format,
               std::string* error) {
    FileWriter file;
    if (!file.open(path, "cannot write the picture")) {
        *error = file.error();
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back here, so this branch serves both a failed set-up and
    // any later encoding or write error.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        // libpng stops at a failed write: the cause is the file's, not the encoding's.
        *error = file.check() ? "cannot encode " + path : file.error();
        file.abandon();
        return false;
    }
    png_init_io(png, file.stream());
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        // The pitch is in bytes, so rows are stepped as bytes: with a pitch of 1280, row 2 starts
        // at byte 2560, whatever the width.
        const uint16_t* src = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                                static_cast<ptrdiff_t>(y) * pitch);
        for (int x = 0; x < width; ++x) {
            const Rgb rgb = expand_pixel(src[x], pixel_format);
            png_byte* out = &row[static_cast<size_t>(x) * 3];
            out[0] = rgb.r;
            out[1] = rgb.g;
            out[2] = rgb.b;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    // libpng must be done with the stream before the file is committed.
    png_destroy_write_struct(&png, &info);
    if (file.commit()) return true;
    *error = file.error();
    return false;
}

}  // namespace platform
