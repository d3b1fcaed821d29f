/*
 * Paints a room's floor across the whole 640 x 480 picture, and the soft shadows its furniture
 * casts on it. The entry point picks one painter by room number; that painter lays a base pattern
 * from the shared helpers, adds details over it, and the lighting goes over the finished result.
 * Shadows are a separate step that has to come after the floor and before the furniture. The
 * random variation comes from scatters seeded with constants, so adding or removing a draw shifts
 * the ones after it in that scatter. Positions are fixed picture coordinates that match the walls,
 * doorways and furniture of the room plans.
 */
#include "level3/rooms_level3_floors.h"

#include <cmath>

namespace {

void rect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double alpha = 1.0) {
    cairo_rectangle(cr, x, y, w, h);
    set_color(cr, c, alpha);
    cairo_fill(cr);
}

// The line is centred on its coordinates: width 2 at x = 40 covers 39 to 41. Callers rely on this
// when they decide what to paint first.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c, double alpha = 1.0) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width);
    set_color(cr, c, alpha);
    cairo_stroke(cr);
}

// A tone between the floor's two, picked at random for each tile or board.
Rgb tone(const RoomPlan& plan, Scatter* s, double spread = 1.0) {
    // Takes one draw per call. A spread of 0.6 keeps the tones near the main floor colour; with
    // 1.3 a draw of 0.9 passes 1.17 to mix, beyond the second tone.
    return mix(plan.floor, plan.floor_alt, s->next() * spread);
}

// Square or oblong tiles in rows (every other row shifted by `stagger`), each its own tone,
// with grout between them and a light top edge.
void tiles(cairo_t* cr, const RoomPlan& plan, double w, double h, double stagger, Rgb grout, unsigned seed) {
    Scatter s(seed);
    for (int row = 0; row * h < 480; ++row) {
        // Shifted rows start left of the picture so that no gap opens at the edge. In the lobby (w
        // 80, stagger 40) the odd rows start at -40, then 40, 120 and so on.
        const double y = row * h, shift = row % 2 ? stagger : 0;
        for (double x = -shift; x < 640; x += w) {
            rect(cr, x, y, w, h, tone(plan, &s));
            rect(cr, x + 1, y + 1, w - 2, 2, WHITE, 0.18);
        }
        // Grout needs a second pass: each line straddles the joint, and the next tile's fill would
        // cover its right half if the two were drawn together.
        for (double x = -shift; x < 640; x += w) line(cr, x, y, x, y + h, 2, grout);
        line(cr, 0, y, 640, y, 2, grout);
    }
}

// Boards running across (horizontal) or down the room, joints staggered, with grain lines.
void boards(cairo_t* cr, const RoomPlan& plan, double width, bool horizontal, unsigned seed) {
    Scatter s(seed);
    const Rgb seam = darker(plan.floor_alt, 0.35);
    // The loops work in board terms: `a` steps from strip to strip, `b` runs along a strip. They
    // become x and y only when a board is painted, so both directions share one layout.
    const double across = horizontal ? 480 : 640, along = horizontal ? 640 : 480;
    for (double a = 0; a < across; a += width) {
        // Starting up to 200 before the edge puts the first joint of each strip somewhere else, so
        // the joints don't line up. The last board simply runs off the far side.
        double b = -s.next() * 200;
        while (b < along) {
            const double length = 140 + s.next() * 160;
            const Rgb c = tone(plan, &s, 1.3);
            double x = horizontal ? b : a, y = horizontal ? a : b;
            double w = horizontal ? length : width, h = horizontal ? width : length;
            rect(cr, x, y, w, h, c);
            for (int g = 0; g < 3; ++g) {
                // Grain lines sit near a quarter, a half and three quarters of the width, moved by
                // up to 1.5: around 6, 12 and 18 on a board 24 wide.
                const double off = (0.25 + 0.25 * g) * width + (s.next() - 0.5) * 3;
                if (horizontal)
                    line(cr, x + 6, y + off, x + w - 6, y + off + (s.next() - 0.5) * 4, 1, darker(c, 0.12), 0.8);
                else
                    line(cr, x + off, y + 6, x + off + (s.next() - 0.5) * 4, y + h - 6, 1, darker(c, 0.12), 0.8);
            }
            if (s.next() < 0.3) {  // a knot
                ellipse_path(cr, x + w * s.next(), y + h * s.next(), horizontal ? 5 : 3, horizontal ? 3 : 5);
                set_color(cr, darker(c, 0.3), 0.7);
                cairo_fill(cr);
            }
            horizontal ? line(cr, x, y, x, y + h, 2, seam) : line(cr, x, y, x + w, y, 2, seam);
            b += length;
        }
        // Drawn once the strip is full, since the line lies half on this strip and its boards
        // would cover that half.
        horizontal ? line(cr, 0, a, 640, a, 2, seam) : line(cr, a, 0, a, 480, 2, seam);
    }
}

