// Fittings low on a wall, under the things hung higher up: radiators and sockets, hooks and rails,
// racks of washing, and the boxes and meters of a building's services. Drawn like the wall things,
// from row wall_things::TOP down, at the columns given; each says how many rows it takes.
#pragma once
#include "kit/draw_kit.h"

namespace wall_fittings {

// A panel radiator w columns wide and 16 rows tall, with its valve.
void radiator(cairo_t* cr, double x, double w);
// A television on a wall bracket, a sound bar on a floating shelf under it (26 rows).
void television(cairo_t* cr, double x, double w);
// A double power socket (12 x 6).
void socket(cairo_t* cr, double x);
// A rail of hooks with coats and bags hanging from it (22 rows).
void coat_hooks(cairo_t* cr, double x, double w, uint32_t seed);
// An oval mirror in a frame (14 x 20).
void mirror(cairo_t* cr, double x);
// Glazed tiles, w by h, a border of darker ones along the top.
void tiles(cairo_t* cr, double x, double w, double h, Rgb glaze);
// A rail with pans, a ladle and a whisk hanging from it (18 rows).
void pot_rail(cairo_t* cr, double x, double w);
// A calendar: a picture over a grid of days (14 x 20).
void calendar(cairo_t* cr, double x, Rgb picture);
// A wall-hung clothes airer with washing on it (22 rows).
void airer(cairo_t* cr, double x, double w, uint32_t seed);
// An ironing board folded flat against the wall on its hook (12 x 22).
void ironing_board(cairo_t* cr, double x);
// A wall-hung boiler with its flame window and its pipes going down (18 x 22).
void boiler(cairo_t* cr, double x);
// A fuse box with a row of switches and a hazard mark (22 x 16).
void fuse_box(cairo_t* cr, double x);
// A water meter on a pipe stub: a dial and a row of figures (14 x 14).
void meter(cairo_t* cr, double x);
// A hose coiled on a wall reel (18 x 20).
void hose_reel(cairo_t* cr, double x);

}  // namespace wall_fittings
