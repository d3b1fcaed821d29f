/*
 * Draws the window icon's figure with Cairo as PNGs of several sizes, as an SVG and as a maskable
 * PNG. All of them go through the same two steps: the context is scaled so that the figure's own
 * units fit the wanted size, then the sky, board and wheels are painted in that order. The first
 * output that fails ends the run with a message.
 */
#include "icons.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <utility>

#include "kit/draw_kit.h"
#include "platform/desktop/window_icon_figure.h"

namespace fs = std::filesystem;

namespace {

constexpr int PNG_SIZES[] = {48, 128, 192, 256, 512};
constexpr int SVG_SIZE = 256;
// The web app's maskable icon: the figure on the middle 80% that every mask keeps, its sky all round.
constexpr int MASKABLE_SIZE = 512;
// Leaves a tenth of the width free on every side.
constexpr double MASKABLE_FIGURE = 0.8;

// Cairo takes colour parts from 0 to 1, the figure has them from 0 to 255.
Rgb rgb(window_icon::Colour c) { return {c.r / 255.0, c.g / 255.0, c.b / 255.0}; }

// The figure on the square the context is scaled to, one unit a pixel of the window's icon.
void draw_figure(cairo_t* cr) {
    namespace figure = window_icon;
    // Runs from the middle of the first pixel row to the middle of the last, so those two rows get
    // the pure end colours.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0.5, 0, figure::SIZE - 0.5);
    for (auto [offset, colour] : {std::pair{0.0, rgb(figure::SKY_TOP)}, std::pair{1.0, rgb(figure::SKY_BOTTOM)}})
        cairo_pattern_add_color_stop_rgb(sky, offset, colour.r, colour.g, colour.b);
    // Continues the end colours beyond the gradient. The paint below covers the whole surface, so
    // this is what colours the maskable icon's margin above and below the figure.
    cairo_pattern_set_extend(sky, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    for (const figure::Box& box : figure::BOARD) {
        set_color(cr, rgb(box.colour));
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        cairo_fill(cr);
    }
    // The hub goes over the tyre, so the order of the two circles matters.
    for (const figure::Point& wheel : figure::WHEELS) {
        set_color(cr, rgb(figure::BLACK));
        circle_path(cr, wheel.x, wheel.y, figure::TYRE_RADIUS);
        cairo_fill(cr);
        set_color(cr, rgb(figure::WHITE));
        circle_path(cr, wheel.x, wheel.y, figure::HUB_RADIUS);
        cairo_fill(cr);
    }
}

// Draws the figure on the surface at size pixels, then finishes it; false when Cairo reports a fault.
bool draw_on(cairo_surface_t* surface, int size, double figure = 1.0) {
    cairo_t* cr = cairo_create(surface);
    // Centres the figure: at 512 pixels and 0.8 it starts 51.2 pixels in and is 409.6 wide. The
    // shift comes before the scaling, so it is in pixels.
    cairo_translate(cr, size * (1 - figure) / 2, size * (1 - figure) / 2);
    const double scale = size * figure / window_icon::SIZE;
    cairo_scale(cr, scale, scale);
    draw_figure(cr);
    // A Cairo context keeps its first error, so one check at the end covers all the drawing.
    bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    return ok;
}

fs::path icon_path(const fs::path& hicolor_dir, const std::string& size_dir, const char* extension) {
    fs::path folder = hicolor_dir / size_dir / "apps";
    std::error_code ignored;
    // A folder that cannot be made shows up later, when the icon in it cannot be written.
    fs::create_directories(folder, ignored);
    return folder / (std::string("brindleway.") + extension);
}

bool write_png(const fs::path& path, int size, double figure, std::string* error) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size, size);
    bool ok =
        draw_on(surface, size, figure) && cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok) *error = "cannot write " + path.string();
    return ok;
}

}  // namespace

bool write_maskable_icon(const fs::path& png, std::string* error) {
    return write_png(png, MASKABLE_SIZE, MASKABLE_FIGURE, error);
}

bool write_icons(const fs::path& hicolor_dir, std::string* error) {
    for (int size : PNG_SIZES) {
        const std::string name = std::to_string(size);
        if (!write_png(icon_path(hicolor_dir, name + "x" + name, "png"), size, 1.0, error)) return false;
    }
    const fs::path svg = icon_path(hicolor_dir, "scalable", "svg");
    cairo_surface_t* surface = cairo_svg_surface_create(svg.c_str(), SVG_SIZE, SVG_SIZE);
    bool ok = draw_on(surface, SVG_SIZE);
    // The SVG is completed only by finishing the surface, so its status is read after this and
    // before the surface is destroyed.
    cairo_surface_finish(surface);
    ok = ok && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok) return *error = "cannot write " + svg.string(), false;
    return true;
}
