// Small drawing helpers over Cairo shared by every painter: colours, outlined shapes, limbs, text.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

struct Rgb {
    double r, g, b;
};

Rgb hex(uint32_t rgb);
Rgb mix(Rgb a, Rgb b, double t);    // t 0 gives a, 1 gives b
Rgb darker(Rgb c, double amount);   // toward black
Rgb lighter(Rgb c, double amount);  // toward white

extern const Rgb OUTLINE;  // the outline colour of every cartoon shape
extern const Rgb WHITE;
extern const Rgb BLACK;

// An image surface with its context; ARGB (transparent) or RGB (opaque).
struct Canvas {
    cairo_surface_t* surface;
    cairo_t* cr;
    Canvas(int width, int height, bool transparent);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
};

void set_color(cairo_t* cr, Rgb c, double alpha = 1.0);
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double radius);
void circle_path(cairo_t* cr, double x, double y, double radius);
void ellipse_path(cairo_t* cr, double x, double y, double rx, double ry);

// Fills the current path and strokes it in the outline colour, consuming the path.
void fill_outlined(cairo_t* cr, Rgb fill, double outline_width);
// A vertical gradient fill of the current path, top colour to bottom colour, then outlined.
void fill_gradient_outlined(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom, double outline_width);

// A limb through two or three points: a thick round-capped line with an outline around it.
void limb(cairo_t* cr, double x1, double y1, double x2, double y2, double x3, double y3, double width, Rgb c,
          double outline_width);

enum class Align { left, center, right };

// Runs draw flipped about the middle of a cell `width` wide: a frame for the opposite direction.
void mirrored(cairo_t* cr, double width, const std::function<void()>& draw);
// Runs draw mirrored as above when `mirror` holds, as it is otherwise.
void mirrored_if(cairo_t* cr, bool mirror, double width, const std::function<void()>& draw);

// Text in DejaVu Sans; y is the baseline.
void text(cairo_t* cr, double x, double y, const std::string& s, double size, Rgb c, bool bold = true,
          Align align = Align::left);
double text_width(cairo_t* cr, const std::string& s, double size, bool bold = true);
// Text with a solid outline of the given width around every glyph.
void outlined_text(cairo_t* cr, double x, double y, const std::string& s, double size, Rgb fill, Rgb edge,
                   double edge_width, Align align = Align::left);
// Word-wrapped text within width; returns the baseline after the last line.
double paragraph(cairo_t* cr, double x, double y, double width, const std::string& s, double size, double line_height,
                 Rgb c, bool bold = false);

// A deterministic source of numbers for scattering details (stars, texture): same seed, same picture.
struct Scatter {
    uint32_t state;
    explicit Scatter(uint32_t seed) : state(seed) {}
    double next();  // in [0, 1)
};
