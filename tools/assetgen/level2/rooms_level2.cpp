// The building of Level 2. Top storey: rooms 0 1 2; middle: 3 4 5; bottom: 6 7 8.
//
// The way through: from the start ledge in room 0 up the ladder onto the counter and right into
// room 1, through its pit and room 4's into room 7, left to room 6 and up to its toilet. With the
// bottom storey flooded, a barrel in room 7 reaches the ladder hanging into room 4; on to room 5
// and its toilet; with the middle storey flooded a barrel in room 4 reaches the ladder into room
// 1 (a walkway from toilet 1's ladder leads back into room 4 dry, ending over the barrel at
// 437); left along the counter to room 0's toilet; with the top storey flooded a barrel in room 1
// reaches the ladder to the high ledge that runs into room 2 and its ladder out through the roof.
// The hanging ladders end at row 300: a jump from a floor reaches row 345 at best (its ladder
// probe), a jump from a barrel row 270.
#include "level2/rooms_level2.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "catalogue.h"
#include "kit/draw_kit.h"

namespace {

constexpr int FLOOR_TOP = LEVEL2_FLOOR_TOP;
constexpr int LAST = 639;

void solid(RoomLayout* r, RoomPart part, RoomBox box) { r->solids.push_back({part, box}); }

// A storey's floor (or the ceiling under the roof of a storey) across the room, broken by gaps.
void span_with_gaps(RoomLayout* r, RoomPart part, int x0, int y0, int y1, std::vector<RoomBox> gaps) {
    std::sort(gaps.begin(), gaps.end(), [](const RoomBox& a, const RoomBox& b) { return a.x0 < b.x0; });
    int x = x0;
    for (const RoomBox& gap : gaps) {
        if (gap.x0 > x) solid(r, part, {x, y0, gap.x0 - 1, y1});
        x = std::max(x, gap.x1 + 1);
    }
    if (x <= LAST) solid(r, part, {x, y0, LAST, y1});
}

void floor_with_gaps(RoomLayout* r, int x0, std::vector<RoomBox> gaps) {
    span_with_gaps(r, RoomPart::floor, x0, FLOOR_TOP, 479, std::move(gaps));
}

void ceiling_with_gaps(RoomLayout* r, std::vector<RoomBox> gaps) {
    span_with_gaps(r, RoomPart::ceiling, 0, 0, 15, std::move(gaps));
}

// A floor drain: a gap 4 pixels wide, too narrow for the player's feet to fall through (they
// probe 5 columns) but where a plumber's corner probe finds no floor, so it turns back there.
RoomBox drain(RoomLayout* r, int x0) {
    solid(r, RoomPart::drain, {x0, FLOOR_TOP, x0 + 3, 479});
    return {x0, 0, x0 + 3, 0};
}

constexpr RoomBox PIT = {350, 0, 420, 0};            // rooms 1 and 4: the way down to room 7
constexpr RoomBox SHAFT_4_TO_1 = {270, 0, 330, 0};   // the ladder from room 4 into room 1
constexpr RoomBox SHAFT_7_TO_4 = {350, 0, 495, 0};   // room 4's pit and the ladder from room 7
constexpr RoomBox EXIT_SHAFT = {540, 0, 600, 0};     // room 2's way out through the roof
constexpr RoomBox LADDER_4_TO_1 = {285, 0, 315, 0};  // columns
constexpr RoomBox LADDER_7_TO_4 = {450, 0, 480, 0};
constexpr int HANGING_LADDER_BOTTOM = 300;
constexpr int WALKWAY_4_START = 480;

RoomBox columns(RoomBox c, int y0, int y1) { return {c.x0, y0, c.x1, y1}; }

}  // namespace