// Fine specks over the whole floor: the pile of a carpet, the grit of concrete.
void specks(cairo_t* cr, Rgb light, Rgb dark, int count, double size, unsigned seed) {
    Scatter s(seed);
    for (int i = 0; i < count; ++i) {
        // Rows start at 90, just below the back wall's rows 0 to 88. Each speck is faint, so the
        // pattern beneath still shows through.
        rect(cr, s.next() * 640, 90 + s.next() * 390, size, size, s.next() < 0.5 ? light : dark, 0.35);
    }
}

// A rug with a border and a pattern in its field, lying flat.
void rug(cairo_t* cr, double x, double y, double w, double h, Rgb field, Rgb border, Rgb figure, bool oval) {
    // Builds the rug's outline moved inward by `inset`; a negative value makes it larger. It is
    // called again before each fill, clip or stroke because these use up the current path.
    auto path = [&](double inset) {
        if (oval)
            ellipse_path(cr, x + w / 2, y + h / 2, w / 2 - inset, h / 2 - inset);
        else
            rounded_rect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, 6);
    };
    // A dark rim 3 units wider than the rug, painted first so that only its edge remains visible.
    path(-3);
    set_color(cr, BLACK, 0.25);
    cairo_fill(cr);
    path(0);
    set_color(cr, border);
    cairo_fill(cr);
    path(12);
    set_color(cr, field);
    cairo_fill(cr);
    // A cairo clip can only be narrowed, so it is saved here and restored after the figures;
    // otherwise everything painted later would stay confined to the field.
    cairo_save(cr);
    path(12);
    cairo_clip(cr);
    for (double py = y + 20; py < y + h; py += 26)
        for (double px = x + 20 + (static_cast<int>((py - y) / 26) % 2) * 13; px < x + w; px += 26) {
            cairo_move_to(cr, px, py - 7);
            cairo_line_to(cr, px + 7, py);
            cairo_line_to(cr, px, py + 7);
            cairo_line_to(cr, px - 7, py);
            cairo_close_path(cr);
            set_color(cr, figure, 0.8);
            cairo_fill(cr);
        }
    cairo_restore(cr);
    // This trim line runs in the middle of the 12-wide border, outside the field, so it has to
    // come after the clip is lifted.
    path(6);
    cairo_set_line_width(cr, 2);
    set_color(cr, figure);
    cairo_stroke(cr);
}

// Veins through stone: a few wandering thin lines.
void veins(cairo_t* cr, Rgb c, int count, unsigned seed) {
    Scatter s(seed);
    for (int i = 0; i < count; ++i) {
        double x = s.next() * 640, y = 90 + s.next() * 390;
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 4; ++k) {
            // A vein always moves right, by 10 to 40 a step, while it wanders up or down by at
            // most 15. The four segments are stroked as one path, so the translucent colour
            // doesn't double at the bends.
            x += 10 + s.next() * 30;
            y += (s.next() - 0.5) * 30;
            cairo_line_to(cr, x, y);
        }
        cairo_set_line_width(cr, 0.8 + s.next());
        set_color(cr, c, 0.45);
        cairo_stroke(cr);
    }
}

