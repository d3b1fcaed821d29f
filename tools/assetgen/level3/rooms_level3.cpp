#include "level3/rooms_level3.h"

#include "level3/rooms_level3_floors.h"
#include "level3/rooms_level3_furniture.h"
#include "level3/rooms_level3_walls.h"

namespace {

// The building's frame: a tall back wall, side walls and a low front ledge, with doorways where
// the rooms join. Partners of a doorway share its rows (sideways) or columns (up and down).
constexpr int BACK_WALL = 89;     // rows 0..88: the player's head may overlap it, his feet not
constexpr int FRONT_LEDGE = 470;  // rows 470..479
constexpr int SIDE_WALL = 24;
constexpr int DOOR_X0 = 256, DOOR_X1 = 384;          // doorways up and down, and room 4's, which the boxes fill
constexpr int DOOR_Y0 = 160, DOOR_Y1 = 320;          // doorways left and right
constexpr int CORRIDOR_Y0 = 128, CORRIDOR_Y1 = 256;  // between rooms 7 and 10, where the boxes plug it
constexpr int CORRIDOR_X1 = 172;
// Bands kept dark for the white text over them: the frieze behind the dialogue's two rows and
// the footboard under the health display.
constexpr int FRIEZE_Y0 = 8, FRIEZE_Y1 = 54;
constexpr int FOOTBOARD_Y = 452;
constexpr int ALCOVE_X0 = 86, ALCOVE_X1 = 142;  // room 10's, behind the second girl at x 101
constexpr int BOXED_ROOM = 4;                   // the boxes stand in its doorway up

struct Exits {
    bool left, right, up, down;
};
const Exits EXITS[LEVEL3_ROOMS] = {
    {false, true, false, true}, {true, false, true, false},  {true, false, false, false}, {false, true, true, false},
    {true, false, true, true},  {false, true, false, true},  {false, false, true, false}, {true, true, false, true},
    {true, true, false, false}, {true, false, false, false}, {false, true, false, false},
};

// A side wall with a doorway (or none) between rows y0 and y1.
void side_wall(std::vector<RoomBlock>* b, int x0, int x1, bool door, int y0, int y1) {
    if (!door) {
        b->push_back({x0, BACK_WALL, x1, FRONT_LEDGE, BlockKind::side_wall});
        return;
    }
    b->push_back({x0, BACK_WALL, x1, y0, BlockKind::side_wall});
    b->push_back({x0, y1, x1, FRONT_LEDGE, BlockKind::side_wall});
}

// A wall across the room with a doorway (or none) between columns DOOR_X0 and DOOR_X1.
void cross_wall(std::vector<RoomBlock>* b, int y0, int y1, bool door, BlockKind kind) {
    if (!door) {
        b->push_back({0, y0, 640, y1, kind});
        return;
    }
    b->push_back({0, y0, DOOR_X0, y1, kind});
    b->push_back({DOOR_X1, y0, 640, y1, kind});
}

std::vector<RoomBlock> frame_blocks(int room) {
    const Exits& e = EXITS[room];
    std::vector<RoomBlock> b;
    cross_wall(&b, 0, BACK_WALL, e.up, BlockKind::back_wall);
    cross_wall(&b, FRONT_LEDGE, 480, e.down, BlockKind::front_ledge);
    const bool corridor_left = room == 7, corridor_right = room == 10;
    side_wall(&b, 0, SIDE_WALL, e.left, corridor_left ? CORRIDOR_Y0 : DOOR_Y0, corridor_left ? CORRIDOR_Y1 : DOOR_Y1);
    side_wall(&b, 640 - SIDE_WALL, 640, e.right, corridor_right ? CORRIDOR_Y0 : DOOR_Y0,
              corridor_right ? CORRIDOR_Y1 : DOOR_Y1);
    if (corridor_left) {
        // The corridor to room 10 runs in from the left edge; the boxes stand across it.
        b.push_back({SIDE_WALL, BACK_WALL, CORRIDOR_X1, CORRIDOR_Y0, BlockKind::side_wall});
        b.push_back({SIDE_WALL, CORRIDOR_Y1, CORRIDOR_X1, CORRIDOR_Y1 + 48, BlockKind::side_wall});
    }
    return b;
}

// The furniture of each room, kept clear of the doorways, the people, the robots' starts and the
// ways between them.
std::vector<RoomBlock> furniture(int room) {
    using K = BlockKind;
    switch (room) {
        case 0: return {{440, 110, 600, 150, K::lab_bench}, {40, 380, 120, 440, K::specimen_case}};
        case 1: return {{450, 300, 560, 345, K::desk}, {80, 380, 180, 420, K::desk}, {560, 100, 600, 140, K::plant}};
        case 2: return {{40, 100, 160, 130, K::bookcase}, {230, 300, 310, 350, K::cauldron}};
        case 3: return {{40, 100, 80, 140, K::plant}, {560, 400, 600, 440, K::plant}, {60, 300, 180, 340, K::counter}};
        case 4: return {{140, 200, 180, 250, K::pillar}, {460, 370, 500, 420, K::pillar}};
        case 5:
            return {{420, 110, 500, 170, K::crate}, {40, 120, 110, 180, K::barrels}, {520, 380, 580, 440, K::sacks}};
        case 6: return {{500, 330, 600, 420, K::bed}, {60, 120, 140, 165, K::dresser}};
        case 7: return {{420, 110, 520, 150, K::bench}, {440, 380, 540, 430, K::luggage}};
        case 8: return {{500, 380, 580, 440, K::workbench}, {60, 370, 120, 440, K::tool_chest}};
        case 9: return {{420, 110, 560, 210, K::boiler}, {60, 390, 140, 440, K::coal_bin}};
        case 10: return {{150, 380, 190, 430, K::charger}, {480, 380, 520, 430, K::charger}};
    }
    return {};
}

struct Look {
    const char* name;
    uint32_t floor, floor_alt, wall;
};
const Look LOOKS[LEVEL3_ROOMS] = {
    {"Laboratory", 0xC8D8D0, 0xB4C8C0, 0x5A7A74},     {"Office", 0xD8C8A8, 0xC8B694, 0x7A6448},
    {"Wizard's study", 0x9C88B8, 0x8C78A8, 0x4A3A68}, {"Lobby", 0xE0D4C0, 0xC8B8A0, 0x6A5A50},
    {"Great hall", 0xC0C4CC, 0xAEB2BC, 0x545A68},     {"Storeroom", 0xC8B48C, 0xB8A47C, 0x6A5838},
    {"Girl's room", 0xF0C8D0, 0xE4B4C0, 0x9A5870},    {"Crossing", 0xB8C8D8, 0xA4B4C8, 0x4A5A70},
    {"Workshop", 0xC8C0A8, 0xB4AC94, 0x5C5844},       {"Boiler room", 0xA8A098, 0x968E86, 0x4A4440},
    {"Robot lair", 0xB89090, 0xA47C7C, 0x5A3030},
};

// The building's frame: the back wall, the side walls and the front ledge; anything else is
// furniture.
void paint_block(cairo_t* cr, int room, const RoomBlock& k, Rgb wall) {
    const double x = k.x0, w = k.x1 - k.x0, h = k.y1 - k.y0;
    switch (k.kind) {
        case BlockKind::back_wall: {
            // Panelled wall with a skirting board along its foot, under a dark frieze that the
            // dialogue is written on.
            block_face(cr, k, wall, darker(wall, 0.35), 10);
            for (double px = x + 20; px + 30 < x + w; px += 64) {
                rounded_rect(cr, px, FRIEZE_Y1 + 4, 40, h - FRIEZE_Y1 - 16, 3);
                set_color(cr, lighter(wall, 0.12));
                cairo_fill(cr);
            }
            cairo_rectangle(cr, x, FRIEZE_Y0, w, FRIEZE_Y1 - FRIEZE_Y0);
            set_color(cr, darker(wall, 0.6));
            cairo_fill(cr);
            for (double ry : {FRIEZE_Y0 - 2.0, static_cast<double>(FRIEZE_Y1)}) {
                cairo_rectangle(cr, x, ry, w, 2);
                set_color(cr, darker(wall, 0.25));
                cairo_fill(cr);
            }
            break;
        }
        case BlockKind::side_wall:
            block_face(cr, k, darker(wall, 0.15), darker(wall, 0.4), 8);
            paint_side_things(cr, room, k.x0, k.y0, k.x1, k.y1, wall);
            break;
        case BlockKind::front_ledge: block_face(cr, k, darker(wall, 0.2), darker(wall, 0.45), 4); break;
        default: paint_furniture(cr, k); break;
    }
}

}  // namespace

