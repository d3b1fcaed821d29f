/*
 * Lays out full-screen pages and their parts, with the page-wide pieces at fixed places on a 640
 * by 480 canvas. Boxes that hold text are sized by measuring it first, at the size and weight it
 * is then drawn with. manual_page paints over the whole canvas, so it has to run before anything
 * placed on the page. Rows stack by passing the baseline key_row returns into the next call.
 */
#include "kit/pages.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "kit/draw_kit.h"

void panel(cairo_t* cr, double x, double y, double w, double h, uint32_t fill) {
    // The shadow is the same shape moved 4 right and 5 down, painted first so the panel covers all
    // but its edge.
    rounded_rect(cr, x + 4, y + 5, w, h, 12);
    set_color(cr, BLACK, 0.3);
    cairo_fill(cr);
    rounded_rect(cr, x, y, w, h, 12);
    fill_outlined(cr, hex(fill), 3);
}

void title_banner(cairo_t* cr, const std::string& title, const std::string& subtitle) {
    panel(cr, 40, 24, 560, 96, 0xFFF6DC);
    outlined_text(cr, 320, 80, title, 46, hex(0xE8502E), OUTLINE, 3, Align::center);
    text(cr, 320, 106, subtitle, 17, hex(0x303040), true, Align::center);
}

void press_key_line(cairo_t* cr, const std::string& line) {
    double w = text_width(cr, line, 18) + 40;
    rounded_rect(cr, 320 - w / 2, 430, w, 34, 17);
    fill_outlined(cr, hex(0x303848), 2.5);
    text(cr, 320, 453, line, 18, hex(0xFFE070), true, Align::center);
}

double key_cap(cairo_t* cr, double x, double y, const std::string& label) {
    // Short labels share a minimum width of 26, so single-letter keys line up.
    double w = std::fmax(26, text_width(cr, label, 14) + 14);
    // The grey base ends at y + 26 and the face at y + 23, so a strip of 3 shows as the key's
    // side.
    rounded_rect(cr, x, y + 2, w, 24, 5);
    set_color(cr, hex(0x8088A0));
    cairo_fill(cr);
    rounded_rect(cr, x, y, w, 23, 5);
    fill_gradient_outlined(cr, y, WHITE, y + 23, hex(0xDCE0EA), 1.5);
    text(cr, x + w / 2, y + 17, label, 14, hex(0x202430), true, Align::center);
    return w;
}

double key_row(cairo_t* cr, double x, double y, const std::string& keys, const std::string& action) {
    // Keys are separated by spaces, so the space bar is written as "_". Caps start 17 above y and
    // key_cap puts its label 17 below its top, so labels and action share the baseline y.
    std::istringstream in(keys);
    std::string key;
    double kx = x;
    while (in >> key) kx += key_cap(cr, kx, y - 17, key == "_" ? "Space" : key) + 5;
    // Actions line up at x + 130 unless the keys reach further. Two caps of 26 end at x + 62 with
    // their gaps, so the action still starts at x + 130.
    text(cr, std::fmax(kx + 8, x + 130), y, action, 16, hex(0x202430), false);
    return y + 32;
}

void manual_page(cairo_t* cr, const std::string& chapter, const std::string& title, uint32_t accent,
                 const std::string& footer) {
    // Paper with faint ruled lines, a coloured header band, page number corner.
    set_color(cr, hex(0xF6F0E2));
    cairo_paint(cr);
    for (double y = 110; y < 470; y += 24) {
        // The half pixel centres a line of width 1 on one pixel row; on a whole number it would
        // blur over two.
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, 640, y + 0.5);
    }
    set_color(cr, hex(0xE8E0CC));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, 0, 640, 78);
    Rgb a = hex(accent);
    fill_gradient_outlined(cr, 0, lighter(a, 0.15), 78, darker(a, 0.15), 0);
    cairo_rectangle(cr, 0, 78, 640, 4);
    set_color(cr, OUTLINE);
    cairo_fill(cr);
    // The chapter and the game's name on dark tabs, so they read on every accent.
    auto tab = [&](double x, double y, const std::string& label, double size, Align align) {
        // The tab reaches 8 past the text on both sides. A right-aligned label 60 wide at 616
        // gives w 76 and left 548, so the tab spans 548 to 624.
        const double w = text_width(cr, label, size) + 16, left = align == Align::right ? x - w + 8 : x - 8;
        rounded_rect(cr, left, y - size - 3, w, size + 9, (size + 9) / 2);
        set_color(cr, OUTLINE, 0.85);
        cairo_fill(cr);
        text(cr, x, y, label, size, lighter(a, 0.7), true, align);
    };
    tab(24, 28, chapter, 15, Align::left);
    outlined_text(cr, 24, 64, title, 30, WHITE, OUTLINE, 2.5);
    tab(616, 28, "BRINDLEWAY", 13, Align::right);
    press_key_line(cr, footer);
}

Rgb ink_of(uint32_t accent) { return darker(hex(accent), 0.45); }

void section_heading(cairo_t* cr, double x, double y, const std::string& heading, uint32_t accent) {
    text(cr, x, y, heading, 19, ink_of(accent), true);
    // Measured at the same size and in text_width's default bold, so the underline matches the
    // heading.
    cairo_rectangle(cr, x, y + 5, text_width(cr, heading, 19), 2.5);
    set_color(cr, hex(accent));
    cairo_fill(cr);
}

void confetti(cairo_t* cr, unsigned seed) {
    static const uint32_t COLOURS[] = {0xE8412F, 0xFFC814, 0x2F6FE0, 0x3EA84A, 0xF08C28, 0x1EA096};
    Scatter s(seed);
    for (int i = 0; i < 90; ++i) {
        // Each piece takes three numbers in this order; another draw in between would change every
        // later piece. Centres stay above 430, where the key line starts, and half a turn covers
        // all angles of a rectangle.
        double x = s.next() * 640, y = s.next() * 430, a = s.next() * M_PI;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        cairo_rectangle(cr, -4, -2, 8, 4);
        // The path keeps its rotated position after the restore, so it can be filled outside the
        // save.
        cairo_restore(cr);
        set_color(cr, hex(COLOURS[i % 6]));
        cairo_fill(cr);
    }
}

void stopwatch(cairo_t* cr, double x, double y, double r) {
    rounded_rect(cr, x - r * 0.18, y - r * 1.32, r * 0.36, r * 0.3, 3);
    fill_outlined(cr, hex(0xB0B4BC), 3);
    circle_path(cr, x, y, r);
    fill_outlined(cr, hex(0xE8412F), 4);
    circle_path(cr, x, y, r * 0.82);
    fill_outlined(cr, WHITE, 2);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        // The twelve marks, 30 degrees apart, form one path and are stroked together below.
        cairo_move_to(cr, x + r * 0.7 * std::cos(a), y + r * 0.7 * std::sin(a));
        cairo_line_to(cr, x + r * 0.78 * std::cos(a), y + r * 0.78 * std::sin(a));
    }
    set_color(cr, OUTLINE);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The hand reuses the outline colour set for the marks and stops at 0.65 r, short of where
    // they begin at 0.7 r.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - r * 0.65);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    text(cr, x, y + r * 0.45, "0:00", r * 0.28, hex(0xC0281A), true, Align::center);
}