// Metal plates with bevelled seams and a rivet at each corner.
void plates(cairo_t* cr, const RoomPlan& plan, double w, double h, unsigned seed) {
    Scatter s(seed);
    for (double y = 0; y < 480; y += h)
        for (double x = 0; x < 640; x += w) {
            const Rgb c = tone(plan, &s);
            // Gradient coordinates belong to the picture, not to the shape, so each plate needs
            // its own, running from its top left to its bottom right corner.
            cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w, y + h);
            const Rgb top = lighter(c, 0.1), bottom = darker(c, 0.1);
            cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
            cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
            cairo_rectangle(cr, x, y, w, h);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            // The context keeps its own reference to the source, so ours has to be released here
            // or one pattern would leak per plate.
            cairo_pattern_destroy(g);
            line(cr, x + 1, y + 1, x + w - 1, y + 1, 1.5, WHITE, 0.3);
            line(cr, x + 1, y + 1, x + 1, y + h - 1, 1.5, WHITE, 0.3);
            // The dark seams lie wholly inside the plate, at its last two units, so the neighbour
            // painted next doesn't cover them.
            line(cr, x, y + h - 1, x + w, y + h - 1, 2, darker(c, 0.45));
            line(cr, x + w - 1, y, x + w - 1, y + h, 2, darker(c, 0.45));
            for (double rx : {x + 8, x + w - 8})
                for (double ry : {y + 8, y + h - 8}) {
                    circle_path(cr, rx, ry, 2.5);
                    set_color(cr, darker(c, 0.35));
                    cairo_fill(cr);
                    circle_path(cr, rx - 0.7, ry - 0.7, 1.1);
                    set_color(cr, lighter(c, 0.4));
                    cairo_fill(cr);
                }
        }
}