RoomPlan level3_room_plan(int room) {
    const Look& look = LOOKS[room];
    RoomPlan plan{look.name, hex(look.floor), hex(look.floor_alt), hex(look.wall), frame_blocks(room)};
    for (const RoomBlock& k : furniture(room)) plan.blocks.push_back(k);
    return plan;
}

Picture level3_room_picture(int room) {
    const RoomPlan plan = level3_room_plan(room);
    Canvas canvas(640, 480, false);
    cairo_t* cr = canvas.cr;
    paint_level3_floor(cr, room, plan);
    paint_furniture_shadows(cr, plan);
    for (const RoomBlock& k : plan.blocks) {
        cairo_save(cr);
        cairo_rectangle(cr, k.x0, k.y0, k.x1 - k.x0, k.y1 - k.y0);
        cairo_clip(cr);
        paint_block(cr, room, k, plan.wall);
        cairo_restore(cr);
    }
    // Room 10's second girl stands in an alcove let into the back wall; its top stays as dark as
    // the frieze, for the dialogue over it.
    if (room == 10) {
        cairo_rectangle(cr, ALCOVE_X0, FRIEZE_Y1, ALCOVE_X1 - ALCOVE_X0, BACK_WALL - FRIEZE_Y1);
        set_color(cr, plan.floor_alt);
        cairo_fill(cr);
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, FRIEZE_Y1, 0, BACK_WALL);
        cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.55);
        cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.1);
        cairo_rectangle(cr, ALCOVE_X0, FRIEZE_Y1, ALCOVE_X1 - ALCOVE_X0, BACK_WALL - FRIEZE_Y1);
        cairo_set_source(cr, shade);
        cairo_fill(cr);
        cairo_pattern_destroy(shade);
        for (double side : {double(ALCOVE_X0), double(ALCOVE_X1 - 6)}) {
            cairo_rectangle(cr, side, FRIEZE_Y0, 6, BACK_WALL - FRIEZE_Y0);
            fill_outlined(cr, darker(plan.wall, 0.3), 1);
        }
    }
    // A lintel over a doorway up, as dark as the frieze it carries on.
    if (EXITS[room].up) {
        cairo_rectangle(cr, DOOR_X0, FRIEZE_Y0 - 2, DOOR_X1 - DOOR_X0, FRIEZE_Y1 - FRIEZE_Y0 + 4);
        set_color(cr, darker(plan.wall, 0.25));
        cairo_fill(cr);
        cairo_rectangle(cr, DOOR_X0, FRIEZE_Y0, DOOR_X1 - DOOR_X0, FRIEZE_Y1 - FRIEZE_Y0);
        set_color(cr, darker(plan.wall, 0.6));
        cairo_fill(cr);
    }
    // The footboard: the front ledge's top seen from above, either side of a doorway down.
    for (const RoomBlock& k : plan.blocks) {
        if (k.kind != BlockKind::front_ledge) continue;
        cairo_rectangle(cr, k.x0, FOOTBOARD_Y, k.x1 - k.x0, FRONT_LEDGE - FOOTBOARD_Y);
        set_color(cr, darker(plan.wall, 0.55));
        cairo_fill(cr);
        cairo_rectangle(cr, k.x0, FOOTBOARD_Y, k.x1 - k.x0, 2);
        set_color(cr, darker(plan.wall, 0.2));
        cairo_fill(cr);
    }
    paint_wall_things(cr, room, plan.wall);
    // The room's name on a dark plate in the middle under the frieze; over a doorway up it hangs
    // from the lintel. The great hall's doorway up holds the boxes, which would hide it: there it
    // is in the middle of the wall left of the doorway.
    const double plate_w = text_width(cr, plan.name, 17) + 28,
                 plate_x = (room == BOXED_ROOM ? DOOR_X0 / 2.0 : 320) - plate_w / 2;
    if (EXITS[room].up && room != BOXED_ROOM)
        for (double hx : {plate_x + 10, plate_x + plate_w - 12}) {
            cairo_rectangle(cr, hx, FRIEZE_Y1, 2, 6);
            set_color(cr, OUTLINE);
            cairo_fill(cr);
        }
    rounded_rect(cr, plate_x, 60, plate_w, 26, 6);
    fill_outlined(cr, darker(plan.wall, 0.65), 2);
    text(cr, plate_x + plate_w / 2, 79, plan.name, 17, lighter(plan.wall, 0.85), true, Align::center);
    return opaque_picture(canvas.surface);
}

Picture level3_floor_picture(int room) {
    Canvas canvas(640, 480, false);
    paint_level3_floor(canvas.cr, room, level3_room_plan(room));
    return opaque_picture(canvas.surface);
}

Picture level3_room_mask(int room) {
    Picture mask;
    mask.width = 640;
    mask.height = 480;
    mask.pixels.assign(static_cast<size_t>(mask.width) * mask.height, MASK_FLOOR);
    for (const RoomBlock& k : level3_room_plan(room).blocks)
        for (int y = k.y0; y < k.y1; ++y)
            for (int x = k.x0; x < k.x1; ++x) mask.at(x, y) = MASK_WALL;
    return mask;
}
