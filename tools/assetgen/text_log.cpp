/*
 * Records text drawn on an RGB24 image surface: the words, their box in pixels, their colour and a
 * picture of what lies under them. note_text reads the current point and the surface's present
 * pixels, so it has to be called before the words are painted. It does nothing until set_text_log
 * has supplied a log, which is not owned here and must outlive its use.
 */
#include "text_log.h"

#include <algorithm>
#include <cmath>

namespace {

TextLog* current = nullptr;

uint32_t packed(Rgb c) {
    auto byte = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

}  // namespace

void set_text_log(TextLog* log) { current = log; }

void note_text(cairo_t* cr, const std::string& words, Rgb color, const Rgb* edge) {
    cairo_surface_t* target = cairo_get_target(cr);
    if (!current || words.empty() || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_RGB24)
        return;
    const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
    Picture& under = current->under;
    // The first surface noted fixes the picture's size; text on a surface of another size is not
    // logged.
    if (under.pixels.empty()) {
        under.width = width;
        under.height = height;
        under.pixels.assign(static_cast<size_t>(width) * height, 0);
    }
    if (under.width != width || under.height != height) return;
    double x0 = 0, y0 = 0;
    cairo_get_current_point(cr, &x0, &y0);
    cairo_text_extents_t e;
    cairo_text_extents(cr, words.c_str(), &e);
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    // All four corners are transformed, because under a rotation any of them may be the outermost.
    for (double dx : {0.0, e.width})
        for (double dy : {0.0, e.height}) {
            double x = x0 + e.x_bearing + dx, y = y0 + e.y_bearing + dy;
            cairo_user_to_device(cr, &x, &y);
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    TextSeen seen{words, 0, 0, 0, 0, packed(color)};
    // The box grows to whole pixels and is cut to the surface: a left of -3.2 and a right of 10.5
    // give x 0 and width 11.
    seen.x = std::max(0, static_cast<int>(std::floor(left)));
    seen.y = std::max(0, static_cast<int>(std::floor(top)));
    seen.width = std::min(width, static_cast<int>(std::ceil(right))) - seen.x;
    seen.height = std::min(height, static_cast<int>(std::ceil(bottom))) - seen.y;
    if (seen.width <= 0 || seen.height <= 0) return;
    // Cairo must finish pending drawing before its pixels are read directly.
    cairo_surface_flush(target);
    const unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    // With an edge colour the whole box takes that colour instead of the surface's pixels. The
    // mask drops the unused top byte of RGB24.
    for (int y = seen.y; y < seen.y + seen.height; ++y)
        for (int x = seen.x; x < seen.x + seen.width; ++x)
            under.at(x, y) =
                edge ? packed(*edge)
                     : reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x] & 0xFFFFFF;
    current->texts.push_back(seen);
}
