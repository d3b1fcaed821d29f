// Level 1's street as vector drawings: the scenery the sprites show, reused by the shell's pages.
#pragma once
#include <cairo.h>

// Rows of the background tile where things meet: the game fixes where feet, wheels and goal lie.
constexpr double GRASS_TOP = 258;     // the houses' ground
constexpr double SIDEWALK_TOP = 313;  // lawns end here
constexpr double KERB_TOP = 366;
constexpr double ROAD_TOP = 372;
constexpr double LANE_LINE = 417;  // between the lane 0 wheels (395) and the lane 1 wheels (440)
constexpr double ROAD_BOTTOM = 448;
constexpr double LOWER_WALK_TOP = 454;

// The 640 x 480 street tile; dusk gives the evening sky of the menu.
void draw_street_tile(cairo_t* cr, bool dusk);
// One of the seven houses (164 x 136).
void draw_house(cairo_t* cr, int style);
void draw_restaurant(cairo_t* cr);
void draw_apartment(cairo_t* cr);
void draw_lawn(cairo_t* cr);     // 94 x 46
void draw_manhole(cairo_t* cr);  // 42 x 13
void draw_hydrant(cairo_t* cr);  // 34 x 47
