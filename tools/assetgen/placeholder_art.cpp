/*
 * Draws labelled cairo shapes sized from their cell, plus a caption placed for a picture 640 wide.
 */
#include "placeholder_art.h"

#include <cmath>

#include "draw_kit.h"

void placeholder_figure(cairo_t* cr, double w, double h, uint32_t colour, const std::string& label) {
    // The head's radius; the body starts one head height down.
    double head = std::fmin(w, h) * 0.22;
    rounded_rect(cr, w * 0.15, head * 2, w * 0.7, h - head * 2 - 1.5, w * 0.2);
    fill_outlined(cr, hex(colour), 1.3);
    circle_path(cr, w / 2, head + 1, head);
    fill_outlined(cr, hex(0xF0BE96), 1.3);
    double size = std::fmax(6, std::fmin(w * 0.3, 10));
    text(cr, w / 2, head * 2 + size + 2, label, size, WHITE, true, Align::center);
}

void placeholder_block(cairo_t* cr, double w, double h, uint32_t colour, const std::string& label) {
    rounded_rect(cr, 1.5, 1.5, w - 3, h - 3, std::fmin(w, h) * 0.15);
    fill_outlined(cr, hex(colour), 1.3);
    // Allows about 0.65 of the text size per letter, within 6 to 16. The added 0.5 keeps an empty
    // label from dividing by zero.
    double size = std::fmax(6, std::fmin(h * 0.45, std::fmin(16, w / (label.size() * 0.65 + 0.5))));
    text(cr, w / 2, h / 2 + size * 0.35, label, size, WHITE, true, Align::center);
}

void placeholder_caption(cairo_t* cr, const std::string& caption) {
    // Ten units of margin on each side of the words.
    double w = text_width(cr, caption, 14) + 20;
    rounded_rect(cr, 320 - w / 2, 8, w, 24, 8);
    fill_outlined(cr, hex(0xFFF6DC), 2);
    text(cr, 320, 25, caption, 14, hex(0x303040), true, Align::center);
}
