/*
 * Converts Cairo surfaces to plain 24-bit pictures and writes them as BMP files. Screens are
 * copied pixel by pixel, while sprite sheets are drawn one cell at a time and their alpha is
 * reduced to either opaque or KEY_COLOR. Both routes read through ArgbReader and pass drawn
 * colours through off_key, so the key appears only where sprite_sheet puts it for transparency.
 * The resulting Picture owns its pixels and does not depend on the surface afterwards.
 */
#include "kit/picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kit/draw_kit.h"

namespace {

// True when a colour would become the key 0xF81F in 5:6:5 (or 0x7C1F in 5:5:5).
bool packs_to_key(uint32_t rgb) {
    int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    // 5:5:5 drops the low three bits of each channel, so green below 8 becomes 0. 0xFA04FC, for
    // example, misses the key in 5:6:5, where green packs to 1, but hits it in 5:5:5.
    return r >= 248 && g < 8 && b >= 248;
}

uint32_t off_key(uint32_t rgb) { return packs_to_key(rgb) ? 0xB050D0 : rgb; }

// Cairo's ARGB32 is premultiplied, native-endian 32-bit words.
struct ArgbReader {
    // Borrowed from the surface, which must stay alive while the reader is used.
    const unsigned char* data;
    int stride;
    explicit ArgbReader(cairo_surface_t* surface) {
        // Pending drawing has to reach memory before the pixels are read directly.
        cairo_surface_flush(surface);
        data = cairo_image_surface_get_data(surface);
        stride = cairo_image_surface_get_stride(surface);
    }
    void read(int x, int y, double* a, double* r, double* g, double* b) const;
};

void ArgbReader::read(int x, int y, double* a, double* r, double* g, double* b) const {
    // stride counts bytes and may include padding, so the row is found in bytes before indexing by
    // word. In an RGB24 surface the top byte is undefined, so callers must ignore a there.
    uint32_t word = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
    *a = ((word >> 24) & 0xFF) / 255.0;
    *r = ((word >> 16) & 0xFF) / 255.0;
    *g = ((word >> 8) & 0xFF) / 255.0;
    *b = (word & 0xFF) / 255.0;
}

// Rounds to the nearest step, then clamps, since a blended sum can land slightly outside 0 to 1.
int channel(double v) { return static_cast<int>(std::clamp(std::lround(v * 255.0), 0L, 255L)); }

uint32_t rgb_of(double r, double g, double b) {
    return static_cast<uint32_t>(channel(r)) << 16 | static_cast<uint32_t>(channel(g)) << 8 |
           static_cast<uint32_t>(channel(b));
}

void put32(std::vector<uint8_t>* out, uint32_t v) {
    // Lowest byte first whatever the host's order: 0x12345678 is stored as 78 56 34 12.
    for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void put16(std::vector<uint8_t>* out, uint16_t v) {
    out->push_back(static_cast<uint8_t>(v));
    out->push_back(static_cast<uint8_t>(v >> 8));
}

}  // namespace

Picture opaque_picture(cairo_surface_t* surface) {
    Picture p;
    p.width = cairo_image_surface_get_width(surface);
    p.height = cairo_image_surface_get_height(surface);
    p.pixels.resize(static_cast<size_t>(p.width) * p.height);
    ArgbReader reader(surface);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            double a, r, g, b;
            reader.read(x, y, &a, &r, &g, &b);
            p.at(x, y) = off_key(rgb_of(r, g, b));  // opaque surfaces: premultiplied = plain
        }
    return p;
}

Picture screen_picture(const std::function<void(cairo_t*)>& paint) {
    // The canvas starts black, so whatever paint leaves uncovered stays black.
    Canvas canvas(640, 480, false);
    paint(canvas.cr);
    return opaque_picture(canvas.surface);
}

// The conversion is the same, including off_key; exact colours depend on the caller drawing
// without smoothing.
Picture exact_picture(cairo_surface_t* surface) { return opaque_picture(surface); }

