// The nine rooms of Level 2, each described once: the same description paints the room's scan
// picture (exact white walls and floors, blue ladders) and the picture the player sees.
#pragma once
#include <vector>

#include "kit/picture.h"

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

constexpr int LEVEL2_FLOOR_TOP = 464;  // the top row of every storey's floor

RoomLayout level2_room_layout(int room);  // room 0..8
// The rows above the top of a piece where the player (64 rows tall) or the plumber (73) stands
// or walks on it: nothing is painted there but the piece and the wall.
RoomBox level2_walk_band(const RoomBox& piece);
Picture level2_scan_picture(int room);
// What the picture of a room hangs on its wall, each thing's box on the screen.
struct RoomDressing {
    std::vector<RoomBox> windows, lamps, things;
};
Picture level2_color_picture(int room, RoomDressing* dressing = nullptr);
