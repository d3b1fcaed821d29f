/*
 * Draws wall decorations with cairo, each call painting straight into the caller's context at the
 * given columns. Rows are counted from TOP, or from SHELF_Y for what stands on a shelf, while
 * pipe, gauge and valve take their row as an argument. Later shapes cover earlier ones, so the
 * order of calls inside a function decides what lies in front; books, flasks and stores therefore
 * call shelf first. Where a picture varies, the numbers come from a Scatter in call order, so
 * adding, dropping or moving a next() call changes every later item. The functions share no state
 * beyond the context, whose colour and line width they leave changed.
 */
#include "kit/wall_things.h"

#include <cmath>

namespace wall_things {

// A framed picture: a sky over a hill, or (portrait) a head and shoulders on a plain ground.
void framed(cairo_t* cr, double x, double w, double h, Rgb frame, Rgb ground, Rgb subject, bool portrait) {
    rounded_rect(cr, x, TOP, w, h, 1);
    fill_outlined(cr, frame, 1);
    cairo_rectangle(cr, x + 3, TOP + 3, w - 6, h - 6);
    fill_outlined(cr, ground, 0.8);
    if (portrait) {
        ellipse_path(cr, x + w / 2, TOP + h - 3, w / 2 - 5, h / 4);
        set_color(cr, subject);
        cairo_fill(cr);
        // The head scales with the shorter side: a picture 24 wide and 30 high gets a radius of 4.
        circle_path(cr, x + w / 2, TOP + h / 2 - 1, std::fmin(w, h) / 6);
        set_color(cr, hex(0xF0C8A0));
        cairo_fill(cr);
        return;
    }
    cairo_save(cr);
    cairo_rectangle(cr, x + 3, TOP + 3, w - 6, h - 6);
    // Both hills are ellipses centred on the frame's bottom edge, so without the clip their lower
    // halves and sides would paint over the frame. With w = 30 the first one runs from x - 3 to x
    // + 24. The restore at the end lifts the clip again for whatever is drawn next.
    cairo_clip(cr);
    ellipse_path(cr, x + w * 0.35, TOP + h, w * 0.45, h * 0.45);
    set_color(cr, subject);
    cairo_fill(cr);
    ellipse_path(cr, x + w * 0.8, TOP + h, w * 0.35, h * 0.3);
    set_color(cr, darker(subject, 0.2));
    cairo_fill(cr);
    circle_path(cr, x + w * 0.75, TOP + 8, 2.5);
    set_color(cr, hex(0xFFE070));
    cairo_fill(cr);
    cairo_restore(cr);
}

void wall_clock(cairo_t* cr, double cx) {
    circle_path(cr, cx, TOP + 10, 10);
    fill_outlined(cr, hex(0x8A5A34), 1);
    circle_path(cr, cx, TOP + 10, 7.5);
    fill_outlined(cr, hex(0xF8F4E8), 0.8);
    // One bent line makes both hands: five rows straight up for the long one, then from the centre
    // to the right and slightly down for the short one, so the clock reads about four.
    cairo_move_to(cr, cx, TOP + 5);
    cairo_line_to(cr, cx, TOP + 10);
    cairo_line_to(cr, cx + 4, TOP + 12);
    set_color(cr, OUTLINE);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// A plank on two brackets; what stands on it is drawn by the caller above SHELF_Y.
void shelf(cairo_t* cr, double x, double w) {
    // Each bracket is 3 wide, so offsets of 6 from the left and 9 from the right leave both 6 in
    // from the plank's ends. Their tops touch the plank's underside, and the plank is painted
    // afterwards so that its outline covers the joint.
    for (double bx : {x + 6, x + w - 9}) {
        cairo_move_to(cr, bx, SHELF_Y + 3);
        cairo_line_to(cr, bx + 3, SHELF_Y + 3);
        cairo_line_to(cr, bx + 3, SHELF_Y + 9);
        cairo_close_path(cr);
        fill_outlined(cr, hex(0x5A3A20), 0.8);
    }
    cairo_rectangle(cr, x, SHELF_Y, w, 3);
    fill_outlined(cr, hex(0x8A5A34), 1);
}

void books(cairo_t* cr, double x, double w, uint32_t seed) {
    shelf(cr, x, w);
    Scatter s(seed);
    static const uint32_t SPINES[] = {0xB03838, 0x3858A8, 0x3C8A4C, 0xC8A040, 0x7A4A9A};
    // A book is at most 6 wide and has to start before x + w - 7, so the last one ends before x +
    // w - 1 and stays on the plank.
    for (double bx = x + 3; bx + 5 < x + w - 2;) {
        // Gives widths of 4 to 6 and heights of 11 to 16. Each book takes three numbers in the
        // order width, height, colour.
        const double bw = 4 + std::floor(s.next() * 3), bh = 11 + std::floor(s.next() * 6);
        cairo_rectangle(cr, bx, SHELF_Y - bh, bw, bh);
        // The index relies on next() staying below 1: 0.99 gives spine 4, the last, while 1.0
        // would read past the table.
        fill_outlined(cr, hex(SPINES[static_cast<int>(s.next() * 5)]), 0.7);
        bx += bw + 1;
    }
}

// Round-bottomed flasks and tall tubes of coloured liquid standing on a shelf.
void flasks(cairo_t* cr, double x, double w, uint32_t seed) {
    shelf(cr, x, w);
    Scatter s(seed);
    static const uint32_t LIQUIDS[] = {0x60E070, 0x40B0F0, 0xF06090, 0xF0C030};
    // Centres are 14 apart and the widest vessel reaches 5 either side, so neighbours never touch.
    // A shelf of w = 40 gets two, at x + 8 and x + 22.
    for (double fx = x + 8; fx + 6 < x + w; fx += 14) {
        const Rgb liquid = hex(LIQUIDS[static_cast<int>(s.next() * 4)]);
        if (s.next() < 0.5) {
            // Neck and bulb go into one path and overlap by a row, so they are filled and outlined
            // together as a single piece of glass.
            cairo_rectangle(cr, fx - 1.5, SHELF_Y - 15, 3, 6);
            circle_path(cr, fx, SHELF_Y - 5, 5);
            fill_outlined(cr, hex(0xE8F4F8), 0.8);
            // Only the liquid's path is built here and in the other branch; the fill after the if
            // paints it in both cases. This counts on fill_outlined having used up the glass path,
            // or the whole vessel would take the liquid's colour.
            circle_path(cr, fx, SHELF_Y - 4, 3.5);
        } else {
            rounded_rect(cr, fx - 2.5, SHELF_Y - 16, 5, 16, 2);
            fill_outlined(cr, hex(0xE8F4F8), 0.8);
            cairo_rectangle(cr, fx - 1.5, SHELF_Y - 9, 3, 8);
        }
        set_color(cr, liquid);
        cairo_fill(cr);
    }
}

// Jars and boxes of stores, labelled.
void stores(cairo_t* cr, double x, double w, uint32_t seed) {
    shelf(cr, x, w);
    Scatter s(seed);
    for (double jx = x + 4; jx + 12 < x + w;) {
        const double jw = 10 + std::floor(s.next() * 8), jh = 10 + std::floor(s.next() * 7);
        const bool box = s.next() < 0.5;
        rounded_rect(cr, jx, SHELF_Y - jh, jw, jh, box ? 0.5 : 3);
        fill_outlined(cr, box ? hex(0xC89858) : hex(0xB8D0D8), 0.8);
        // The label is 4 rows high and centred on half the height, so for a jar of 10 it covers 7
        // to 3 rows above the shelf.
        cairo_rectangle(cr, jx + 2, SHELF_Y - jh / 2 - 2, jw - 4, 4);
        set_color(cr, hex(0xF4F0E0));
        cairo_fill(cr);
        jx += jw + 3;
    }
}

void blackboard(cairo_t* cr, double x, double w) {
    rounded_rect(cr, x, TOP, w, 20, 1);
    fill_outlined(cr, hex(0x8A5A34), 1);
    cairo_rectangle(cr, x + 3, TOP + 3, w - 6, 14);
    set_color(cr, hex(0x24483A));
    cairo_fill(cr);
    // Chalk sums: short strokes in two rows.
    Scatter s(static_cast<uint32_t>(x));
    // The seed is the whole part of x, so a board keeps its sums as long as its column stays the
    // same. Strokes are 3 wide and start 4 to 9 apart, leaving gaps of 1 to 6, and each ends one
    // row up, level or one row down. All go into one path that is stroked once at the end.
    for (double row : {TOP + 7, TOP + 13})
        for (double cx = x + 6; cx + 6 < x + w - 4; cx += 4 + std::floor(s.next() * 6)) {
            cairo_move_to(cr, cx, row);
            cairo_line_to(cr, cx + 3, row - 1 + std::floor(s.next() * 3));
        }
    set_color(cr, hex(0xE8ECE4));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A cork board with notes pinned to it.
void notice_board(cairo_t* cr, double x, double w) {
    rounded_rect(cr, x, TOP, w, 19, 1);
    fill_outlined(cr, hex(0xC89060), 1);
    static const uint32_t NOTES[] = {0xF8F4E0, 0xF8E070, 0xA8D8F0, 0xF0B0C0};
    int i = 0;
    // Notes are 9 wide with gaps of 3, and odd ones hang two rows lower; the pin uses the same
    // shift, so it stays one row below its note's top edge. With w = 40 three fit, at x + 4, x +
    // 16 and x + 28.
    for (double nx = x + 4; nx + 9 < x + w - 2; nx += 12, ++i) {
        cairo_rectangle(cr, nx, TOP + 3 + (i % 2) * 2, 9, 10);
        fill_outlined(cr, hex(NOTES[i % 4]), 0.6);
        circle_path(cr, nx + 4.5, TOP + 4 + (i % 2) * 2, 1.2);
        set_color(cr, hex(0xD02020));
        cairo_fill(cr);
    }
}

// A pennant hanging from a short pole, with a round badge.
void banner(cairo_t* cr, double x, Rgb cloth, Rgb badge) {
    cairo_rectangle(cr, x - 2, TOP - 1, 22, 2);
    set_color(cr, hex(0xC8A040));
    cairo_fill(cr);
    cairo_move_to(cr, x, TOP + 1);
    cairo_line_to(cr, x + 18, TOP + 1);
    cairo_line_to(cr, x + 18, TOP + 20);
    // The middle of the lower edge is five rows above the corners, which cuts the swallowtail.
    cairo_line_to(cr, x + 9, TOP + 15);
    cairo_line_to(cr, x, TOP + 20);
    cairo_close_path(cr);
    fill_outlined(cr, cloth, 1);
    circle_path(cr, x + 9, TOP + 8, 4);
    fill_outlined(cr, badge, 0.8);
}

// A poster: a coloured sheet with a big shape and lines of print under it.
void poster(cairo_t* cr, double x, double w, Rgb sheet, Rgb shape) {
    cairo_rectangle(cr, x, TOP, w, 20);
    fill_outlined(cr, sheet, 1);
    // The radius stops growing at 5, reached at w = 16. Below that it shrinks to stay inside the
    // sheet, so w has to be more than 6 for the circle and the lines of print to have any size.
    circle_path(cr, x + w / 2, TOP + 7, std::fmin(w / 2 - 3, 5));
    set_color(cr, shape);
    cairo_fill(cr);
    for (double ly : {TOP + 14, TOP + 17}) {
        cairo_rectangle(cr, x + 3, ly, w - 6, 1.5);
        set_color(cr, darker(sheet, 0.5));
        cairo_fill(cr);
    }
}

// A yellow warning triangle with its mark.
void warning(cairo_t* cr, double cx) {
    cairo_move_to(cr, cx, TOP);
    cairo_line_to(cr, cx + 11, TOP + 19);
    cairo_line_to(cr, cx - 11, TOP + 19);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xF0C020), 1.2);
    // Bar and dot share one fill. At the bar's top row the triangle is already about 7 wide, so
    // the 2-wide bar stays well inside it.
    cairo_rectangle(cr, cx - 1, TOP + 6, 2, 7);
    cairo_rectangle(cr, cx - 1, TOP + 15, 2, 2);
    set_color(cr, OUTLINE);
    cairo_fill(cr);
}

// A lamp on a bracket, with its glow on the wall.
void sconce(cairo_t* cr, double cx) {
    // Both stops have the same colour and only the alpha falls, from 0.5 to 0 at radius 14, so the
    // glow ends without a visible rim. It is painted first to lie behind the lamp.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, TOP + 6, 0, cx, TOP + 6, 14);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
    cairo_arc(cr, cx, TOP + 6, 14, 0, 2 * M_PI);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    // cairo_set_source takes its own reference, so the one from the create call must be dropped
    // here or the pattern leaks.
    cairo_pattern_destroy(glow);
    cairo_rectangle(cr, cx - 1.5, TOP + 8, 3, 10);
    fill_outlined(cr, hex(0xC8A040), 0.8);
    cairo_move_to(cr, cx - 5, TOP + 9);
    cairo_line_to(cr, cx + 5, TOP + 9);
    cairo_line_to(cr, cx + 3, TOP + 1);
    cairo_line_to(cr, cx - 3, TOP + 1);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xFFF0B0), 0.8);
}

