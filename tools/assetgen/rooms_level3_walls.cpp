/*
 * Decorates the back wall of one room by calling the drawing helpers of wall_things at fixed
 * positions chosen by room number. The layout is plain data in the form of calls: nothing is
 * measured or checked for overlap, so the clear column ranges hold only as long as the numbers
 * respect them.
 */
#include "rooms_level3_walls.h"

#include "wall_things.h"

using namespace wall_things;

// Every room keeps its things out of columns 230..410 (its name) when it has no doorway up,
// and out of 64..196 (its name) and 252..388 (the doorway) when it has one.
void paint_wall_things(cairo_t* cr, int room, Rgb wall) {
    // Frame colours shared between rooms, so that their pictures match.
    const Rgb gilt = hex(0xC8A040), wood = hex(0x8A5A34);
    // A room number without a case paints nothing and leaves the wall bare.
    switch (room) {
        case 0:  // Laboratory
            // A room without a doorway up: positions run to 146 on the left and start again at
            // 434, past the name.
            blackboard(cr, 36, 96);
            flasks(cr, 146, 76, 3);
            wall_clock(cr, 434);
            flasks(cr, 462, 86, 7);
            blackboard(cr, 560, 48);
            break;
        case 1:  // Office
            // A room with a doorway up: nothing is placed between 44 and 200, where the name goes,
            // or between 200 and 396, where the doorway is.
            wall_clock(cr, 44);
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
            framed(cr, 198, 50, 20, gilt, hex(0xA8D8F0), hex(0x70B060), false);
            sconce(cr, 408);
            framed(cr, 428, 66, 22, gilt, hex(0xF0C890), hex(0x5A8A50), false);
            wall_clock(cr, 518);
            framed(cr, 540, 60, 20, gilt, hex(0x90C0E8), hex(0x809890), false);
            break;
        case 4:  // Great hall
            banner(cr, 34, hex(0xB03838), gilt);
            banner(cr, 206, hex(0x3858A8), gilt);
            // This banner has to fit the narrow strip between the name and the doorway, which
            // starts at column 252.
            banner(cr, 232, hex(0xB03838), gilt);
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
            // The pipes stop at 230 and go on from 410, the two edges of the name's range.
            pipe(cr, 24, 230, 64, hex(0xA0784A));
            pipe(cr, 24, 230, 74, hex(0x9098A0));
            // Gauges and valves repeat the height of the pipe they sit on, 64 or 74, so they must
            // move together with it.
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
            blueprint(cr, 150, 72);
            blueprint(cr, 420, 60);
            warning(cr, 506);
            // The one place where the wall colour is used: the pipe is a darker shade of it. The
            // gauge below repeats its height, 66.
            pipe(cr, 530, 616, 66, darker(wall, 0.1));
            gauge(cr, 574, 66);
            break;
    }
}
