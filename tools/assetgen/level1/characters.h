// The game's people and vehicles as vector drawings, each in the units of its sprite cell, so the
// same drawing fills a sprite frame or, scaled up, a page of the shell.
#pragma once
#include <cairo.h>

// The rider (34 x 68). Poses: 0 standing, 1 and 2 riding, 3 pushing with one foot, 4 jumping.
enum class RiderView { front, back, right, left };
void draw_rider(cairo_t* cr, RiderView view, int pose);
// The rider after a fall (104 x 68), lying toward the left; mirror it for a fall to the right.
void draw_rider_fallen(cairo_t* cr);

// A car (90 x 64) facing right; model 0..4; the wheels turned by wheel_turn radians.
void draw_car(cairo_t* cr, int model, double wheel_turn);
// A person in a wheelchair (69 x 73) facing right.
void draw_wheelchair(cairo_t* cr, double wheel_turn);

// A pizza box of the given width, its top-left at (x, y), seen slightly from above.
void draw_pizza_box(cairo_t* cr, double x, double y, double width);
