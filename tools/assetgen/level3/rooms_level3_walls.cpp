/*
 * Draws what hangs on the robot building's walls, chosen by room number. Back walls place their
 * things at fixed columns; side walls come in stretches of varying length, so each room gives a
 * short list of things that spread repeats and spaces to fit. paint_side_things first sets a cairo
 * transform that lays a back-wall band into the side wall, then side_run draws in band
 * coordinates, so the same drawing routines serve both kinds of wall. A room number outside 0..10
 * draws nothing. The wall colour matters only in the robot lair, whose pipe is a darker shade of
 * it.
 */
#include "level3/rooms_level3_walls.h"

#include <functional>
#include <vector>

#include "kit/wall_things.h"

using namespace wall_things;

namespace {

// A thing for a side wall: how much of the wall's length it takes, and how it is drawn from
// column u of a back-wall band.
struct SideThing {
    // In band units, before any scaling. The spacing relies on this number, so it must match the
    // width that draw covers, or neighbours overlap.
    double length;
    std::function<void(cairo_t*, double)> draw;
};

// As many of the things as fit along a wall of the given length, taken in turn, evenly spaced.
void spread(cairo_t* cr, double length, const std::vector<SideThing>& things) {
    // These two only decide how many things fit; the gaps really drawn come from space below. With
    // n things the test leaves at least 26 * (n - 1) + 20 spare, shared among n + 1 gaps, so a gap
    // can be narrower than 26 but not than 10.
    constexpr double GAP = 26, ENDS = 10;
    // Points into the caller's list, which outlives this call; a thing that comes round again is
    // the same pointer twice.
    std::vector<const SideThing*> chosen;
    double taken = 0;
    // Ends at the first thing that does not fit, even if a shorter one later in the list would.
    // The list must not be empty, as the index is taken modulo its size. A wall too short for the
    // first thing stays bare.
    for (size_t i = 0;; ++i) {
        const SideThing& t = things[i % things.size()];
        // The office's list on a length of 200, so a limit of 180: 40 fits, then 40 + 36 + 26 =
        // 102, then 76 + 48 + 52 = 176. A second notice board would need 124 + 40 + 78 = 242, so
        // three are chosen.
        if (taken + t.length + GAP * chosen.size() > length - 2 * ENDS) break;
        chosen.push_back(&t);
        taken += t.length;
    }
    // One more gap than things, so the ends get the same space as the middle. In the office
    // example (200 - 124) / 4 = 19: the things start at 19, 78 and 133, and the last ends at 181,
    // again 19 short of the end.
    const double space = (length - taken) / (chosen.size() + 1);
    double u = space;
    for (const SideThing* t : chosen) {
        t->draw(cr, u);
        u += t->length + space;
    }
}

// The things along one room's side walls, drawn as in a back-wall band of the given length.
void side_run(cairo_t* cr, int room, double length, Rgb wall) {
    const Rgb gilt = hex(0xC8A040), wood = hex(0x8A5A34);
    switch (room) {
        case 0:  // Laboratory
            // The pipe goes first and runs the full length, so that the things spread afterwards
            // are painted over it.
            pipe(cr, 0, length, 62, hex(0x9098A0));
            spread(cr, length, {{52, [](cairo_t* c, double u) { flasks(c, u, 52, 5); }}, {40, [](cairo_t* c, double u) {
                                                                                              blackboard(c, u, 40);
                                                                                          }}});
            break;
        case 1:  // Office
            spread(cr, length,
                   {{40, [](cairo_t* c, double u) { notice_board(c, u, 40); }},
                    {36,
                     [gilt](cairo_t* c, double u) { framed(c, u, 36, 20, gilt, hex(0x90C8F0), hex(0x60A050), false); }},
                    {48, [](cairo_t* c, double u) { books(c, u, 48, 13); }}});
            break;
        case 2:  // Wizard's study
            // The sconce is given the middle of its 20-wide slot, hence u + 10, while books and
            // framed take the slot's start and its width.
            spread(cr, length,
                   {{56, [](cairo_t* c, double u) { books(c, u, 56, 17); }},
                    {20, [](cairo_t* c, double u) { sconce(c, u + 10); }},
                    {24, [gilt](cairo_t* c, double u) {
                         framed(c, u, 24, 22, gilt, hex(0x3A2A58), hex(0x6A3AA0), true);
                     }}});
            break;
        case 3:  // Lobby
            spread(cr, length,
                   {{20, [](cairo_t* c, double u) { sconce(c, u + 10); }},
                    {44, [gilt](cairo_t* c, double u) {
                         framed(c, u, 44, 20, gilt, hex(0xF0C890), hex(0x5A8A50), false);
                     }}});
            break;
        case 4:  // Great hall
            // The sconce is listed twice so that the turn runs banner, sconce, shield, sconce and
            // then back to the banner, with a light between hangings.
            spread(cr, length,
                   {{20, [gilt](cairo_t* c, double u) { banner(c, u, hex(0xB03838), gilt); }},
                    {20, [](cairo_t* c, double u) { sconce(c, u + 10); }},
                    {20, [gilt](cairo_t* c, double u) { shield(c, u + 10, hex(0x3858A8), gilt); }},
                    {20, [](cairo_t* c, double u) { sconce(c, u + 10); }}});
            break;
        case 5:  // Storeroom
            spread(cr, length,
                   {{48, [](cairo_t* c, double u) { stores(c, u, 48, 47); }},
                    {56, [](cairo_t* c, double u) { stores(c, u, 56, 53); }}});
            break;
        case 6:  // Girl's room
            spread(
                cr, length,
                {{24, [](cairo_t* c, double u) { poster(c, u, 24, hex(0xF8E070), hex(0xF06090)); }},
                 {40, [](cairo_t* c, double u) { books(c, u, 40, 59); }},
                 {30, [](cairo_t* c, double u) { framed(c, u, 30, 20, hex(0xF090B0), WHITE, hex(0x80D060), false); }}});
            break;
        case 7:  // Crossing
            spread(cr, length,
                   {{20, [](cairo_t* c, double u) { sconce(c, u + 10); }},
                    {40, [](cairo_t* c, double u) { way_sign(c, u, false, hex(0x3C8A4C)); }},
                    {40, [wood](cairo_t* c, double u) {
                         framed(c, u, 40, 20, wood, hex(0xE8E0C8), hex(0x90B8D8), false);
                     }}});
            break;
        case 8:  // Workshop
            spread(cr, length,
                   {{52, [](cairo_t* c, double u) { tool_board(c, u, 52); }},
                    {22, [](cairo_t* c, double u) { warning(c, u + 11); }}});
            break;
        case 9:  // Boiler room
            // The gauge and the valve are drawn at rows 64 and 74, the rows of these two pipes, so
            // each pair of numbers must change together.
            pipe(cr, 0, length, 64, hex(0xA0784A));
            pipe(cr, 0, length, 74, hex(0x9098A0));
            spread(cr, length, {{14, [](cairo_t* c, double u) { gauge(c, u + 7, 64); }}, {14, [](cairo_t* c, double u) {
                                                                                              valve(c, u + 7, 74);
                                                                                          }}});
            break;
        case 10:  // Robot lair
            pipe(cr, 0, length, 64, darker(wall, 0.1));
            spread(cr, length,
                   {{22, [](cairo_t* c, double u) { warning(c, u + 11); }},
                    {44, [](cairo_t* c, double u) { control_panel(c, u, 44, 61); }},
                    {40, [](cairo_t* c, double u) { blueprint(c, u, 40); }}});
            break;
    }
}

}  // namespace

