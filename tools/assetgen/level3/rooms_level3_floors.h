// The floors of the robot building's rooms, each of its own kind (tiles, carpet, boards, stone,
// grating...), lit from the middle of the room and shaded where the walls and furniture stand.
// Only walkable-looking things are drawn: rugs, runners and markings lie flat on the floor.
#pragma once
#include "level3/rooms_level3.h"

void paint_level3_floor(cairo_t* cr, int room, const RoomPlan& plan);

// The soft shadows that the room's furniture casts on the floor, drawn before the furniture.
void paint_furniture_shadows(cairo_t* cr, const RoomPlan& plan);
