/*
 * Paints small household fittings on a wall, each placed by its left x, with rows measured down
 * from the shared TOP. Every function works on its own and paints back to front, so the order of
 * calls inside it decides what covers what. Fixed-size fittings take only x, while those with a
 * width repeat their parts as long as they fit. Where a seed is taken, a local Scatter picks kinds
 * and colours, so the same seed gives the same picture.
 */
#include "kit/wall_fittings.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "kit/wall_things.h"

namespace wall_fittings {

using wall_things::TOP;

namespace {

// A closed shape through the points (columns from x, rows from TOP), filled and outlined.
void shape(cairo_t* cr, double x, std::initializer_list<std::pair<double, double>> points, Rgb fill, double outline) {
    // The first cairo_line_to on an empty path acts as a move, so the path must be empty when this
    // is called.
    for (const auto& [px, py] : points) cairo_line_to(cr, x + px, TOP + py);
    cairo_close_path(cr);
    fill_outlined(cr, fill, outline);
}

}  // namespace

void radiator(cairo_t* cr, double x, double w) {
    // The feet span rows 14 to 17 and are painted first, so the body, which ends at row 15, covers
    // their tops.
    for (double bx : {x + 3, x + w - 5}) {
        cairo_rectangle(cr, bx, TOP + 14, 2, 3);
        fill_outlined(cr, hex(0x9098A0), 0.6);
    }
    rounded_rect(cr, x, TOP + 1, w, 14, 1.5);
    fill_gradient_outlined(cr, TOP + 1, hex(0xF8F8F4), TOP + 15, hex(0xC8CCD0), 1);
    cairo_set_line_width(cr, 0.7);
    set_color(cr, hex(0xA8ACB4));
    // Grooves stand 3 apart and stop short of the right edge: with w 30 they run from x + 3 to x +
    // 27, nine in all. They share one path and one stroke.
    for (double fx = x + 3; fx < x + w - 2; fx += 3) {
        cairo_move_to(cr, fx, TOP + 3);
        cairo_line_to(cr, fx, TOP + 13);
    }
    cairo_stroke(cr);
    // The valve at one end, its pipe into the floor.
    cairo_rectangle(cr, x - 3, TOP + 11, 3, 2);
    fill_outlined(cr, hex(0xD0D4D8), 0.6);
    // The valve reaches almost 4 to the left of x, so that space must be free although it is not
    // part of w.
    circle_path(cr, x - 2, TOP + 10, 1.8);
    fill_outlined(cr, hex(0xE8E8E0), 0.6);
}

void television(cairo_t* cr, double x, double w) {
    rounded_rect(cr, x, TOP, w, 20, 1.5);
    fill_outlined(cr, hex(0x24282E), 1);
    cairo_rectangle(cr, x + 2, TOP + 2, w - 4, 16);
    fill_gradient_outlined(cr, TOP + 2, hex(0x30486A), TOP + 18, hex(0x18222E), 0.5);
    // A slanted band of glare whose corners are fractions of w, so it scales with the screen. With
    // w 40 it runs from x + 22..30 at the top to x + 10..18 at the bottom.
    cairo_move_to(cr, x + w * 0.55, TOP + 2);
    cairo_line_to(cr, x + w * 0.75, TOP + 2);
    cairo_line_to(cr, x + w * 0.45, TOP + 18);
    cairo_line_to(cr, x + w * 0.25, TOP + 18);
    cairo_close_path(cr);
    set_color(cr, WHITE, 0.12);
    cairo_fill(cr);
    // Row 19 lies in the frame's lower edge, between the screen's end at 18 and the case's at 20.
    circle_path(cr, x + w - 3, TOP + 19, 0.6);
    set_color(cr, hex(0xF04040));
    cairo_fill(cr);
    cairo_rectangle(cr, x + 4, TOP + 24, w - 8, 2);
    fill_outlined(cr, hex(0x8A5A34), 0.7);
    // Starts at row 21.5 and is 2.5 high, so it stands on the shelf at row 24. It is centred and
    // 18 wide whatever w is.
    rounded_rect(cr, x + w / 2 - 9, TOP + 21.5, 18, 2.5, 1);
    fill_outlined(cr, hex(0x3A3E46), 0.5);
}

void socket(cairo_t* cr, double x) {
    rounded_rect(cr, x, TOP, 12, 6, 1);
    fill_outlined(cr, hex(0xF8F8F4), 0.8);
    // Both outlets add their three holes to one path, which is filled once after the loop.
    for (double sx : {x + 2.5, x + 7.5}) {
        cairo_rectangle(cr, sx, TOP + 1.5, 2, 1);
        cairo_rectangle(cr, sx - 0.5, TOP + 3.5, 1, 1.2);
        cairo_rectangle(cr, sx + 1.5, TOP + 3.5, 1, 1.2);
    }
    set_color(cr, OUTLINE);
    cairo_fill(cr);
}

void coat_hooks(cairo_t* cr, double x, double w, uint32_t seed) {
    rounded_rect(cr, x, TOP, w, 3, 1);
    fill_outlined(cr, hex(0x8A5A34), 0.8);
    static const uint32_t CLOTH[] = {0xB03838, 0x3858A8, 0x3C8A4C, 0xC89040, 0x6A4A8A, 0x4A4E58};
    Scatter s(seed);
    // Hooks stand 9 apart, and one is placed only with more than 4 left to its right, about half a
    // garment. With w 30 that gives hooks at 5, 14 and 23.
    for (double hx = x + 5; hx + 4 < x + w; hx += 9) {
        circle_path(cr, hx, TOP + 4, 1);
        set_color(cr, hex(0xC8A040));
        cairo_fill(cr);
        // Each hook takes three numbers whatever hangs on it, so changing how one kind is drawn
        // leaves the other hooks as they were. length is a whole number from 12 to 18.
        const double kind = s.next(), length = 12 + std::floor(s.next() * 7);
        // next() stays below 1, so the index is 0 to 5; it must follow the table's size.
        const Rgb cloth = hex(CLOTH[static_cast<int>(s.next() * 6)]);
        if (kind < 0.6) {  // a coat: shoulders, then wider to the hem, a collar and a line of buttons
            // The outline is built with cairo_line_to alone, so it needs an empty path to start at
            // its first point.
            cairo_new_path(cr);
            for (const auto& [px, py] :
                 {std::pair{-1.5, 4.0}, {1.5, 4}, {4, 8}, {4.5, 4 + length}, {-4.5, 4 + length}, {-4, 8}})
                cairo_line_to(cr, hx + px, TOP + py);
            cairo_close_path(cr);
            fill_gradient_outlined(cr, TOP + 4, lighter(cloth, 0.15), TOP + 4 + length, darker(cloth, 0.2), 0.7);
            // The front line begins below the collar and stops 1 above the hem, which is at row 4
            // + length.
            cairo_move_to(cr, hx, TOP + 6);
            cairo_line_to(cr, hx, TOP + 3 + length);
            set_color(cr, darker(cloth, 0.4));
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
        } else if (kind < 0.8) {  // a bag on its strap
            // Two straps fan out from the hook to row 11, where the bag, painted afterwards,
            // covers their ends.
            cairo_move_to(cr, hx, TOP + 4);
            cairo_line_to(cr, hx - 3, TOP + 11);
            cairo_move_to(cr, hx, TOP + 4);
            cairo_line_to(cr, hx + 3, TOP + 11);
            set_color(cr, darker(cloth, 0.3));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
            rounded_rect(cr, hx - 4, TOP + 11, 8, 7, 1.5);
            fill_outlined(cr, cloth, 0.7);
        } else {  // a scarf, hanging in two tails
            // The tails leave a gap of 0.5 between them and are 10 to 16 long, from length - 2.
            for (double tx : {hx - 2, hx + 0.5}) {
                cairo_rectangle(cr, tx, TOP + 4, 2, length - 2);
                fill_outlined(cr, cloth, 0.6);
            }
        }
    }
}

// Frame and glass share the centre (x + 7, TOP + 10). The glass radii are 2 smaller both ways,
// which leaves an even frame in a fitting 14 wide and 20 high.
void mirror(cairo_t* cr, double x) {
    ellipse_path(cr, x + 7, TOP + 10, 7, 10);
    fill_outlined(cr, hex(0xC8A040), 0.9);
    ellipse_path(cr, x + 7, TOP + 10, 5, 8);
    fill_gradient_outlined(cr, TOP + 2, hex(0xD8ECF4), TOP + 18, hex(0x90B0C4), 0.6);
    cairo_move_to(cr, x + 4, TOP + 8);
    cairo_line_to(cr, x + 7, TOP + 4);
    cairo_move_to(cr, x + 5, TOP + 12);
    cairo_line_to(cr, x + 9, TOP + 6);
    set_color(cr, WHITE, 0.8);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// The darker top course covers the first 4 rows, so h should be more than 4 for any glaze to show
// below it.
void tiles(cairo_t* cr, double x, double w, double h, Rgb glaze) {
    cairo_rectangle(cr, x, TOP, w, h);
    fill_outlined(cr, glaze, 0.8);
    cairo_rectangle(cr, x, TOP, w, 4);
    fill_outlined(cr, darker(glaze, 0.35), 0.8);
    cairo_set_line_width(cr, 0.5);
    set_color(cr, darker(glaze, 0.25));
    // Joints start one tile in and stop before the far edge, where the outline already runs: w 12
    // gives joints at 4 and 8. A size that is not a multiple of 4 ends in a cut tile.
    for (double tx = x + 4; tx < x + w; tx += 4) {
        cairo_move_to(cr, tx, TOP + 4);
        cairo_line_to(cr, tx, TOP + h);
    }
    for (double ty = TOP + 8; ty < TOP + h; ty += 4) {
        cairo_move_to(cr, x, ty);
        cairo_line_to(cr, x + w, ty);
    }
    cairo_stroke(cr);
}

void pot_rail(cairo_t* cr, double x, double w) {
    cairo_rectangle(cr, x, TOP, w, 2);
    fill_outlined(cr, hex(0xA0A8B0), 0.7);
    // Counts the hooks so that the three utensils take turns from the left; the pattern is fixed,
    // with no seed.
    int i = 0;
    // A hook needs more than 5 to its right, enough for the pan's radius of 4.5. With w 40 there
    // are hooks at 6, 17 and 28, holding one of each utensil.
    for (double hx = x + 6; hx + 5 < x + w; hx += 11, ++i) {
        cairo_move_to(cr, hx, TOP + 2);
        cairo_line_to(cr, hx, TOP + 5);
        set_color(cr, OUTLINE);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        switch (i % 3) {
            case 0:  // a frying pan hung by its handle
                cairo_rectangle(cr, hx - 0.8, TOP + 5, 1.6, 6);
                fill_outlined(cr, hex(0x4A4E58), 0.5);
                // The pan's top is at row 10.5, so it covers the end of the handle, which reaches
                // row 11.
                circle_path(cr, hx, TOP + 15, 4.5);
                fill_outlined(cr, hex(0x3A3E48), 0.8);
                circle_path(cr, hx, TOP + 15, 3);
                set_color(cr, hex(0x5A606C));
                cairo_fill(cr);
                break;
            case 1:  // a ladle
                cairo_rectangle(cr, hx - 0.6, TOP + 5, 1.2, 8);
                fill_outlined(cr, hex(0xC8CCD4), 0.4);
                circle_path(cr, hx, TOP + 14.5, 2.5);
                fill_outlined(cr, hex(0xC8CCD4), 0.6);
                break;
            default:  // a copper saucepan
                cairo_rectangle(cr, hx - 0.8, TOP + 5, 1.6, 4);
                fill_outlined(cr, hex(0x5A3A20), 0.5);
                rounded_rect(cr, hx - 4, TOP + 9, 8, 7, 1.5);
                fill_gradient_outlined(cr, TOP + 9, hex(0xE89A60), TOP + 16, hex(0xA85A30), 0.7);
                break;
        }
    }
}

void calendar(cairo_t* cr, double x, Rgb picture) {
    circle_path(cr, x + 7, TOP, 0.8);
    set_color(cr, OUTLINE);
    cairo_fill(cr);
    cairo_rectangle(cr, x, TOP + 1, 14, 19);
    fill_outlined(cr, hex(0xF8F6EE), 0.7);
    cairo_rectangle(cr, x + 1.5, TOP + 2.5, 11, 7);
    set_color(cr, picture);
    cairo_fill(cr);
    // Four rows, 11 to 17, of six days each, filled one at a time because one of them has another
    // colour.
    for (double dy = TOP + 11; dy < TOP + 19; dy += 2)
        for (double dx = x + 1.5; dx < x + 12.5; dx += 2) {
            cairo_rectangle(cr, dx, dy, 1.2, 1.2);
            // Marks the third day of the second row. The exact comparison relies on steps of 2
            // adding up without rounding, as they do from whole or half coordinates: with x 20, dx
            // goes 21.5, 23.5, 25.5. Change the start or step and these two values must change
            // too.
            set_color(cr, dy == TOP + 13 && dx == x + 5.5 ? hex(0xD02020) : hex(0x8A8A90));
            cairo_fill(cr);
        }
}

void airer(cairo_t* cr, double x, double w, uint32_t seed) {
    for (double bx : {x, x + w - 2}) {
        cairo_rectangle(cr, bx, TOP, 2, 6);
        fill_outlined(cr, hex(0xE8E8E0), 0.6);
    }
    // Rails are painted before the washing, which hangs from row 5 and so covers the lower one.
    for (double ry : {TOP + 2, TOP + 5}) {
        cairo_rectangle(cr, x, ry, w, 1.2);
        fill_outlined(cr, hex(0xD8DCE0), 0.4);
    }
    static const uint32_t WASH[] = {0xF8F8F4, 0x60A8E0, 0xF0A0B8, 0xF0D050, 0x70C080, 0xE06040};
    Scatter s(seed);
    // There is no step in the loop header because each piece advances cx by its own width.
    for (double cx = x + 3; cx + 6 < x + w;) {
        // Colour first, then kind: two numbers for each piece. Swapping them would change the
        // washing for every seed.
        const Rgb cloth = hex(WASH[static_cast<int>(s.next() * 6)]);
        const double kind = s.next();
        double width;
        if (kind < 0.4) {  // a shirt hung by its shoulders, sleeves down
            // Matches the rightmost point of the outline below; the two have to change together,
            // or neighbours overlap or drift apart.
            width = 11;
            shape(cr, cx, {{0, 5}, {11, 5}, {11, 11}, {8.5, 11}, {8.5, 19}, {2.5, 19}, {2.5, 11}, {0, 11}}, cloth, 0.6);
        } else if (kind < 0.7) {  // a towel folded over the bar, with its stripe
            width = 9;
            cairo_rectangle(cr, cx, TOP + 5, width, 13);
            fill_outlined(cr, cloth, 0.6);
            // The stripe crosses the towel at row 14, above its lower edge at row 18, in a darker
            // shade of the same cloth.
            cairo_rectangle(cr, cx, TOP + 14, width, 1.5);
            set_color(cr, darker(cloth, 0.3));
            cairo_fill(cr);
        } else {  // a pair of socks
            width = 7;
            for (double sx : {cx, cx + 4})
                shape(cr, sx, {{0, 5}, {2.5, 5}, {2.5, 12}, {4, 13.5}, {1, 14}, {0, 12}}, cloth, 0.5);
        }
        // Leaves a gap of 2: a shirt at 3 puts the next piece at 3 + 11 + 2 = 16.
        cx += width + 2;
    }
}

void ironing_board(cairo_t* cr, double x) {
    circle_path(cr, x + 6, TOP, 1);
    set_color(cr, hex(0xC8A040));
    cairo_fill(cr);
    // Runs from the tip down the right side, across the flat end and back up the left. The control
    // points mirror each other about x + 6, such as x + 13 and x - 1, so moving one means moving
    // its partner.
    cairo_move_to(cr, x + 6, TOP + 1);
    cairo_curve_to(cr, x + 13, TOP + 4, x + 12, TOP + 17, x + 10, TOP + 22);
    cairo_line_to(cr, x + 2, TOP + 22);
    cairo_curve_to(cr, x, TOP + 17, x - 1, TOP + 4, x + 6, TOP + 1);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0x7A9AD0), 0.8);
    // The cover's print: a row of little flowers down the middle.
    for (double fy = TOP + 6; fy < TOP + 21; fy += 4) {
        // Four flowers, at rows 6, 10, 14 and 18, all inside the flat end at row 22.
        circle_path(cr, x + 6, fy, 1.2);
        set_color(cr, hex(0xF8F0F4));
        cairo_fill(cr);
    }
}