// A pipe along the wall from x0 to x1 at row y, with collars.
void pipe(cairo_t* cr, double x0, double x1, double y, Rgb metal) {
    cairo_rectangle(cr, x0, y - 3, x1 - x0, 6);
    fill_gradient_outlined(cr, y - 3, lighter(metal, 0.3), y + 3, darker(metal, 0.3), 0.8);
    // Collars are 4 wide, and the limit keeps more than 2 columns of pipe beyond the last. A pipe
    // from 0 to 100 gets them at 12, 52 and 92.
    for (double cx = x0 + 12; cx < x1 - 6; cx += 40) {
        cairo_rectangle(cr, cx, y - 4, 4, 8);
        fill_outlined(cr, darker(metal, 0.2), 0.8);
    }
}

void gauge(cairo_t* cr, double cx, double cy) {
    circle_path(cr, cx, cy, 7);
    fill_outlined(cr, hex(0xC8A040), 1);
    circle_path(cr, cx, cy, 5);
    fill_outlined(cr, hex(0xF8F4E8), 0.6);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + 3, cy - 3);
    set_color(cr, hex(0xD02020));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void valve(cairo_t* cr, double cx, double cy) {
    circle_path(cr, cx, cy, 6);
    set_color(cr, hex(0xC03030));
    cairo_set_line_width(cr, 2.5);
    // Keeping the path lets the thin dark line run along the middle of the same red ring; a plain
    // stroke would have cleared the circle.
    cairo_stroke_preserve(cr);
    set_color(cr, OUTLINE);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 6, cy);
    cairo_line_to(cr, cx + 6, cy);
    cairo_move_to(cr, cx, cy - 6);
    cairo_line_to(cr, cx, cy + 6);
    set_color(cr, hex(0xC03030));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A pegboard with spanners and hammers hung on it.
