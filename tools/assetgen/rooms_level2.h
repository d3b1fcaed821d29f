// The nine rooms of Level 2, each described once: the same description paints the room's scan
// picture (exact white walls and floors, blue ladders) and the picture the player sees.
#pragma once
#include <vector>

#include "picture.h"

struct RoomBox {
    int x0, y0, x1, y1;  // inclusive columns and rows
};

// What a piece is, for the picture the player sees; in the scan every kind is white but the
// drains, which are holes in the floor.
enum class RoomPart { wall, floor, ceiling, ledge, counter, cooker, shelf, drain };

struct RoomSolid {
    RoomPart part;
    RoomBox box;
};

struct RoomLayout {
    std::vector<RoomSolid> solids;
    std::vector<RoomBox> ladders;
};

RoomLayout level2_room_layout(int room);  // room 0..8
Picture level2_scan_picture(int room);
Picture level2_color_picture(int room);
