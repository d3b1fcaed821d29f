/*
 * Draws Level 2's figures and things with cairo, each in its own cell's coordinates: 0,0 at the
 * top left, rows growing downward. draw_level2_walker hands a pose and a step to one of three pose
 * functions, which build the player from the same leg and torso drawings; climbing and walking
 * share a head too, while standing draws its own, seen face on. Shapes are painted back to front,
 * so the order of calls decides what hides what. No state is kept between calls, but colour and
 * line width can stay changed in the caller's context.
 */
#include "level2/level2_characters.h"

#include <cmath>
#include <string>

#include "kit/draw_kit.h"
#include "kit/rider_palette.h"

namespace {

using namespace rider_palette;

// Outline width of the figures' main shapes; small details pass thinner widths of their own.
constexpr double OL = 1.3;

// From behind, hair fills the whole circle and the peak and eye are left out; the cap is the same
// in both views.
void walker_head(cairo_t* cr, double cx, bool from_back) {
    circle_path(cr, cx, 10, 7);
    fill_outlined(cr, from_back ? HAIR : SKIN, OL);
    // Cap with its peak toward the way the player faces (the right when seen from the side).
    cairo_move_to(cr, cx - 7.5, 8);
    // Control points at row 0 pull the curve up only three quarters of the way from row 8, so the
    // cap tops out at row 2, just above the head's top at row 3.
    cairo_curve_to(cr, cx - 7, 0, cx + 7, 0, cx + 7.5, 8);
    cairo_close_path(cr);
    fill_outlined(cr, CAP, OL);
    if (!from_back) {
        cairo_rectangle(cr, cx + 2, 6.5, 7, 2.5);
        fill_outlined(cr, darker(CAP, 0.2), 1);
        circle_path(cr, cx + 3.5, 11, 1.1);
        set_color(cr, OUTLINE);
        cairo_fill(cr);
    }
}

// The hoodie's body, lit from above: a lighter chest shading to a darker hem, a seam down the
// middle and, seen from the front, the pocket and the hood's strings.
void torso(cairo_t* cr, double x, double y, double w, double h, bool front) {
    rounded_rect(cr, x, y, w, h, 4);
    fill_gradient_outlined(cr, y, lighter(HOODIE, 0.18), y + h, darker(HOODIE, 0.22), OL);
    cairo_rectangle(cr, x + w - 3, y + 3, 2, h - 6);
    set_color(cr, darker(HOODIE, 0.3), 0.6);
    cairo_fill(cr);
    if (!front) return;
    rounded_rect(cr, x + 2.5, y + h - 9, w - 5, 5, 1.5);
    set_color(cr, darker(HOODIE, 0.3));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    for (double sx : {x + w / 2 - 2, x + w / 2 + 2}) {
        cairo_move_to(cr, sx, y + 1);
        cairo_line_to(cr, sx, y + 7);
    }
    set_color(cr, hex(0xF0F0E8));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

// A trouser leg through hip, knee and ankle, lit from above like the hoodie: lighter at the hip,
// darker at the ankle, a pale crease down its front and a fold behind the knee.
void trouser_leg(cairo_t* cr, double hx, double hy, double kx, double ky, double ax, double ay, Rgb denim) {
    // The limb gives the leg its outline and flat colour; the gradient stroke below follows the
    // same three points at the same width, 5, so the two widths must change together.
    limb(cr, hx, hy, kx, ky, ax, ay, 5, denim, OL);
    // Shifts the whole leg line sideways by dx: 0 for the shading, -1.1 for the crease.
    auto path = [&](double dx) {
        cairo_move_to(cr, hx + dx, hy);
        cairo_line_to(cr, kx + dx, ky);
        cairo_line_to(cr, ax + dx, ay);
    };
    // Keeps the gradient source, line widths and butt caps set below from leaking into the shapes
    // drawn after the leg.
    cairo_save(cr);
    const Rgb hip = lighter(denim, 0.15), ankle = darker(denim, 0.3);
    cairo_pattern_t* light = cairo_pattern_create_linear(0, hy, 0, ay);
    cairo_pattern_add_color_stop_rgb(light, 0, hip.r, hip.g, hip.b);
    cairo_pattern_add_color_stop_rgb(light, 1, ankle.r, ankle.g, ankle.b);
    path(0);
    cairo_set_source(cr, light);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(light);
    path(-1.1);
    set_color(cr, lighter(denim, 0.35), 0.8);
    cairo_set_line_width(cr, 0.9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
    cairo_move_to(cr, kx - 1.5, ky - 1);
    cairo_line_to(cr, kx + 1.8, ky + 0.5);
    set_color(cr, darker(denim, 0.45));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void standing(cairo_t* cr, int step) {
    const double breathe = step % 2 ? 0.6 : 0;
    trouser_leg(cr, 10, 38, 9.5, 50, 9.5, 60, PANTS);
    trouser_leg(cr, 15, 38, 15.5, 50, 15.5, 60, PANTS);
    for (double x : {9.5, 15.5}) {
        rounded_rect(cr, x - 4, 58.5, 8, 4.5, 2);
        fill_outlined(cr, SHOE, OL);
    }
    torso(cr, 6, 17 + breathe, 13, 23 - breathe, true);
    limb(cr, 6.5, 21, 4.5, 30, 5, 37, 3.6, HOODIE, OL);
    limb(cr, 18.5, 21, 20.5, 30, 20, 37, 3.6, HOODIE, OL);
    circle_path(cr, 5, 38, 2);
    circle_path(cr, 20, 38, 2);
    fill_outlined(cr, SKIN, 1);
    circle_path(cr, 12.5, 10, 7);
    fill_outlined(cr, SKIN, OL);
    cairo_move_to(cr, 5, 8);
    cairo_curve_to(cr, 5.5, 0, 19.5, 0, 20, 8);
    cairo_close_path(cr);
    fill_outlined(cr, CAP, OL);
    for (double x : {10.0, 15.0}) {
        circle_path(cr, x, 11, 1.1);
        set_color(cr, OUTLINE);
        cairo_fill(cr);
    }
}

// Seen from behind on the rungs: one hand and the other foot up, in turn.
void climbing(cairo_t* cr, int step) {
    // Steps 0 to 4 give 0, 5, 0, -5 and 0 (to within rounding). At step 1 the left foot rises 5
    // and the left hand drops 5, while the right side does the opposite.
    const double reach = std::sin(step * M_PI / 2) * 5;
    trouser_leg(cr, 10, 38, 9, 48 - reach, 9.5, 58 - reach, PANTS);
    trouser_leg(cr, 15, 38, 16, 48 + reach, 15.5, 58 + reach, PANTS);
    rounded_rect(cr, 5.5, 58 - reach, 8, 4.5, 2);
    fill_outlined(cr, SHOE, OL);
    rounded_rect(cr, 11.5, 58 + reach, 8, 4.5, 2);
    fill_outlined(cr, SHOE, OL);
    torso(cr, 6, 17, 13, 23, false);
    limb(cr, 7, 21, 4, 16 + reach, 4.5, 9 + reach, 3.6, HOODIE, OL);
    limb(cr, 18, 21, 21, 16 - reach, 20.5, 9 - reach, 3.6, HOODIE, OL);
    circle_path(cr, 4.5, 8 + reach, 2);
    circle_path(cr, 20.5, 8 - reach, 2);
    fill_outlined(cr, SKIN, 1);
    walker_head(cr, 12.5, true);
}

// Walking right; steps 0 and 2 are the two strides, 1 passes between them.
void walking(cairo_t* cr, int step) {
    // Any step other than 0 or 2 gives the passing pose, so a longer cycle has to be wrapped to
    // 0..2 by the caller.
    const double stride = step == 0 ? 6 : step == 2 ? -6 : 0;
    // The far leg comes first and darker, so the near one covers it. At step 0 the far ankle is at
    // 12 - 6 = 6 and the near one at 13 + 6 = 19.
    trouser_leg(cr, 12, 38, 12 - stride * 0.4, 50, 12 - stride, 60, darker(PANTS, 0.2));
    trouser_leg(cr, 13, 38, 13 + stride * 0.6, 50, 13 + stride, 60, PANTS);
    // Same ankle columns as the legs above. Each shoe runs from 3.5 behind the ankle to 5.5 in
    // front, which points the toes right.
    for (double x : {12 - stride, 13 + stride}) {
        rounded_rect(cr, x - 3.5, 58.5, 9, 4.5, 2);
        fill_outlined(cr, SHOE, OL);
    }
    torso(cr, 7, 17, 12, 23, true);
    limb(cr, 13, 21, 13 + stride * 0.7, 29, 13 + stride, 36, 3.6, darker(HOODIE, 0.15), OL);
    circle_path(cr, 13 + stride, 37, 2);
    fill_outlined(cr, SKIN, 1);
    walker_head(cr, 12.5, false);
}

}  // namespace

// The step is passed on unchanged and each pose reads it its own way: standing by odd or even,
// climbing in a cycle of four, walking as 0, 1 or 2.
void draw_level2_walker(cairo_t* cr, WalkerPose pose, int step) {
    switch (pose) {
        case WalkerPose::standing: standing(cr, step); break;
        case WalkerPose::climbing: climbing(cr, step); break;
        case WalkerPose::walking: walking(cr, step); break;
    }
}

void draw_barrel(cairo_t* cr) {
    const Rgb wood = hex(0xC8884A);
    cairo_move_to(cr, 16, 8);
    // The sides bulge by three quarters of the control points' 10, so the barrel is widest at
    // columns 8.5 and 74.5.
    cairo_curve_to(cr, 6, 30, 6, 53, 16, 75);
    cairo_line_to(cr, 67, 75);
    cairo_curve_to(cr, 77, 53, 77, 30, 67, 8);
    cairo_close_path(cr);
    fill_gradient_outlined(cr, 8, wood, 75, darker(wood, 0.35), 2);
    cairo_set_line_width(cr, 1.2);
    set_color(cr, darker(wood, 0.45));
    // Each stave line bows away from the middle in proportion to its distance from it: at 29 the
    // control points move by -12.5 * 0.25 = -3.125, at 41.5 not at all.
    for (double x : {29.0, 41.5, 54.0}) {
        cairo_move_to(cr, x, 9);
        cairo_curve_to(cr, x + (x - 41.5) * 0.25, 40, x + (x - 41.5) * 0.25, 44, x, 74);
    }
    cairo_stroke(cr);
    for (double y : {20.0, 62.0}) {
        cairo_rectangle(cr, 10, y - 2.5, 63, 5);
        fill_outlined(cr, hex(0x70747C), 1.2);
    }
    // The lid spans columns 16 to 67, exactly the body's top edge, and is drawn last to hide that
    // edge and the staves' upper ends.
    ellipse_path(cr, 41.5, 8, 25.5, 5);
    fill_outlined(cr, lighter(wood, 0.25), 1.5);
}

// The surface swings between rows 6 and 18 with a period of 80. The 640 columns hold eight whole
// waves, so it has the same height, row 12, at both sides.
void draw_water(cairo_t* cr) {
    cairo_move_to(cr, 0, 200);
    for (int x = 0; x <= 640; x += 4) cairo_line_to(cr, x, 12 + 6 * std::sin(x * 2 * M_PI / 80));
    cairo_line_to(cr, 640, 200);
    cairo_close_path(cr);
    // A copy of the outline is kept to clip the light to the water after the fill; it belongs to
    // this function and is freed below.
    cairo_path_t* surface = cairo_copy_path(cr);
    fill_gradient_outlined(cr, 6, hex(0x6EC0F0), 200, hex(0x2A5AA8), 2);
    // Light on the water: a pale band under the crest and glints along it, kept inside the water.
    cairo_save(cr);
    cairo_append_path(cr, surface);
    cairo_clip(cr);
    cairo_move_to(cr, 0, 18);
    for (int x = 0; x <= 640; x += 4) cairo_line_to(cr, x, 18 + 6 * std::sin(x * 2 * M_PI / 80));
    set_color(cr, hex(0xB8E6FC), 0.7);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Scatter glints(31);
    for (int i = 0; i < 24; i++) {
        const double x = glints.next() * 630, y = 26 + glints.next() * 40;
        ellipse_path(cr, x, y, 4, 1.2);
        set_color(cr, WHITE, 0.8);
        cairo_fill(cr);
    }
    // Lifts the clip, so the foam and ripples are not cut at the surface.
    cairo_restore(cr);
    cairo_path_destroy(surface);
    // Foam on the crests and a few ripples below.
    for (int x = 20; x < 640; x += 80) {
        ellipse_path(cr, x, 8, 10, 3);
        fill_outlined(cr, hex(0xF0FAFF), 1);
    }
    Scatter scatter(27);
    cairo_set_line_width(cr, 2);
    set_color(cr, hex(0x9AD8F8));
    // The ripples gather in one path for the single stroke after the loop. Each is 18 long, so a
    // start at column 620 still ends at 638, inside the cell.
    for (int i = 0; i < 40; i++) {
        const double x = scatter.next() * 620, y = 40 + scatter.next() * 150;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 6, y - 3, x + 12, y - 3, x + 18, y);
    }
    cairo_stroke(cr);
}

void draw_spanner(cairo_t* cr) {
    const Rgb steel = hex(0xA8B0BC);
    rounded_rect(cr, 8, 6, 24, 5, 2.5);
    fill_outlined(cr, steel, 1.2);
    // Open jaw at the front, ring at the back.
    cairo_move_to(cr, 30, 2);
    cairo_line_to(cr, 38, 2);
    cairo_line_to(cr, 35, 7);
    cairo_line_to(cr, 38, 14);
    cairo_line_to(cr, 30, 14);
    cairo_close_path(cr);
    fill_outlined(cr, steel, 1.2);
    circle_path(cr, 7, 8.5, 5.5);
    fill_outlined(cr, steel, 1.2);
    circle_path(cr, 7, 8.5, 2.2);
    // CLEAR wipes the ring's hole, handle end included, instead of painting it. The operator has
    // to go back to OVER, or later shapes would erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void draw_toilet_roll(cairo_t* cr) {
    rounded_rect(cr, 4, 2, 32, 13, 3);
    fill_gradient_outlined(cr, 2, hex(0xFCFCF8), 15, hex(0xD8DCE0), 1.2);
    // The roll's near end, as high as the body (rows 2 to 15), covers its right edge; the
    // cardboard core goes on top.
    ellipse_path(cr, 35, 8.5, 3.5, 6.5);
    fill_outlined(cr, hex(0xE8ECEE), 1.2);
    ellipse_path(cr, 35, 8.5, 1.5, 2.5);
    fill_outlined(cr, hex(0xB08850), 0.8);
    // A loose sheet trailing behind.
    cairo_move_to(cr, 4, 9);
    cairo_curve_to(cr, 1, 11, 2, 14, 0.5, 16);
    cairo_set_line_width(cr, 2);
    set_color(cr, hex(0xFCFCF8));
    cairo_stroke(cr);
}

void draw_message_box(cairo_t* cr, const char* line1, const char* line2) {
    // Across the middle of the room: clear of the start ledge and the toilets' ledges above and of
    // the floor below, where the player stands while most messages show.
    constexpr double TOP = 190;
    // The longer line sets the width, with 24 to spare on each side: a text 200 wide gives a box
    // of 248, starting at column 319 - 124 = 195.
    const double w = std::fmax(text_width(cr, line1, 18), text_width(cr, line2, 18)) + 48;
    // An empty second line shortens the box and is not drawn. It must be an empty string, not
    // null, since its first character is read.
    const double h = line2[0] ? 74 : 50;
    rounded_rect(cr, 319 - w / 2, TOP, w, h, 14);
    fill_outlined(cr, hex(0xFFF6DC), 3);
    text(cr, 319, TOP + 32, line1, 18, hex(0x303040), true, Align::center);
    if (line2[0]) text(cr, 319, TOP + 58, line2, 18, hex(0x303040), true, Align::center);
}

void draw_plumber(cairo_t* cr, bool arm_up, int step) {
    const Rgb overalls = hex(0x2F5FB0);
    const Rgb shirt = hex(0xF0A020);
    // Even steps bring the ankles together at columns 35 and 38, odd ones spread them to 27 and
    // 46. The shoes repeat the same sums and must follow any change.
    double swing = step % 2 ? 4 : -4;
    limb(cr, 33, 48, 33 - swing, 58, 31 - swing, 67, 7, darker(overalls, 0.25), OL);
    limb(cr, 40, 48, 40 + swing, 58, 42 + swing, 67, 7, overalls, OL);
    for (double fx : {31 - swing, 42 + swing}) {
        rounded_rect(cr, fx - 4, 65, 11, 6, 2.5);
        fill_outlined(cr, hex(0x4A3020), OL);
    }
    // Round body in overalls over a shirt.
    ellipse_path(cr, 37, 38, 15, 15);
    // The body reaches down to row 53 and so hides the tops of the legs, which start at row 48.
    fill_outlined(cr, shirt, OL);
    cairo_move_to(cr, 24, 42);
    cairo_line_to(cr, 26, 32);
    cairo_line_to(cr, 48, 32);
    cairo_line_to(cr, 50, 42);
    cairo_curve_to(cr, 50, 52, 24, 52, 24, 42);
    cairo_close_path(cr);
    fill_outlined(cr, overalls, OL);
    circle_path(cr, 29, 35, 1.5);
    circle_path(cr, 45, 35, 1.5);
    fill_outlined(cr, hex(0xFFE060), 0.8);
    // Arms: one holding a plunger, the other raised to throw.
    limb(cr, 26, 30, 18, 38, 14, 44, 5, shirt, OL);
    limb(cr, 14, 44, 12, 52, 11, 58, 2.2, hex(0xC89050), OL);
    ellipse_path(cr, 11, 60, 5, 3.2);
    fill_outlined(cr, hex(0xD03028), OL);
    // Both poses share the shoulder at 48,30 and the hand's column, 60; only the rows differ, with
    // the hand at 12 when raised and 42 when lowered.
    if (arm_up)
        limb(cr, 48, 30, 56, 22, 60, 12, 5, shirt, OL);
    else
        limb(cr, 48, 30, 56, 36, 60, 42, 5, shirt, OL);
    // Head with cap and moustache.
    circle_path(cr, 38, 16, 10);
    // Painted after the body, whose top at row 23 it overlaps down to row 26. Peak, moustache and
    // eye sit right of its centre, so he faces right.
    fill_outlined(cr, SKIN, OL);
    cairo_move_to(cr, 27, 14);
    cairo_curve_to(cr, 27, 2, 49, 2, 49, 12);
    cairo_line_to(cr, 56, 13);
    cairo_line_to(cr, 49, 15);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0x30A050), OL);
    ellipse_path(cr, 43, 21, 6, 2.5);
    fill_outlined(cr, hex(0x3A2418), 1.0);
    circle_path(cr, 44, 15, 1.3);
    set_color(cr, OUTLINE);
    cairo_fill(cr);
}

