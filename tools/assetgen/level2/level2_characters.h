// Level 2's characters and things as drawings in their sprite cells.
#pragma once
#include <cairo.h>

// The player on foot (25 x 64). Climbing is seen from behind; walking faces right.
enum class WalkerPose { standing, climbing, walking };
void draw_level2_walker(cairo_t* cr, WalkerPose pose, int step);
// A wooden barrel floating upright (83 x 83).
void draw_barrel(cairo_t* cr);
// The water surface (640 x 200): a crest along the top, deep water below.
void draw_water(cairo_t* cr);
// A spanner spinning through the air, flying right (40 x 17).
void draw_spanner(cairo_t* cr);
// A toilet roll flying sideways (40 x 17): what the player throws.
void draw_toilet_roll(cairo_t* cr);
// The plumber (73 x 73) facing right, throwing when arm_up.
void draw_plumber(cairo_t* cr, bool arm_up, int step);
// A toilet (60 x 71), tank on the right.
void draw_toilet(cairo_t* cr);
// A message box centred across the middle of a 638 x 478 cell, the rest left clear.
void draw_message_box(cairo_t* cr, const char* line1, const char* line2);
