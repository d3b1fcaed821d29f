// The furniture of the robot building's rooms, each piece painted inside the block that stops the
// player: seen from above, its top over a darker front face at its foot.
#pragma once
#include "level3/rooms_level3.h"

// The top of a block over its front face (the bottom front_h rows), outlined.
void block_face(cairo_t* cr, const RoomBlock& k, Rgb top, Rgb front, double front_h);

// Paints a piece of furniture (any kind but the building's frame) inside its block.
void paint_furniture(cairo_t* cr, const RoomBlock& k);