RoomLayout level2_room_layout(int room) {
    RoomLayout r;
    if (room % 3 == 0) solid(&r, RoomPart::wall, {0, 0, 15, 479});
    if (room % 3 == 2) solid(&r, RoomPart::wall, {624, 0, LAST, 479});
    switch (room) {
        case 0:
            ceiling_with_gaps(&r, {});
            solid(&r, RoomPart::ledge, {16, 136, 199, 151});      // where the player starts
            solid(&r, RoomPart::counter, {540, 375, LAST, 479});  // toilet 0 stands on it
            r.ladders.push_back({505, 363, 535, 463});
            floor_with_gaps(&r, 0, {});
            break;
        case 1:
            ceiling_with_gaps(&r, {});
            solid(&r, RoomPart::counter, {0, 375, 99, 479});
            r.ladders.push_back({104, 363, 134, 463});
            floor_with_gaps(&r, 100, {SHAFT_4_TO_1, PIT});
            r.ladders.push_back(columns(LADDER_4_TO_1, FLOOR_TOP - 12, 479));
            r.ladders.push_back(columns(LADDER_7_TO_4, 108, HANGING_LADDER_BOTTOM));
            solid(&r, RoomPart::ledge, {485, 120, LAST, 135});  // runs on into room 2
            break;
        case 2:
            ceiling_with_gaps(&r, {EXIT_SHAFT});
            solid(&r, RoomPart::ledge, {0, 120, 549, 135});
            r.ladders.push_back({555, 0, 585, 250});
            solid(&r, RoomPart::shelf, {380, 424, 610, 440});  // the plumber's
            floor_with_gaps(&r, 0, {});
            break;
        case 3:
            ceiling_with_gaps(&r, {});
            solid(&r, RoomPart::cooker, {480, 416, 539, 463});
            floor_with_gaps(&r, 0, {});
            break;
        case 4:
            ceiling_with_gaps(&r, {SHAFT_4_TO_1, SHAFT_7_TO_4});
            r.ladders.push_back(columns(LADDER_4_TO_1, 0, HANGING_LADDER_BOTTOM));
            floor_with_gaps(&r, 0, {SHAFT_7_TO_4});
            r.ladders.push_back(columns(LADDER_7_TO_4, FLOOR_TOP - 12, 479));
            // Room 5's walkway ends in the dry right quarter, above the barrel at 437: too far from
            // the ladder into room 1 to reach it by walking off or jumping.
            solid(&r, RoomPart::ledge, {WALKWAY_4_START, 165, LAST, 181});
            break;
        case 5:
            ceiling_with_gaps(&r, {});
            solid(&r, RoomPart::shelf, {200, 282, 440, 298});  // the plumber's
            solid(&r, RoomPart::ledge, {490, 165, 623, 181});  // toilet 1 stands on it
            solid(&r, RoomPart::ledge, {0, 165, 455, 181});    // the dry way back to room 4
            r.ladders.push_back({456, 153, 486, 463});
            floor_with_gaps(&r, 0, {});
            break;
        case 6:
            ceiling_with_gaps(&r, {});
            solid(&r, RoomPart::ledge, {480, 160, 600, 176});  // toilet 2 stands on it
            r.ladders.push_back({440, 148, 470, 463});
            floor_with_gaps(&r, 0, {drain(&r, 556)});
            break;
        case 7:
            ceiling_with_gaps(&r, {SHAFT_7_TO_4});
            r.ladders.push_back(columns(LADDER_7_TO_4, 0, HANGING_LADDER_BOTTOM));
            floor_with_gaps(&r, 0, {drain(&r, 80), drain(&r, 556)});
            break;
        default:
            ceiling_with_gaps(&r, {});
            floor_with_gaps(&r, 0, {drain(&r, 80)});
            break;
    }
    return r;
}

RoomBox level2_walk_band(const RoomBox& piece) {
    return {piece.x0, std::max(0, piece.y0 - 74), piece.x1, piece.y0 - 1};
}

namespace {

void box_path(cairo_t* cr, const RoomBox& b) { cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0 + 1, b.y1 - b.y0 + 1); }

}  // namespace

Picture level2_scan_picture(int room) {
    const RoomLayout layout = level2_room_layout(room);
    Canvas canvas(640, 480, false);
    cairo_t* cr = canvas.cr;
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    for (const RoomSolid& s : layout.solids)
        if (s.part != RoomPart::drain) box_path(cr, s.box);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 1);
    for (const RoomBox& b : layout.ladders) box_path(cr, b);
    cairo_fill(cr);
    return exact_picture(canvas.surface);
}