void draw_toilet(cairo_t* cr) {
    const Rgb porcelain = hex(0xF4F6FA);
    rounded_rect(cr, 38, 8, 18, 34, 3);
    fill_gradient_outlined(cr, 8, porcelain, 42, hex(0xC8D0DC), OL);
    rounded_rect(cr, 42, 4, 11, 5, 1.5);
    fill_outlined(cr, hex(0xC8D0DC), OL);
    // The foot starts at row 54, above the bowl's lowest row, 58, so the bowl drawn next covers
    // the joint.
    cairo_move_to(cr, 16, 70);
    cairo_line_to(cr, 20, 54);
    cairo_line_to(cr, 36, 54);
    cairo_line_to(cr, 40, 70);
    cairo_close_path(cr);
    fill_outlined(cr, porcelain, OL);
    cairo_move_to(cr, 4, 38);
    cairo_line_to(cr, 44, 38);
    cairo_curve_to(cr, 44, 56, 34, 58, 26, 58);
    cairo_curve_to(cr, 14, 58, 4, 52, 4, 38);
    cairo_close_path(cr);
    fill_gradient_outlined(cr, 38, porcelain, 58, hex(0xC0C8D4), OL);
    // The seat goes over the bowl's flat rim at row 38 and juts out 2 on either side.
    rounded_rect(cr, 2, 34, 44, 5, 2.5);
    fill_outlined(cr, hex(0x6EA8E0), OL);
    rounded_rect(cr, 50, 12, 5, 3, 1);
    fill_outlined(cr, hex(0xB0B8C4), 1.0);
}