void tool_board(cairo_t* cr, double x, double w) {
    cairo_rectangle(cr, x, TOP, w, 20);
    fill_outlined(cr, hex(0xD8B880), 1);
    // Gives three rows of holes, at TOP + 4, 9 and 14. They come before the tools so that the
    // tools cover them.
    for (double py = TOP + 4; py < TOP + 18; py += 5)
        for (double px = x + 4; px < x + w - 2; px += 5) {
            circle_path(cr, px, py, 0.6);
            set_color(cr, hex(0x8A6A40));
            cairo_fill(cr);
        }
    for (double tx = x + 8; tx + 12 < x + w; tx += 26) {
        // limb takes three joints; repeating the end point as the middle one makes a straight bar.
        limb(cr, tx, TOP + 4, tx, TOP + 16, tx, TOP + 16, 2.5, hex(0xA0A8B0), 0.6);  // a spanner
        circle_path(cr, tx, TOP + 4, 2.5);
        fill_outlined(cr, hex(0xA0A8B0), 0.6);
        limb(cr, tx + 10, TOP + 6, tx + 10, TOP + 17, tx + 10, TOP + 17, 2, hex(0x8A5A34), 0.6);  // a hammer
        cairo_rectangle(cr, tx + 6, TOP + 3, 8, 4);
        fill_outlined(cr, hex(0x606870), 0.6);
    }
}