// Hazard stripes, yellow and black, along a band.
void hazard_band(cairo_t* cr, double x, double y, double w, double h) {
    rect(cr, x, y, w, h, hex(0xE8C020));
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // Stripes lean right by the band's height, so they start that far to the left to fill the
    // first corner. With x 490 and h 8 the first has its foot at 482 to 492 and its top at 490 to
    // 500; the clip trims the overhang.
    for (double sx = x - h; sx < x + w + h; sx += 20) {
        cairo_move_to(cr, sx, y + h);
        cairo_line_to(cr, sx + h, y);
        cairo_line_to(cr, sx + h + 10, y);
        cairo_line_to(cr, sx + 10, y + h);
        cairo_close_path(cr);
        set_color(cr, hex(0x262420));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void laboratory(cairo_t* cr, const RoomPlan& plan) {
    tiles(cr, plan, 40, 40, 0, lighter(plan.floor, 0.5), 101);
    // A drain and the yellow line kept clear in front of the bench.
    circle_path(cr, 320, 300, 14);
    set_color(cr, darker(plan.floor_alt, 0.35));
    cairo_fill(cr);
    for (double d = -9; d <= 9; d += 4.5) line(cr, 320 + d, 290, 320 + d, 310, 1.5, darker(plan.floor_alt, 0.6));
    // Follows the lab bench at columns 440 to 600, rows 110 to 150: 10 units wider on either side
    // and starting 10 below it. Move the two together.
    rounded_rect(cr, 430, 160, 180, 40, 4);
    cairo_set_line_width(cr, 3);
    set_color(cr, hex(0xE0B830), 0.8);
    cairo_stroke(cr);
}

void office(cairo_t* cr, const RoomPlan& plan) {
    // Carpet squares laid with their pile turned a quarter from one to the next.
    Scatter s(202);
    for (double y = 0; y < 480; y += 80)
        for (double x = 0; x < 640; x += 80) {
            const Rgb c = tone(plan, &s, 0.6);
            rect(cr, x, y, 80, 80, c);
            // Squares alternate like a chessboard: column plus row is 0 at the top left, so its
            // pile runs across, and 1 for the next, whose pile runs down.
            const bool across = static_cast<int>(x / 80 + y / 80) % 2 == 0;
            for (double k = 4; k < 80; k += 5)
                across ? line(cr, x + 2, y + k, x + 78, y + k, 1.2, darker(c, 0.07))
                       : line(cr, x + k, y + 2, x + k, y + 78, 1.2, darker(c, 0.07));
        }
    specks(cr, lighter(plan.floor, 0.3), darker(plan.floor_alt, 0.25), 5000, 1.5, 203);
    rug(cr, 220, 360, 240, 70, hex(0x3A5A7A), hex(0x24384E), hex(0xC8B070), false);
}

void study(cairo_t* cr, const RoomPlan& plan) {
    // The boards take their tones from a plan, so a copy carries the wood colours while the room's
    // own floor colour is kept for the rug.
    RoomPlan wood = plan;
    wood.floor = hex(0x8A623E);
    wood.floor_alt = hex(0x6E4A2C);
    boards(cr, wood, 24, true, 301);
    rug(cr, 120, 190, 400, 230, plan.floor, darker(plan.wall, 0.2), hex(0xE0C060), true);
    // Stars sewn into the rug.
    Scatter s(302);
    for (int i = 0; i < 14; ++i) {
        // The centre is the rug's own, (320, 305). At most 0.75 of 180 by 95 is used, so the stars
        // stay well inside the oval field.
        const double a = s.next() * 2 * M_PI, r = 0.35 + s.next() * 0.4;
        circle_path(cr, 320 + std::cos(a) * 180 * r, 305 + std::sin(a) * 95 * r, 2.5);
        set_color(cr, hex(0xFFF0A0));
        cairo_fill(cr);
    }
}

void lobby(cairo_t* cr, const RoomPlan& plan) {
    tiles(cr, plan, 80, 64, 40, darker(plan.floor_alt, 0.25), 401);
    veins(cr, darker(plan.floor_alt, 0.4), 60, 402);
    // A compass rose of darker stone inlaid where the ways meet.
    for (int k = 0; k < 8; ++k) {
        // Even points are long (60) and odd ones short (34). Each is a thin kite with shoulders 16
        // from the centre; the tips' height is scaled by 0.7, so the upward one reaches only 42.
        const double a = k * M_PI / 4, r = k % 2 ? 34 : 60;
        cairo_move_to(cr, 320, 290);
        cairo_line_to(cr, 320 + std::cos(a - 0.2) * 16, 290 + std::sin(a - 0.2) * 16);
        cairo_line_to(cr, 320 + std::cos(a) * r, 290 + std::sin(a) * r * 0.7);
        cairo_line_to(cr, 320 + std::cos(a + 0.2) * 16, 290 + std::sin(a + 0.2) * 16);
        cairo_close_path(cr);
        set_color(cr, k % 2 ? darker(plan.wall, 0.1) : plan.wall, 0.8);
        cairo_fill(cr);
    }
}

void great_hall(cairo_t* cr, const RoomPlan& plan) {
    // Flagstones of mixed widths in courses.
    Scatter s(501);
    const Rgb joint = darker(plan.floor_alt, 0.3);
    // The joints are this base colour showing through: each stone is inset by 1.5 on every side,
    // which leaves gaps of 3.
    rect(cr, 0, 0, 640, 480, joint);
    for (double y = 0; y < 480; y += 48) {
        double x = -s.next() * 60;
        while (x < 640) {
            const double w = 50 + s.next() * 60;
            rounded_rect(cr, x + 1.5, y + 1.5, w - 3, 45, 4);
            set_color(cr, tone(plan, &s, 1.4));
            cairo_fill(cr);
            x += w;
        }
        line(cr, 0, y, 640, y, 1, joint, 0.5);
    }
    veins(cr, darker(plan.floor_alt, 0.3), 30, 502);
    // The runner from the doorway up to the doorway down, gold-edged.
    rect(cr, 262, 89, 116, 381, hex(0x8A2430));
    for (double ex : {268.0, 366.0}) rect(cr, ex, 89, 6, 381, hex(0xD8B048));
    for (double y = 110; y < 470; y += 40) {
        cairo_move_to(cr, 320, y - 12);
        cairo_line_to(cr, 334, y);
        cairo_line_to(cr, 320, y + 12);
        cairo_line_to(cr, 306, y);
        cairo_close_path(cr);
        set_color(cr, hex(0xD8B048), 0.85);
        cairo_fill(cr);
    }
}

void storeroom(cairo_t* cr, const RoomPlan& plan) {
    boards(cr, plan, 32, false, 601);
    specks(cr, lighter(plan.floor, 0.2), darker(plan.floor_alt, 0.4), 1500, 2, 602);
    // Nail heads at the board ends and scuffs where crates were dragged.
    Scatter s(603);
    for (int i = 0; i < 90; ++i) {
        // Picks one of the 20 boards, each 32 wide, and places the nail 8 to either side of its
        // middle. A draw of 0.37 gives board 7, with its middle at 240, so the nail is at 232 or
        // 248.
        circle_path(cr, 16 + 32 * std::floor(s.next() * 20) + (s.next() < 0.5 ? -8 : 8), 90 + s.next() * 380, 1.5);
        set_color(cr, hex(0x3A3A3A));
        cairo_fill(cr);
    }
    for (int i = 0; i < 6; ++i) {
        const double y = 200 + s.next() * 200, x = 150 + s.next() * 300;
        line(cr, x, y, x + 60 + s.next() * 60, y + (s.next() - 0.5) * 20, 6, darker(plan.floor_alt, 0.2), 0.4);
    }
}

void girls_room(cairo_t* cr, const RoomPlan& plan) {
    RoomPlan wood = plan;
    wood.floor = hex(0xE0C8A8);
    wood.floor_alt = hex(0xC8AC88);
    boards(cr, wood, 28, false, 701);
    rug(cr, 170, 200, 300, 180, plan.floor, hex(0xC85078), hex(0xFFFFFF), false);
}

void crossing(cairo_t* cr, const RoomPlan& plan) {
    tiles(cr, plan, 128, 96, 64, darker(plan.floor_alt, 0.3), 801);
    specks(cr, lighter(plan.floor, 0.3), darker(plan.floor_alt, 0.3), 3000, 1.5, 802);
    // The zebra crossing from the back to the doorway down, and the platform's yellow tactile edge
    // along the way between the corridor and the door right.
    for (double x = 262; x < 378; x += 29) rect(cr, x, 100, 18, 370, hex(0xF0F0E8));
    rect(cr, 24, 334, 592, 14, hex(0xE8C020));
    for (double x = 28; x < 612; x += 8) {
        circle_path(cr, x, 341, 2);
        set_color(cr, hex(0xB89010));
        cairo_fill(cr);
    }
}

void workshop(cairo_t* cr, const RoomPlan& plan) {
    tiles(cr, plan, 160, 120, 0, darker(plan.floor_alt, 0.2), 901);
    specks(cr, lighter(plan.floor, 0.25), darker(plan.floor_alt, 0.35), 4000, 1.5, 902);
    Scatter s(903);
    for (int i = 0; i < 7; ++i) {  // oil stains
        ellipse_path(cr, 60 + s.next() * 520, 120 + s.next() * 320, 10 + s.next() * 22, 6 + s.next() * 12);
        set_color(cr, hex(0x30302A), 0.18);
        cairo_fill(cr);
    }
    // The walkway kept clear, marked in yellow, and hazard stripes before the bench and the chest.
    rounded_rect(cr, 200, 120, 240, 330, 2);
    // Unfilled, so the tiles, specks and stains inside the walkway stay visible.
    cairo_set_line_width(cr, 5);
    set_color(cr, hex(0xE8C020), 0.9);
    cairo_stroke(cr);
    hazard_band(cr, 490, 446, 100, 8);
    hazard_band(cr, 50, 446, 80, 8);
}

void boiler_room(cairo_t* cr, const RoomPlan& plan) {
    // Steel grating over a dark pit: bars both ways, lit on their top edges.
    rect(cr, 0, 0, 640, 480, darker(plan.floor_alt, 0.45));
    Scatter s(1001);
    for (double y = 0; y < 480; y += 16)
        for (double x = 0; x < 640; x += 16)
            rect(cr, x + 4, y + 4, 8, 8, darker(plan.floor_alt, 0.5 + s.next() * 0.15));
    for (double y = 0; y < 480; y += 16) {
        rect(cr, 0, y, 640, 4, tone(plan, &s));
        rect(cr, 0, y, 640, 1, lighter(plan.floor, 0.3));
    }
    for (double x = 0; x < 640; x += 16) {
        rect(cr, x, 0, 4, 480, tone(plan, &s));
        rect(cr, x, 0, 1, 480, lighter(plan.floor, 0.2));
    }
    // Frames holding the grating panels.
    for (double x = 0; x < 640; x += 160) rect(cr, x, 0, 3, 480, darker(plan.floor_alt, 0.3));
    // Counted from the back wall's foot at row 89, so a frame bar lies right against it.
    for (double y = 89; y < 480; y += 128) rect(cr, 0, y, 640, 3, darker(plan.floor_alt, 0.3));
}

void robot_lair(cairo_t* cr, const RoomPlan& plan) {
    plates(cr, plan, 96, 80, 1101);
    // The giant robot's charging pads, ringed in warning stripes.
    for (double x : {170.0, 500.0}) {
        circle_path(cr, x, 405, 44);
        set_color(cr, hex(0x262420), 0.5);
        cairo_fill(cr);
        circle_path(cr, x, 405, 40);
        cairo_set_line_width(cr, 4);
        set_color(cr, hex(0xE8C020), 0.9);
        cairo_stroke(cr);
    }
}

// Lays a gradient (already given its stops) over the whole picture.
void wash(cairo_t* cr, cairo_pattern_t* gradient) {
    cairo_rectangle(cr, 0, 0, 640, 480);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    // Takes over the caller's reference: a gradient passed in must not be used or destroyed again
    // afterwards.
    cairo_pattern_destroy(gradient);
}

// The room lit from its middle: darker toward the walls and corners, shaded under the back wall
// and along the side walls.
void lighting(cairo_t* cr) {
    // The light fades out halfway between the radii, at 245 from the centre, and darkens from
    // there to 430. The corners at the top lie about 432 away and keep the last stop's shade.
    cairo_pattern_t* light = cairo_pattern_create_radial(320, 290, 60, 320, 290, 430);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 1, 0.08);
    cairo_pattern_add_color_stop_rgba(light, 0.5, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(light, 1, 0, 0, 0, 0.3);
    wash(cr, light);
    struct Shade {
        double x0, y0, x1, y1;
    };
    // Each shade starts at a wall's inner edge and fades over 36 rows or 24 columns. A gradient
    // holds its end colours beyond its ends, so covering the whole picture leaves the rest of the
    // room unchanged.
    for (const Shade& s : {Shade{0, 89, 0, 125}, Shade{24, 0, 48, 0}, Shade{616, 0, 592, 0}}) {
        cairo_pattern_t* shade = cairo_pattern_create_linear(s.x0, s.y0, s.x1, s.y1);
        cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.32);
        cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
        wash(cr, shade);
    }
}

}  // namespace