void paint_side_things(cairo_t* cr, int room, int x0, int y0, int x1, int y1, Rgb wall) {
    // The band of a back wall's things, rows BAND0..BAND1, laid into the side wall.
    constexpr double BAND0 = TOP - 2, BAND1 = SHELF_Y + 10;
    cairo_save(cr);
    // A square stretch counts as a wall across the room.
    const bool along = y1 - y0 > x1 - x0;
    if (along) {
        // Turned a quarter so the band's foot is at the wall's edge on the room's side.
        const double scale = (x1 - x0 - 2) / (BAND1 - BAND0);
        // A side wall that starts at column 0 has the room to its right; one at any other x0 is
        // taken to have it to the left.
        const bool room_to_the_right = x0 == 0;
        // Both matrices map band rows BAND0..BAND1 to columns between x0 + 1 and x1 - 1, and the
        // band's length to rows between y0 + 4 and y1 - 10. With the room to the right the foot
        // lands at x1 - 1 and u runs up the wall; otherwise the foot lands at x0 + 1 and u runs
        // down.
        cairo_matrix_t m;
        if (room_to_the_right)
            cairo_matrix_init(&m, 0, -scale, scale, 0, x0 + 1 - BAND0 * scale, y1 - 10);
        else
            cairo_matrix_init(&m, 0, scale, -scale, 0, x1 - 1 + BAND0 * scale, y0 + 4);
        cairo_transform(cr, &m);
        // Divided by scale because the transform applies it again: at a scale of 0.5, a wall of
        // 214 rows asks for a band 400 long, which covers 200 rows.
        side_run(cr, room, (y1 - y0 - 14) / scale, wall);
    } else {
        // Upright along a wall across the room, its foot on the wall's front face.
        cairo_translate(cr, x0, y1 - 8 - BAND1);
        // Nothing is scaled here, so the band is as long as the wall is wide.
        side_run(cr, room, x1 - x0, wall);
    }
    cairo_restore(cr);
}

