/*
 * Builds and paints vector shapes and text on a Cairo context. The path builders only append to
 * the current path, and a painter such as fill_outlined then fills and strokes it and leaves it
 * empty, so a shape is a builder call followed by a painter call. Most drawing functions leave
 * their colour and line width set in the context, so later strokes must set their own. The text
 * functions select the font before measuring, because alignment and wrapping depend on it, and
 * drawn strings are reported through note_text.
 */
#include "kit/draw_kit.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "text_log.h"

// Has the same value as OUTLINE_COLOR in picture.h, which sprite_sheet lays under soft edges; if
// the two differ, those edges no longer blend into the drawn outlines.
const Rgb OUTLINE = {0x1E / 255.0, 0x1A / 255.0, 0x24 / 255.0};
const Rgb WHITE = {1, 1, 1};
const Rgb BLACK = {0, 0, 0};

Rgb hex(uint32_t rgb) { return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0}; }

// t is not clamped, so a value outside 0 to 1 runs past the end colours.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb darker(Rgb c, double amount) { return mix(c, BLACK, amount); }
Rgb lighter(Rgb c, double amount) { return mix(c, WHITE, amount); }

// The surface is declared before cr, so it exists by the time the context is made from it. A new
// surface is all zeros: clear when transparent, black when opaque.
Canvas::Canvas(int width, int height, bool transparent)
    : surface(cairo_image_surface_create(transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height)),
      cr(cairo_create(surface)) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

void set_color(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Appends four corner arcs, clockwise from the top right; Cairo joins them with the straight
// sides.
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // A radius above half the shorter side would make the arcs overlap. At exactly half, such as
    // 17 for a height of 34, the ends become half circles.
    double r = std::fmin(radius, std::fmin(w, h) / 2);
    // Without a new sub-path, the first arc would be joined by a line to any point left in the
    // path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void circle_path(cairo_t* cr, double x, double y, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_close_path(cr);
}

// The scale is undone before the caller strokes, so the outline keeps an even width around a flat
// ellipse. Both radii must be non-zero, or the matrix cannot be inverted.
void ellipse_path(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    circle_path(cr, 0, 0, 1);
    cairo_restore(cr);
}

void fill_outlined(cairo_t* cr, Rgb fill, double outline_width) {
    set_color(cr, fill);
    cairo_fill_preserve(cr);
    set_color(cr, OUTLINE);
    // The stroke is centred on the path, so half of outline_width falls outside the shape.
    cairo_set_line_width(cr, outline_width);
    cairo_stroke(cr);
}

void fill_gradient_outlined(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom, double outline_width) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the gradient, so ours can be dropped here. An
    // outline_width of 0 then draws no edge, which manual_page uses for its header.
    cairo_pattern_destroy(gradient);
    set_color(cr, OUTLINE);
    cairo_set_line_width(cr, outline_width);
    cairo_stroke(cr);
}

void limb(cairo_t* cr, double x1, double y1, double x2, double y2, double x3, double y3, double width, Rgb c,
          double outline_width) {
    // Stroking consumes the path, so it is built once for the outline and again for the limb.
    auto path = [&] {
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
        cairo_line_to(cr, x3, y3);
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path();
    set_color(cr, OUTLINE);
    // The wider dark stroke goes underneath. With width 10 and outline 2 it is 14 wide, leaving 2
    // visible on each side.
    cairo_set_line_width(cr, width + 2 * outline_width);
    cairo_stroke(cr);
    path();
    set_color(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void mirrored(cairo_t* cr, double width, const std::function<void()>& draw) {
    cairo_save(cr);
    // Moving by width and then flipping sends x to width - x: in a 640 wide cell, 10 lands on 630.
    // In the other order the drawing would land outside the cell.
    cairo_translate(cr, width, 0);
    cairo_scale(cr, -1, 1);
    draw();
    cairo_restore(cr);
}

void mirrored_if(cairo_t* cr, bool mirror, double width, const std::function<void()>& draw) {
    if (mirror)
        mirrored(cr, width, draw);
    else
        draw();
}

namespace {

void select_font(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// Needs the font already selected. It uses the advance, not the inked width: a string advancing
// 100, centred on 320, starts at 270.
double aligned_x(cairo_t* cr, double x, const std::string& s, Align align) {
    if (align == Align::left) return x;
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    return align == Align::center ? x - e.x_advance / 2 : x - e.x_advance;
}

}  // namespace

void text(cairo_t* cr, double x, double y, const std::string& s, double size, Rgb c, bool bold, Align align) {
    select_font(cr, size, bold);
    set_color(cr, c);
    cairo_move_to(cr, aligned_x(cr, x, s, align), y);
    note_text(cr, s, c, nullptr);
    cairo_show_text(cr, s.c_str());
    // Showing text leaves a current point after the last glyph, which would join the next line or
    // arc. This also drops any unfinished path of the caller's.
    cairo_new_path(cr);
}

double text_width(cairo_t* cr, const std::string& s, double size, bool bold) {
    select_font(cr, size, bold);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    return e.x_advance;
}

void outlined_text(cairo_t* cr, double x, double y, const std::string& s, double size, Rgb fill, Rgb edge,
                   double edge_width, Align align) {
    select_font(cr, size, true);
    cairo_move_to(cr, aligned_x(cr, x, s, align), y);
    note_text(cr, s, fill, &edge);
    cairo_text_path(cr, s.c_str());
    set_color(cr, edge);
    // The fill painted afterwards hides the inner half of the stroke, so it is doubled to leave
    // edge_width showing outside the glyphs.
    cairo_set_line_width(cr, edge_width * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    set_color(cr, fill);
    cairo_fill(cr);
}

double paragraph(cairo_t* cr, double x, double y, double width, const std::string& s, double size, double line_height,
                 Rgb c, bool bold) {
    // Splitting on whitespace makes line breaks and repeated spaces in s count as one space. An
    // empty s draws nothing and returns y unchanged.
    std::istringstream words(s);
    std::string word, line;
    auto flush = [&] {
        text(cr, x, y, line, size, c, bold);
        y += line_height;
        line.clear();
    };
    while (words >> word) {
        std::string candidate = line.empty() ? word : line + " " + word;
        // A word wider than width still gets a line of its own and runs over, because an empty
        // line is never flushed.
        if (!line.empty() && text_width(cr, candidate, size, bold) > width)
            flush(), line = word;
        else
            line = candidate;
    }
    if (!line.empty()) flush();
    return y;
}

double Scatter::next() {
    // Unsigned arithmetic wraps, so the sequence is the same on every platform. The top 24 bits
    // are divided by 2^24, so the result stays below 1 and next() * 6 can index a table of six.
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0;
}