void paint_level3_floor(cairo_t* cr, int room, const RoomPlan& plan) {
    // The order is the room numbering, and `room` is used as an index unchecked, so it must be 0
    // to 10. A new room needs its painter at the matching place; a missing entry would be a null
    // pointer.
    static void (*const FLOORS[LEVEL3_ROOMS])(cairo_t*, const RoomPlan&) = {
        laboratory, office,   study,    lobby,       great_hall, storeroom,
        girls_room, crossing, workshop, boiler_room, robot_lair};
    FLOORS[room](cr, plan);
    // Comes last so that rugs, markings and stains are shaded along with the floor under them.
    lighting(cr);
}

void paint_furniture_shadows(cairo_t* cr, const RoomPlan& plan) {
    for (const RoomBlock& k : plan.blocks) {
        // Frame blocks cast no shadow here; the lighting already darkens the floor beside the
        // walls.
        if (k.kind == BlockKind::back_wall || k.kind == BlockKind::side_wall || k.kind == BlockKind::front_ledge)
            continue;
        for (int ring = 0; ring < 4; ++ring) {
            // Four faint layers, each 2 larger on every side, make a soft edge: 0.12 dark at the
            // rim, about 0.4 where all overlap. The lab bench (440, 110 to 600, 150) gets layers
            // from (446, 118 to 606, 158) out to (440, 112 to 612, 164), so the shadow shows
            // mostly right and below.
            const double grow = 2.0 * ring;
            rounded_rect(cr, k.x0 + 6 - grow, k.y0 + 8 - grow, k.x1 - k.x0 + 2 * grow, k.y1 - k.y0 + 2 * grow,
                         4 + grow);
            set_color(cr, BLACK, 0.12);
            cairo_fill(cr);
        }
    }
}