// A blueprint of a robot.
void blueprint(cairo_t* cr, double x, double w) {
    cairo_rectangle(cr, x, TOP, w, 20);
    fill_outlined(cr, hex(0x2A5AA0), 1);
    // Head, body and base line are collected in one path and stroked without a fill, so the sheet
    // shows through them.
    cairo_rectangle(cr, x + w / 2 - 5, TOP + 4, 10, 8);
    cairo_rectangle(cr, x + w / 2 - 7, TOP + 12, 14, 5);
    cairo_move_to(cr, x + 4, TOP + 17);
    cairo_line_to(cr, x + w - 4, TOP + 17);
    set_color(cr, hex(0xD8E8F8));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// Little flags on a string from x0 to x1.
void bunting(cairo_t* cr, double x0, double x1) {
    static const uint32_t FLAGS[] = {0xF06090, 0xF0C030, 0x60C0F0, 0x80D060};
    cairo_move_to(cr, x0, TOP);
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, TOP + 6, x0 + 2 * (x1 - x0) / 3, TOP + 6, x1, TOP);
    set_color(cr, OUTLINE);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    int i = 0;
    for (double fx = x0 + 4; fx + 8 < x1; fx += 11, ++i) {
        // Follows the string exactly. The curve's control points lie at thirds of the span, so t
        // is simply the share of the way across, and its drop works out as 18 * t * (1 - t), the
        // same as 6 * 4 * 0.75 here. Halfway along that is 4.5 rows. The divisor cannot be zero,
        // since the loop only runs for spans over 12.
        const double t = (fx + 4 - x0) / (x1 - x0), sag = 6 * 4 * t * (1 - t) * 0.75;
        cairo_move_to(cr, fx, TOP + sag);
        cairo_line_to(cr, fx + 8, TOP + sag);
        cairo_line_to(cr, fx + 4, TOP + sag + 9);
        cairo_close_path(cr);
        fill_outlined(cr, hex(FLAGS[i % 4]), 0.6);
    }
}

