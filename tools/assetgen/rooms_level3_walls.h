// What hangs on the back wall of each room of the robot building: pictures, shelves, boards,
// pipes. Drawn only on the wall between the dark frieze and the skirting, clear of the doorway
// up and of the room's name, so the blocks and the collision masks do not change.
#pragma once
#include "draw_kit.h"

void paint_wall_things(cairo_t* cr, int room, Rgb wall);
