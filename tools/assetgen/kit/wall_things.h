// Things that hang on a wall: pictures, clocks, shelves of books or flasks, boards, pipes, signs.
// Each is drawn in a band about 22 rows tall from row TOP (a shelf's plank at SHELF_Y), at the
// columns given; a painter moves and scales the band to put them where its walls are.
#pragma once
#include "kit/draw_kit.h"

namespace wall_things {

constexpr double TOP = 58, SHELF_Y = 76;

// A framed picture: a sky over a hill, or (portrait) a head and shoulders on a plain ground.
void framed(cairo_t* cr, double x, double w, double h, Rgb frame, Rgb ground, Rgb subject, bool portrait);
void wall_clock(cairo_t* cr, double cx);
// A plank on two brackets; what stands on it is drawn by the caller above SHELF_Y.
void shelf(cairo_t* cr, double x, double w);
void books(cairo_t* cr, double x, double w, uint32_t seed);
// Round-bottomed flasks and tall tubes of coloured liquid standing on a shelf.
void flasks(cairo_t* cr, double x, double w, uint32_t seed);
// Jars and boxes of stores, labelled.
void stores(cairo_t* cr, double x, double w, uint32_t seed);
void blackboard(cairo_t* cr, double x, double w);
// A cork board with notes pinned to it.
void notice_board(cairo_t* cr, double x, double w);
// A pennant hanging from a short pole, with a round badge.
void banner(cairo_t* cr, double x, Rgb cloth, Rgb badge);
// A poster: a coloured sheet with a big shape and lines of print under it.
void poster(cairo_t* cr, double x, double w, Rgb sheet, Rgb shape);
// A yellow warning triangle with its mark.
void warning(cairo_t* cr, double cx);
// A lamp on a bracket, with its glow on the wall.
void sconce(cairo_t* cr, double cx);
// A pipe along the wall from x0 to x1 at row y, with collars.
void pipe(cairo_t* cr, double x0, double x1, double y, Rgb metal);
void gauge(cairo_t* cr, double cx, double cy);
void valve(cairo_t* cr, double cx, double cy);
// A pegboard with spanners and hammers hung on it.
void tool_board(cairo_t* cr, double x, double w);
// A blueprint of a robot.
void blueprint(cairo_t* cr, double x, double w);
// Little flags on a string from x0 to x1.
void bunting(cairo_t* cr, double x0, double x1);
// An arrow sign pointing the way, for the crossing.
void way_sign(cairo_t* cr, double x, bool right, Rgb board);

// A heraldic shield over two crossed swords.
void shield(cairo_t* cr, double cx, Rgb field, Rgb charge);
// A steel panel of a robot's controls: a screen with a trace on it and rows of lamps.
void control_panel(cairo_t* cr, double x, double w, uint32_t seed);

}  // namespace wall_things