// An arrow sign pointing the way, for the crossing.
void way_sign(cairo_t* cr, double x, bool right, Rgb board) {
    // The head is 8 long in both directions: pointing right, back is x + 32 and tip x + 40;
    // pointing left, x + 8 and x. The white bar, x + 10 to x + 30, fits either way and needs no
    // mirroring.
    const double tip = right ? x + 40 : x, tail = right ? x : x + 40, back = right ? x + 32 : x + 8;
    cairo_move_to(cr, tail, TOP + 4);
    cairo_line_to(cr, back, TOP + 4);
    cairo_line_to(cr, tip, TOP + 11);
    cairo_line_to(cr, back, TOP + 18);
    cairo_line_to(cr, tail, TOP + 18);
    cairo_close_path(cr);
    fill_outlined(cr, board, 1);
    cairo_rectangle(cr, x + 10, TOP + 10, 20, 2);
    set_color(cr, WHITE);
    cairo_fill(cr);
}

// A heraldic shield over two crossed swords.
void shield(cairo_t* cr, double cx, Rgb field, Rgb charge) {
    for (double side : {-1.0, 1.0}) {
        // side mirrors the sword about cx. The blades cross near TOP + 9, behind the shield, which
        // is why they are drawn before it.
        limb(cr, cx - side * 10, TOP + 20, cx + side * 8, TOP + 1, cx + side * 8, TOP + 1, 1.8, hex(0xD8DCE0), 0.6);
        cairo_rectangle(cr, cx - side * 8 - 3, TOP + 15, 6, 2);  // the cross guard
        fill_outlined(cr, hex(0xC8A040), 0.5);
    }
    cairo_move_to(cr, cx - 8, TOP + 2);
    cairo_line_to(cr, cx + 8, TOP + 2);
    cairo_curve_to(cr, cx + 8, TOP + 12, cx + 4, TOP + 17, cx, TOP + 20);
    cairo_curve_to(cr, cx - 4, TOP + 17, cx - 8, TOP + 12, cx - 8, TOP + 2);
    cairo_close_path(cr);
    fill_outlined(cr, field, 1);
    // The two bars overlap in one path; under cairo's default winding rule the overlap stays
    // filled.
    cairo_rectangle(cr, cx - 1.5, TOP + 4, 3, 12);
    cairo_rectangle(cr, cx - 6, TOP + 7, 12, 3);
    set_color(cr, charge);
    cairo_fill(cr);
}

// A steel panel of a robot's controls: a screen with a trace on it and rows of lamps.
void control_panel(cairo_t* cr, double x, double w, uint32_t seed) {
    rounded_rect(cr, x, TOP, w, 21, 1.5);
    fill_outlined(cr, hex(0x3A4250), 1);
    cairo_rectangle(cr, x + 3, TOP + 3, 16, 11);
    fill_outlined(cr, hex(0x0A2A20), 0.6);
    cairo_move_to(cr, x + 4, TOP + 9);
    for (double tx = x + 5; tx < x + 18; tx += 2) cairo_line_to(cr, tx, TOP + 9 + ((int(tx) % 4) ? -3 : 3));
    set_color(cr, hex(0x40F090));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    Scatter s(seed);
    static const uint32_t LAMPS[] = {0xFF3030, 0x60F060, 0xF0C020, 0x40C0FF};
    // Lamps start at x + 24, clear of the screen that ends at x + 19. Colours are drawn row by
    // row, so a wider panel also changes the colours in the lower rows. With w = 50 each row has
    // five.
    for (double ly : {TOP + 5, TOP + 11, TOP + 17})
        for (double lx = x + 24; lx < x + w - 3; lx += 5) {
            circle_path(cr, lx, ly, 1.5);
            set_color(cr, hex(LAMPS[static_cast<int>(s.next() * 4)]));
            cairo_fill(cr);
        }
    cairo_rectangle(cr, x + 4, TOP + 16, 14, 3);  // a slot of switches
    set_color(cr, hex(0x22262E));
    cairo_fill(cr);
}

}  // namespace wall_things