void boiler(cairo_t* cr, double x) {
    cairo_set_line_width(cr, 0.6);
    // The pipes start where the casing ends, at row 16, and are painted first so the casing's
    // outline closes the joint.
    for (double px : {x + 4, x + 9, x + 14}) {
        cairo_rectangle(cr, px - 1, TOP + 16, 2, 6);
        fill_outlined(cr, hex(0xC07840), 0.5);
    }
    rounded_rect(cr, x, TOP, 18, 16, 1.5);
    fill_gradient_outlined(cr, TOP, hex(0xF8F8F4), TOP + 16, hex(0xD0D4D8), 0.9);
    rounded_rect(cr, x + 5, TOP + 4, 8, 5, 1);
    fill_outlined(cr, hex(0x30343C), 0.6);
    // The flame spans rows 5.2 to 8.8, which keeps it inside the dark window of rows 4 to 9.
    ellipse_path(cr, x + 9, TOP + 7, 1.6, 1.8);
    set_color(cr, hex(0x50A0F8));
    cairo_fill(cr);
    for (double kx : {x + 6, x + 12}) {
        circle_path(cr, kx, TOP + 12.5, 1.3);
        fill_outlined(cr, hex(0x8A9098), 0.5);
    }
}

void fuse_box(cairo_t* cr, double x) {
    rounded_rect(cr, x, TOP, 22, 16, 1);
    fill_outlined(cr, hex(0xB8BCC0), 0.9);
    cairo_rectangle(cr, x + 2, TOP + 5, 18, 6);
    fill_outlined(cr, hex(0x30343C), 0.6);
    // Six switches, 3 apart, from x + 3 to x + 18.
    for (double sx = x + 3; sx < x + 19; sx += 3) {
        cairo_rectangle(cr, sx, TOP + 6, 2, 2.5);
        // Only the switches at x + 3 and x + 6 lie left of x + 8, so two are red and four white.
        set_color(cr, sx < x + 8 ? hex(0xD03030) : WHITE);
        cairo_fill(cr);
    }
    // The hazard flash on the lid.
    cairo_move_to(cr, x + 12, TOP + 1);
    // The zigzag stays open and is stroked, not filled, so its thickness comes from the line
    // width.
    cairo_line_to(cr, x + 9.5, TOP + 3);
    cairo_line_to(cr, x + 11.5, TOP + 3);
    cairo_line_to(cr, x + 10, TOP + 4.6);
    set_color(cr, hex(0xF0C020));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_rectangle(cr, x + 8, TOP + 13, 6, 1);
    set_color(cr, OUTLINE);
    cairo_fill(cr);
}

