// Level 3's people and things as vector drawings in the units of their sprite cells.
#pragma once
#include <cairo.h>

// Facing, as the game numbers it: down (toward the viewer), up, right, left.
enum class Facing { down = 0, up = 1, right = 2, left = 3 };

// The player walking (25 x 64): step -1 and 1 stride, 0 stands.
void draw_level3_walker(cairo_t* cr, Facing facing, int step);
// The player throwing a cookie (25 x 64): phase 0 winds up, 1 lets go, 2 follows through.
void draw_thrower(cairo_t* cr, Facing facing, int phase);
// The wizard (38 x 56) in his robe and hat, staff in hand; step 0..2 sways the robe.
void draw_wizard(cairo_t* cr, Facing facing, int step);
// The janitor (31 x 59) leaning on his mop.
void draw_janitor(cairo_t* cr);
// A chocolate-chip cookie (7 x 7) turned a quarter per frame.
void draw_cookie(cairo_t* cr, int turn);
// A cardboard box (64 x 64) seen from above at an angle.
void draw_box(cairo_t* cr);
// A spinning robot (23 x 23 units); spin turns its blades.
void draw_spin_robot(cairo_t* cr, double spin);
// The same robot with a dome of the given radius, its blades' circle squashed to `squash` of its
// height (0.8 for the ordinary robots).
void draw_spin_robot_sized(cairo_t* cr, double spin, double dome, double squash);
// The girl who ordered the food (20 x 44), facing the viewer.
void draw_girl(cairo_t* cr, int step);
