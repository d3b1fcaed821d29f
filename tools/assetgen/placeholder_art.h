// Simple stand-ins for the pictures whose real art belongs to Levels 2 and 3: right size and
// layout, keyed background, a plain labelled shape.
#pragma once
#include <cairo.h>

#include <string>

// A rounded figure filling a w x h cell, with a head and a short label across its body.
void placeholder_figure(cairo_t* cr, double w, double h, uint32_t colour, const std::string& label);
// A solid labelled block inset into a w x h cell.
void placeholder_block(cairo_t* cr, double w, double h, uint32_t colour, const std::string& label);
// A small caption in the corner of a room picture saying the art is still to come.
void placeholder_caption(cairo_t* cr, const std::string& caption);
