/*
 * Collects scaled-down copies of pictures by asset group and lays each group out as one PNG page
 * of labelled cells. Every picture has to be added before the pages are written, since a page
 * shows just what its group holds at that moment. Writing leaves the thumbnails in place; they are
 * freed with the object.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cstring>

#include "kit/draw_kit.h"

namespace {

constexpr int THUMB_W = 200, THUMB_H = 150, LABEL_H = 18, COLUMNS = 5, GAP = 10;

}  // namespace

// The thumbnails are owned here, and as the class cannot be copied each surface is destroyed once.
ContactSheets::~ContactSheets() {
    for (auto& [group, list] : thumbs_)
        for (Thumb& t : list) cairo_surface_destroy(t.surface);
}

void ContactSheets::add(const AssetEntry& entry, const Picture& picture) {
    cairo_surface_t* full = cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.width, picture.height);
    unsigned char* data = cairo_image_surface_get_data(full);
    int stride = cairo_image_surface_get_stride(full);
    // Copied row by row because Cairo may pad its rows, while the picture's pixels are packed at 4
    // bytes each.
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(data + static_cast<size_t>(y) * stride, &picture.pixels[static_cast<size_t>(y) * picture.width],
                    static_cast<size_t>(picture.width) * 4);
    // Cairo has to be told that the pixels were changed behind its back.
    cairo_surface_mark_dirty(full);

    // Fits the cell but enlarges at most three times: 640 by 480 gets 0.3125 and fills 200 by 150,
    // while 32 by 32 gets 3 and becomes 96 by 96.
    double scale =
        std::min({static_cast<double>(THUMB_W) / picture.width, static_cast<double>(THUMB_H) / picture.height, 3.0});
    // A very thin picture could round down to 0 pixels; it keeps at least one.
    int w = std::max(1, static_cast<int>(picture.width * scale)),
        h = std::max(1, static_cast<int>(picture.height * scale));
    cairo_surface_t* thumb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(thumb);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, full, 0, 0);
    // Small sprites are enlarged pixel by pixel so their edges can be judged.
    cairo_pattern_set_filter(cairo_get_source(cr), scale > 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(full);
    thumbs_[entry.group].push_back({entry.name, thumb});
}

bool ContactSheets::write(const std::filesystem::path& dir, std::string* error) const {
    std::error_code ec;
    // A failure here is not reported itself; it shows when the first PNG cannot be written.
    std::filesystem::create_directories(dir, ec);
    for (const auto& [group, list] : thumbs_) {
        // Rounds up: 11 pictures take 3 rows.
        int rows = static_cast<int>(list.size() + COLUMNS - 1) / COLUMNS;
        int width = COLUMNS * (THUMB_W + GAP) + GAP, height = 40 + rows * (THUMB_H + LABEL_H + GAP) + GAP;
        Canvas canvas(width, height, false);
        cairo_t* cr = canvas.cr;
        set_color(cr, hex(0x30343C));
        cairo_paint(cr);
        text(cr, GAP, 28, std::string("Brindleway assets: ") + group_name(group), 20, WHITE);
        for (size_t i = 0; i < list.size(); ++i) {
            int x = GAP + static_cast<int>(i % COLUMNS) * (THUMB_W + GAP);
            int y = 40 + static_cast<int>(i / COLUMNS) * (THUMB_H + LABEL_H + GAP);
            int w = cairo_image_surface_get_width(list[i].surface), h = cairo_image_surface_get_height(list[i].surface);
            // Centred on whole pixels, so the thumbnail stays sharp.
            const int left = x + (THUMB_W - w) / 2, top = y + (THUMB_H - h) / 2;
            cairo_set_source_surface(cr, list[i].surface, left, top);
            cairo_paint(cr);
            text(cr, x + THUMB_W / 2.0, y + THUMB_H + 14, list[i].label, 11, hex(0xE0E4EC), false, Align::center);
        }
        std::string path = (dir / (std::string(group_name(group)) + ".png")).string();
        // Stops at the first page that fails; pages already written stay.
        if (cairo_surface_write_to_png(canvas.surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
            return *error = "cannot write " + path, false;
    }
    return true;
}
