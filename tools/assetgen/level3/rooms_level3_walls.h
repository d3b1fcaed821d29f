// What hangs on the walls of each room of the robot building: pictures, shelves, boards, pipes.
// On the back wall they are drawn only between the dark frieze and the skirting, clear of the
// doorway up and of the room's name; on a side wall, inside the wall. So the blocks and the
// collision masks do not change.
#pragma once
#include "kit/draw_kit.h"

void paint_wall_things(cairo_t* cr, int room, Rgb wall);

// The things on one stretch of side wall, columns x0..x1 - 1 and rows y0..y1 - 1: turned so
// that their foot faces the room on a wall along the side, upright on a wall across the room.
void paint_side_things(cairo_t* cr, int room, int x0, int y0, int x1, int y1, Rgb wall);