void meter(cairo_t* cr, double x) {
    // The pipe starts at row 10, inside the round body that reaches row 12, so painting the body
    // second hides the joint.
    cairo_rectangle(cr, x + 5, TOP + 10, 4, 4);
    fill_outlined(cr, hex(0xC07840), 0.5);
    circle_path(cr, x + 7, TOP + 6, 6);
    fill_outlined(cr, hex(0x3A5AA0), 0.9);
    circle_path(cr, x + 7, TOP + 6, 4.5);
    fill_outlined(cr, hex(0xF4F4EC), 0.5);
    cairo_rectangle(cr, x + 4, TOP + 3.5, 6, 2);
    set_color(cr, OUTLINE);
    cairo_fill(cr);
    // The red needle is painted after the face, in its lower half, clear of the dark window that
    // ends at row 5.5.
    cairo_move_to(cr, x + 7, TOP + 8);
    cairo_line_to(cr, x + 9, TOP + 9.5);
    set_color(cr, hex(0xD02020));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

void hose_reel(cairo_t* cr, double x) {
    // The bracket reaches row 4 and the reel's top is at row 1.5, so the reel covers its lower
    // part and seems to hang from it.
    cairo_rectangle(cr, x + 7, TOP, 4, 4);
    fill_outlined(cr, hex(0x606870), 0.6);
    circle_path(cr, x + 9, TOP + 10, 8.5);
    fill_outlined(cr, hex(0x40904C), 0.9);
    cairo_set_line_width(cr, 0.6);
    set_color(cr, darker(hex(0x40904C), 0.4));
    // Both rings use the width and colour set just above, which a stroke leaves in place. The
    // hub's outline then replaces them, so the hose end sets its own.
    for (double r : {6.5, 4.5}) {
        circle_path(cr, x + 9, TOP + 10, r);
        cairo_stroke(cr);
    }
    circle_path(cr, x + 9, TOP + 10, 2.5);
    fill_outlined(cr, hex(0xC03030), 0.6);
    // The nozzle end hanging down.
    cairo_move_to(cr, x + 16, TOP + 13);
    // The hose starts inside the reel's rim, so it seems to come off the coil, and ends at row 20,
    // below the reel's lowest point at 18.5.
    cairo_curve_to(cr, x + 18, TOP + 16, x + 17, TOP + 19, x + 16, TOP + 20);
    set_color(cr, hex(0x40904C));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

}  // namespace wall_fittings