Picture sprite_sheet(const AssetEntry& entry, const CellPainter& draw_cell) {
    Picture sheet;
    sheet.width = entry.picture_width();
    sheet.height = entry.picture_height();
    // The whole sheet starts as border; cells overwrite their own areas and what remains forms the
    // lines between them.
    sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height, SHEET_BORDER);
    const double outline_r = ((OUTLINE_COLOR >> 16) & 0xFF) / 255.0;
    const double outline_g = ((OUTLINE_COLOR >> 8) & 0xFF) / 255.0;
    const double outline_b = (OUTLINE_COLOR & 0xFF) / 255.0;

    for (int row = 0; row < entry.rows; ++row)
        for (int column = 0; column < entry.columns; ++column) {
            // A fresh surface for each cell starts transparent, clips drawing at the cell's edge
            // and keeps one cell's transforms from reaching the next.
            cairo_surface_t* surface =
                cairo_image_surface_create(CAIRO_FORMAT_ARGB32, entry.cell_width, entry.cell_height);
            cairo_t* cr = cairo_create(surface);
            draw_cell(cr, column, row);
            cairo_destroy(cr);
            ArgbReader reader(surface);
            int x0 = entry.cell_x(column), y0 = entry.cell_y(row);
            for (int y = 0; y < entry.cell_height; ++y)
                for (int x = 0; x < entry.cell_width; ++x) {
                    double a, r, g, b;
                    reader.read(x, y, &a, &r, &g, &b);
                    uint32_t out = KEY_COLOR;
                    // An alpha byte of 128 is kept and 127 becomes key. White at alpha 0.6 is
                    // stored as 0.6, and adding 0.4 of the outline's red 30 gives 153 + 12 = 165.
                    if (a >= 0.5) {
                        // Premultiplied colour over the outline: the soft edge turns dark, not pink.
                        out =
                            off_key(rgb_of(r + (1 - a) * outline_r, g + (1 - a) * outline_g, b + (1 - a) * outline_b));
                    }
                    sheet.at(x0 + x, y0 + y) = out;
                }
            cairo_surface_destroy(surface);
        }
    return sheet;
}

bool write_bmp24(const std::string& path, const Picture& picture, std::string* error) {
    // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and are stored as 16.
    const int row_bytes = (picture.width * 3 + 3) & ~3;
    const uint32_t image_size = static_cast<uint32_t>(row_bytes) * picture.height;
    std::vector<uint8_t> out;
    out.reserve(54 + image_size);
    // File header.
    put16(&out, 0x4D42);
    // 54 is the 14-byte file header plus the 40-byte info header; it is also the offset of the
    // pixels below.
    put32(&out, 54 + image_size);
    put16(&out, 0);
    put16(&out, 0);
    put32(&out, 54);
    // Info header.
    put32(&out, 40);
    put32(&out, static_cast<uint32_t>(picture.width));
    put32(&out, static_cast<uint32_t>(picture.height));  // positive: bottom row first
    put16(&out, 1);
    put16(&out, 24);
    put32(&out, 0);
    put32(&out, image_size);
    put32(&out, 2835);  // 72 dpi
    put32(&out, 2835);
    put32(&out, 0);
    put32(&out, 0);
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            // Pushing the low byte first gives the blue, green, red order BMP expects.
            uint32_t c = picture.at(x, y);
            out.push_back(static_cast<uint8_t>(c));
            out.push_back(static_cast<uint8_t>(c >> 8));
            out.push_back(static_cast<uint8_t>(c >> 16));
        }
        for (int pad = picture.width * 3; pad < row_bytes; ++pad) out.push_back(0);
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // The file is built in memory and written in one go, so a failed open or a short write is
    // caught here. error must not be null, and a failed write can leave a partial file behind.
    if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size()) {
        if (f) std::fclose(f);
        *error = "cannot write " + path;
        return false;
    }
    // Buffered data may only reach the disk on closing, so a failed close counts as a failed
    // write.
    return std::fclose(f) == 0 || (*error = "cannot write " + path, false);
}
