// The rooms of the robot building, each described once: the walls and furniture that stop the
// player, from which both the visible room picture and its collision mask are drawn.
#pragma once
#include <string>
#include <vector>

#include "kit/draw_kit.h"
#include "kit/picture.h"

constexpr int LEVEL3_ROOMS = 11;

// What a solid block of a room is, which decides only how it is painted.
enum class BlockKind {
    back_wall,
    side_wall,
    front_ledge,
    lab_bench,
    specimen_case,
    desk,
    plant,
    bookcase,
    cauldron,
    counter,
    pillar,
    crate,
    barrels,
    sacks,
    dresser,
    bed,
    bench,
    luggage,
    workbench,
    tool_chest,
    boiler,
    coal_bin,
    charger
};

// A rectangle that blocks: columns x0..x1 - 1, rows y0..y1 - 1.
struct RoomBlock {
    int x0, y0, x1, y1;
    BlockKind kind;
};

struct RoomPlan {
    std::string name;
    Rgb floor, floor_alt;  // the two tones of the floor pattern
    Rgb wall;
    std::vector<RoomBlock> blocks;
};

RoomPlan level3_room_plan(int room);

// Mask colours: wall black, floor white, nothing in between.
constexpr uint32_t MASK_WALL = 0x000000;
constexpr uint32_t MASK_FLOOR = 0xFFFFFF;

Picture level3_room_picture(int room);
// The room's floor alone, as the room picture shows it wherever nothing stands or casts a shadow.
Picture level3_floor_picture(int room);
Picture level3_room_mask(int room);
