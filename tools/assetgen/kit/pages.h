// Pieces shared by the full-screen pages: banners, key caps, manual-page frames, decorations.
#pragma once
#include <cairo.h>

#include <string>

#include "kit/draw_kit.h"

// A rounded banner across the top with a big title and a line under it.
void title_banner(cairo_t* cr, const std::string& title, const std::string& subtitle);
// The line at the bottom telling which key goes on.
void press_key_line(cairo_t* cr, const std::string& line);
// Paper-coloured panel with a soft shadow.
void panel(cairo_t* cr, double x, double y, double w, double h, uint32_t fill);
// A keyboard key with its label, top-left at (x, y); returns its width.
double key_cap(cairo_t* cr, double x, double y, const std::string& label);
// A row of keys followed by what they do; returns the baseline of the next row.
double key_row(cairo_t* cr, double x, double y, const std::string& keys, const std::string& action);
// The frame of a manual page: a coloured header with the chapter and title, paper below, footer.
void manual_page(cairo_t* cr, const std::string& chapter, const std::string& title, uint32_t accent,
                 const std::string& footer);
// An accent colour darkened until it reads on the pages' paper.
Rgb ink_of(uint32_t accent);
// A heading inside a manual page.
void section_heading(cairo_t* cr, double x, double y, const std::string& heading, uint32_t accent);
void confetti(cairo_t* cr, unsigned seed);
void stopwatch(cairo_t* cr, double x, double y, double r);