// Every room keeps its things out of columns 230..410 (its name) when it has no doorway up,
// and out of 252..388 (the doorway, its name hung over it) when it has one; the great hall, whose
// doorway the boxes fill, also out of 64..196 (its name).
void paint_wall_things(cairo_t* cr, int room, Rgb wall) {
    const Rgb gilt = hex(0xC8A040), wood = hex(0x8A5A34);
    switch (room) {
        case 0:  // Laboratory
            blackboard(cr, 36, 96);
            // Ends at 146 + 76 = 222, short of the name's columns from 230.
            flasks(cr, 146, 76, 3);
            wall_clock(cr, 434);
            flasks(cr, 462, 86, 7);
            blackboard(cr, 560, 48);
            break;
        case 1:  // Office
            wall_clock(cr, 44);
            books(cr, 70, 56, 13);
            poster(cr, 146, 30, hex(0xE8E0C8), hex(0x3C8A4C));
            // Ends at 200 + 46 = 246, and the notice board starts at 396: clear of a doorway's
            // 252..388, but not of the 230..410 kept free where there is no doorway.
            framed(cr, 200, 46, 20, gilt, hex(0x90C8F0), hex(0x60A050), false);
            notice_board(cr, 396, 76);
            books(cr, 486, 116, 11);
            break;
        case 2:  // Wizard's study
            books(cr, 30, 96, 21);
            framed(cr, 138, 28, 22, gilt, hex(0x3A2A58), hex(0x6A3AA0), true);
            poster(cr, 178, 40, hex(0x1A1A3A), hex(0xF0E070));
            flasks(cr, 418, 74, 23);
            books(cr, 504, 104, 29);
            break;
        case 3:  // Lobby
            sconce(cr, 44);
            framed(cr, 80, 60, 22, gilt, hex(0xF0D8B0), hex(0x8A6A50), false);
            sconce(cr, 168);
            framed(cr, 198, 50, 20, gilt, hex(0xA8D8F0), hex(0x70B060), false);
            sconce(cr, 408);
            framed(cr, 428, 66, 22, gilt, hex(0xF0C890), hex(0x5A8A50), false);
            wall_clock(cr, 518);
            framed(cr, 540, 60, 20, gilt, hex(0x90C0E8), hex(0x809890), false);
            break;
        case 4:  // Great hall
            banner(cr, 34, hex(0xB03838), gilt);
            shield(cr, 214, hex(0x3858A8), gilt);
            shield(cr, 240, hex(0xB03838), gilt);
            framed(cr, 398, 34, 22, gilt, hex(0x4A3A38), hex(0x3858A8), true);
            banner(cr, 448, hex(0x3858A8), gilt);
            framed(cr, 480, 34, 22, gilt, hex(0x4A3A38), hex(0xB03838), true);
            banner(cr, 530, hex(0xB03838), gilt);
            banner(cr, 578, hex(0x3858A8), gilt);
            break;
        case 5:  // Storeroom
            stores(cr, 30, 100, 31);
            stores(cr, 138, 88, 37);
            notice_board(cr, 414, 40);
            stores(cr, 462, 146, 41);
            break;
        case 6:  // Girl's room
            poster(cr, 32, 28, hex(0xF8E070), hex(0xF06090));
            books(cr, 72, 60, 47);
            poster(cr, 150, 30, hex(0xA8D8F0), hex(0xF06090));
            framed(cr, 200, 48, 20, hex(0xF090B0), hex(0xFFFFFF), hex(0x80D060), false);
            bunting(cr, 392, 470);
            wall_clock(cr, 488);
            poster(cr, 506, 30, hex(0xA8D8F0), hex(0xF0C030));
            books(cr, 544, 64, 43);
            break;
        case 7:  // Crossing
            way_sign(cr, 36, false, hex(0x3C8A4C));
            framed(cr, 90, 60, 20, wood, hex(0xE8E0C8), hex(0x90B8D8), false);
            sconce(cr, 180);
            wall_clock(cr, 430);
            framed(cr, 454, 60, 20, wood, hex(0xE8E0C8), hex(0xA8C890), false);
            way_sign(cr, 560, true, hex(0x3858A8));
            break;
        case 8:  // Workshop
            tool_board(cr, 30, 104);
            tool_board(cr, 146, 78);
            warning(cr, 428);
            tool_board(cr, 448, 104);
            wall_clock(cr, 576);
            break;
        case 9:  // Boiler room
            // The pipes stop at 230 and start again at 410 to leave the name's columns free. They
            // are drawn before the gauges and valves, which sit on their rows 64 and 74.
            pipe(cr, 24, 230, 64, hex(0xA0784A));
            pipe(cr, 24, 230, 74, hex(0x9098A0));
            gauge(cr, 70, 64);
            valve(cr, 150, 74);
            pipe(cr, 410, 616, 64, hex(0x9098A0));
            pipe(cr, 410, 616, 74, hex(0xA0784A));
            gauge(cr, 470, 64);
            gauge(cr, 500, 64);
            valve(cr, 570, 74);
            break;
        case 10:  // Robot lair: the alcove at 86..142 stays bare
            warning(cr, 48);
            // Starts past the alcove and ends at 150 + 72 = 222, before the name's columns.
            blueprint(cr, 150, 72);
            control_panel(cr, 420, 60, 67);
            warning(cr, 506);
            pipe(cr, 530, 616, 66, darker(wall, 0.1));
            gauge(cr, 574, 66);
            break;
    }
}
