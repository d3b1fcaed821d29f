// Pictures as the generator hands them to the files: 24-bit colour, top row first.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "manifest.h"

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB, top row first

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

constexpr uint32_t KEY_COLOR = 0xFF00FF;      // magenta, 0xF81F once packed to 5:6:5
constexpr uint32_t OUTLINE_COLOR = 0x1E1A24;  // the dark edge every sprite shape gets
constexpr uint32_t SHEET_BORDER = 0x404040;   // the lines between sheet cells

// An opaque picture from a Cairo surface. Colours that would pack to the key are nudged off it.
Picture opaque_picture(cairo_surface_t* surface);

// A full-screen page: paint draws on an opaque 640 x 480 canvas.
Picture screen_picture(const std::function<void(cairo_t*)>& paint);

// A sheet of sprite cells: draw_cell paints cell (column, row) on a transparent surface of the
// cell's size; partial coverage is laid over the outline colour and then cut to opaque or key.
using CellPainter = std::function<void(cairo_t* cr, int column, int row)>;
Picture sprite_sheet(const AssetEntry& entry, const CellPainter& draw_cell);

// A picture of exact colours drawn without smoothing (collision pictures).
Picture exact_picture(cairo_surface_t* surface);

bool write_bmp24(const std::string& path, const Picture& picture, std::string* error);
