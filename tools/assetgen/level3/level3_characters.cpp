/*
 * Paints Level 3's people, robots, cookie and box with cairo, one pose per call, in sprite-pixel
 * coordinates. Each figure is built back to front, so the order of the calls decides what covers
 * what. The walker and the thrower share the leg, torso, arm and head helpers, and the side view
 * is drawn facing right and mirrored for left. Nothing is remembered between calls: the pose comes
 * entirely from the facing and the step, phase, turn or spin passed in. The drawing does change
 * the context's colour, line width and current path as it goes.
 */
#include "level3/level3_characters.h"

#include <cmath>

#include "kit/draw_kit.h"
#include "kit/rider_palette.h"

namespace {

using namespace rider_palette;

constexpr double OL = 1.1;  // outline width in sprite pixels

const Rgb COOKIE = hex(0xD8A050);
const Rgb CHIP = hex(0x4A2A10);

// A plain dot with no outline of its own; cookie_at uses it for chips as well.
void eye(cairo_t* cr, double x, double y, double r) {
    circle_path(cr, x, y, r);
    set_color(cr, OUTLINE);
    cairo_fill(cr);
}

// The head with its cap, seen from the front, the back or the right.
void head(cairo_t* cr, Facing facing) {
    const double cx = 12.5, cy = 12;
    circle_path(cr, cx, cy, 7);
    // From behind, the whole disc is hair, which is why the up case below has nothing left to draw
    // once the cap is on.
    fill_outlined(cr, facing == Facing::up ? HAIR : SKIN, OL);
    // Cap: a dome over the top half and a peak toward the facing.
    cairo_new_sub_path(cr);
    // Cairo's y axis points down, so the arc from pi to 2 pi runs over the top of the head, and
    // closing the path gives the dome its flat lower edge.
    cairo_arc(cr, cx, cy - 0.5, 7.2, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    fill_outlined(cr, CAP, OL);
    switch (facing) {
        case Facing::down:
            ellipse_path(cr, cx, cy - 0.5, 7.5, 1.8);
            fill_outlined(cr, darker(CAP, 0.2), OL);
            eye(cr, cx - 2.6, cy + 2.2, 0.9);
            eye(cr, cx + 2.6, cy + 2.2, 0.9);
            // With y pointing down this arc passes below its centre, so its ends turn up into a
            // smile.
            cairo_arc(cr, cx, cy + 3.8, 1.8, 0.2, M_PI - 0.2);
            set_color(cr, OUTLINE);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
            break;
        case Facing::up: break;
        case Facing::right:
        // Left shares the right-facing picture, with the peak toward higher x; the callers get a
        // left-facing figure by mirroring the whole body, not by drawing it here.
        case Facing::left:
            rounded_rect(cr, cx + 2, cy - 2.2, 8, 2.4, 1);
            fill_outlined(cr, darker(CAP, 0.2), OL);
            eye(cr, cx + 4, cy + 2, 0.9);
            break;
    }
}

// Legs from the hips at row 40 to the feet at row 61; step strides them apart.
void legs(cairo_t* cr, Facing facing, int step) {
    if (facing == Facing::down || facing == Facing::up) {
        // From the front or back a stride is shown by raising one foot. Step 1 gives lift_r = 2.5,
        // so the leg at column 16 ends at row 56.5 instead of 59 and its shoe rises with it; step
        // 0 leaves both feet down.
        const double lift_l = step < 0 ? 2.5 : 0, lift_r = step > 0 ? 2.5 : 0;
        limb(cr, 9.5, 40, 9.3, 50, 9, 59 - lift_l, 4.2, PANTS, OL);
        limb(cr, 15.5, 40, 15.7, 50, 16, 59 - lift_r, 4.2, PANTS, OL);
        for (auto [fx, lift] : {std::pair{9.0, lift_l}, std::pair{16.0, lift_r}}) {
            ellipse_path(cr, fx, 60.5 - lift, 3, 2);
            fill_outlined(cr, SHOE, OL);
        }
        return;
    }
    // From the side the feet move apart in opposite directions: step 1 gives s = 4.5, with the
    // ankles at 7.5 and 17.5. The darker leg is drawn first and so reads as the far one. The shoes
    // sit one column ahead of the ankles, toward the toes.
    const double s = step * 4.5;
    limb(cr, 12, 40, 12 - s * 0.5, 50, 12 - s, 59, 4.2, darker(PANTS, 0.2), OL);
    limb(cr, 13, 40, 13 + s * 0.5, 50, 13 + s, 59, 4.2, PANTS, OL);
    ellipse_path(cr, 13 - s, 60.5, 3.2, 2);
    fill_outlined(cr, SHOE, OL);
    ellipse_path(cr, 14 + s, 60.5, 3.2, 2);
    fill_outlined(cr, SHOE, OL);
}

void torso(cairo_t* cr, Facing facing) {
    const bool side = facing == Facing::right || facing == Facing::left;
    // The body spans rows 19 to 42 and must come after the legs, whose tops at row 40 it hides.
    rounded_rect(cr, side ? 7.5 : 5.5, 19, side ? 10 : 14, 23, 3.5);
    fill_outlined(cr, HOODIE, OL);
    if (facing == Facing::up) {
        rounded_rect(cr, 6.5, 21, 12, 14, 2);  // the food bag on his back
        fill_outlined(cr, BAG, OL);
        cairo_rectangle(cr, 7, 26, 11, 2);
        set_color(cr, CAP);
        cairo_fill(cr);
    } else if (facing == Facing::down) {
        cairo_move_to(cr, 12.5, 21);
        cairo_line_to(cr, 12.5, 40);
        set_color(cr, darker(HOODIE, 0.35));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    } else {
        // Facing right, his back is at column 7.5, so the bag sticks out behind him and overlaps
        // the body by one column.
        rounded_rect(cr, 3.5, 21, 5, 12, 1.5);  // bag strap side
        fill_outlined(cr, BAG, OL);
    }
}

void hand(cairo_t* cr, double x, double y) {
    circle_path(cr, x, y, 1.8);
    fill_outlined(cr, SKIN, OL * 0.8);
}

void arms(cairo_t* cr, Facing facing, int step) {
    if (facing == Facing::down || facing == Facing::up) {
        // The two arms swing opposite ways: step 1 puts the hands at rows 38 and 35.
        const double s = step * 1.5;
        limb(cr, 6, 22, 4.5, 29 + s, 4.5, 35 + s, 3.2, HOODIE, OL);
        limb(cr, 19, 22, 20.5, 29 - s, 20.5, 35 - s, 3.2, HOODIE, OL);
        hand(cr, 4.5, 36.5 + s);
        hand(cr, 20.5, 36.5 - s);
        return;
    }
    // In profile one arm is enough; a positive step swings it forward, toward higher x.
    const double s = step * 4;
    limb(cr, 12.5, 22, 12.5 + s * 0.5, 29, 12.5 + s, 35, 3.2, HOODIE, OL);
    hand(cr, 12.5 + s, 36.5);
}

void cookie_at(cairo_t* cr, double x, double y) {
    circle_path(cr, x, y, 2.6);
    fill_outlined(cr, COOKIE, 0.8);
    eye(cr, x - 0.8, y - 0.5, 0.5);
    eye(cr, x + 0.9, y + 0.6, 0.5);
}

void walker_right(cairo_t* cr, int step) {
    legs(cr, Facing::right, step);
    torso(cr, Facing::right);
    // The step is negated so that the arm swings against the near leg: at step 1 the near ankle is
    // at column 17.5 and the hand back at 8.5.
    arms(cr, Facing::right, -step);
    head(cr, Facing::right);
}

// Throwing to the right: the arm goes back, up over the shoulder, then out front.
void thrower_right(cairo_t* cr, int phase) {
    // The near leg starts behind and comes forward for phases 1 and 2, putting his weight into the
    // throw.
    legs(cr, Facing::right, phase == 0 ? -1 : 1);
    torso(cr, Facing::right);
    static const double HAND[3][2] = {{4, 16}, {17, 14}, {23, 26}};
    // The phase indexes the table directly, so it has to be 0, 1 or 2.
    const double hx = HAND[phase][0], hy = HAND[phase][1];
    // The elbow is the midpoint of shoulder and hand, pushed up 3 rows while the arm passes over
    // the shoulder and down 1 otherwise. In phase 1 that is column 14.75, row 18 - 3 = 15.
    limb(cr, 12.5, 22, (12.5 + hx) / 2, (22 + hy) / 2 + (phase == 1 ? -3 : 1), hx, hy, 3.2, HOODIE, OL);
    hand(cr, hx, hy);
    // The last phase shows an empty hand: the cookie has been let go.
    if (phase < 2) cookie_at(cr, hx + 0.5, hy - 2);
    head(cr, Facing::right);
}

// The wizard's robe and hat; his beard shows from the front and the side.
void wizard_body(cairo_t* cr, Facing facing, int step) {
    const Rgb robe = hex(0x4A4AC0), trim = hex(0xF0D050);
    // Here steps count 0, 1, 2 with the upright pose in the middle, unlike the walker's -1, 0, 1.
    // The sway of -1.2, 0 or 1.2 moves the robe's hem and, by half as much, the foot of the staff,
    // while the shoulders and head stay still.
    const double sway = (step - 1) * 1.2;
    // Staff on the far side.
    cairo_move_to(cr, 32, 14);
    cairo_line_to(cr, 32 + sway * 0.5, 55);
    set_color(cr, OUTLINE);
    cairo_set_line_width(cr, 3.4);
    cairo_stroke(cr);
    // cairo_stroke clears the path, so the staff is laid out again. Brown 2 wide over dark 3.4
    // wide leaves an edge of 0.7 on either side.
    cairo_move_to(cr, 32, 14);
    cairo_line_to(cr, 32 + sway * 0.5, 55);
    set_color(cr, hex(0x8A5A30));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    circle_path(cr, 32, 12, 3);
    fill_outlined(cr, hex(0x80E0FF), 1);
    // Robe.
    cairo_move_to(cr, 13, 22);
    cairo_line_to(cr, 25, 22);
    cairo_line_to(cr, 30 + sway, 55);
    cairo_line_to(cr, 8 + sway, 55);
    cairo_close_path(cr);
    fill_outlined(cr, robe, OL);
    cairo_move_to(cr, 8.5 + sway, 52);
    cairo_line_to(cr, 29.5 + sway, 52);
    set_color(cr, trim);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Arm holding the staff.
    limb(cr, 22, 25, 27, 30, 31, 29, 3.6, robe, OL);
    // Drawn after the staff, so the hand closes over it.
    hand(cr, 31, 29);
    // Face, beard, hat.
    circle_path(cr, 19, 17, 6);
    fill_outlined(cr, facing == Facing::up ? hex(0xE8E8F0) : SKIN, OL);
    if (facing != Facing::up) {
        cairo_move_to(cr, 14, 18);
        cairo_curve_to(cr, 15, 30, 23, 30, 24, 18);
        cairo_close_path(cr);
        fill_outlined(cr, hex(0xF4F4F8), OL);
        // In profile the one eye is at column 21, ahead of the head's centre at 19; from the front
        // there are two, at 17 and 21.
        eye(cr, facing == Facing::down ? 17 : 21, 16, 0.9);
        if (facing == Facing::down) eye(cr, 21, 16, 0.9);
    }
    cairo_move_to(cr, 10, 13);
    cairo_line_to(cr, 28, 13);
    // Facing right, the tip moves from column 20 back to 16, so the hat trails behind him.
    cairo_line_to(cr, 20 + (facing == Facing::right ? -4 : facing == Facing::left ? 4 : 0), 0.8);
    cairo_close_path(cr);
    fill_outlined(cr, robe, OL);
    ellipse_path(cr, 19, 13, 10, 2.2);
    fill_outlined(cr, darker(robe, 0.2), OL);
    for (auto [sx, sy] : {std::pair{17.0, 8.0}, std::pair{21.0, 5.0}}) {
        circle_path(cr, sx, sy, 0.9);
        set_color(cr, trim);
        cairo_fill(cr);
    }
}

void wizard_right(cairo_t* cr, int step) { wizard_body(cr, Facing::right, step); }

}  // namespace

void draw_level3_walker(cairo_t* cr, Facing facing, int step) {
    switch (facing) {
        case Facing::down:
        case Facing::up:
            legs(cr, facing, step);
            // From behind, the arms go under the torso and the bag; from the front they go over
            // the torso. The head comes last in both views.
            if (facing == Facing::up) arms(cr, facing, step);
            torso(cr, facing);
            if (facing == Facing::down) arms(cr, facing, step);
            head(cr, facing);
            break;
        case Facing::right: walker_right(cr, step); break;
        // The body's centre line is column 12.5, half of 25, so the mirrored figure keeps its
        // place in the cell.
        case Facing::left: mirrored(cr, 25, [&] { walker_right(cr, step); }); break;
    }
}

void draw_thrower(cairo_t* cr, Facing facing, int phase) {
    switch (facing) {
        case Facing::down:
        case Facing::up: {
            // The throwing arm (his right) goes up over the head and comes down toward the facing.
            static const double HAND_Y[3] = {8, 14, 30};
            legs(cr, facing, 0);
            torso(cr, facing);
            limb(cr, 6, 22, 4.5, 29, 4.5, 35, 3.2, HOODIE, OL);
            hand(cr, 4.5, 36.5);
            head(cr, facing);
            // Facing down, the hand falls through rows 8, 14 and 30. From behind the table is read
            // backwards and raised 6 rows, giving 24, 8 and 2, so the hand goes up and away from
            // the viewer.
            const double hy = facing == Facing::down ? HAND_Y[phase] : HAND_Y[2 - phase] - 6;
            // Painted after the head so that the raised arm passes in front of it; the elbow's row
            // is halfway between the shoulder and the hand.
            limb(cr, 19, 22, 21.5, (22 + hy) / 2, 21, hy, 3.2, HOODIE, OL);
            hand(cr, 21, hy);
            if (phase < 2) cookie_at(cr, 21, hy - 2.5);
            break;
        }
        case Facing::right: thrower_right(cr, phase); break;
        case Facing::left: mirrored(cr, 25, [&] { thrower_right(cr, phase); }); break;
    }
}

void draw_wizard(cairo_t* cr, Facing facing, int step) {
    if (facing == Facing::left)
        mirrored(cr, 38, [&] { wizard_right(cr, step); });
    else
        wizard_body(cr, facing, step);
}

void draw_janitor(cairo_t* cr) {
    const Rgb overalls = hex(0x5A7A50), shirt = hex(0xD8D0B0);
    // Mop, leaning against him.
    cairo_move_to(cr, 26, 6);
    cairo_line_to(cr, 22, 52);
    set_color(cr, OUTLINE);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, 26, 6);
    cairo_line_to(cr, 22, 52);
    set_color(cr, hex(0xC09060));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Six strands fan out from one point to columns 17 to 28 at row 58, gathered into a single
    // path and stroked once.
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, 22, 51);
        cairo_line_to(cr, 17 + i * 2.2, 58);
    }
    set_color(cr, hex(0xE8E4D8));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    limb(cr, 11, 40, 10.5, 49, 10, 56, 4.5, overalls, OL);
    limb(cr, 17, 40, 17.5, 49, 18, 56, 4.5, overalls, OL);
    ellipse_path(cr, 9.5, 57, 3.4, 2);
    fill_outlined(cr, hex(0x3A2A20), OL);
    ellipse_path(cr, 18.5, 57, 3.4, 2);
    fill_outlined(cr, hex(0x3A2A20), OL);
    rounded_rect(cr, 6, 19, 16, 24, 4);
    fill_outlined(cr, shirt, OL);
    // The bib covers the lower shirt and the tops of the trouser legs, so it has to follow both.
    rounded_rect(cr, 7, 27, 14, 16, 2);
    fill_outlined(cr, overalls, OL);
    limb(cr, 7, 22, 5, 30, 6, 37, 3.4, shirt, OL);
    limb(cr, 21, 22, 24, 24, 24.5, 20, 3.4, shirt, OL);  // hand on the mop
    // The handle slants from column 26 at row 6 to 22 at row 52, which puts it near 24.9 at row
    // 19, under this hand. Moving either one means moving the other.
    hand(cr, 24.5, 19);
    hand(cr, 6, 38);
    circle_path(cr, 14, 12, 6.5);
    fill_outlined(cr, SKIN, OL);
    rounded_rect(cr, 7.5, 4.5, 13, 4.5, 2);  // flat cap
    fill_outlined(cr, hex(0x607080), OL);
    eye(cr, 11.8, 12, 0.8);
    eye(cr, 16.2, 12, 0.8);
    cairo_move_to(cr, 10.5, 15.5);
    cairo_line_to(cr, 17.5, 15.5);  // moustache, unimpressed
    set_color(cr, hex(0x5A4030));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// A light rim around a shape, laid under it: with the dark outline on both sides once the sheet
// is cut, the figure stands apart from every floor, light or dark.
void rim(cairo_t* cr, double width) {
    // Strokes the path the caller has just laid out and leaves it empty, so the shape must be
    // built again before its own fill.
    cairo_set_line_width(cr, width);
    set_color(cr, hex(0xFFF4C8));
    cairo_stroke(cr);
}

void draw_cookie(cairo_t* cr, int turn) {
    // Too small for a rim round its outline: a dark edge and a light ring inside it fill the cell.
    circle_path(cr, 3.5, 3.5, 3.6);
    set_color(cr, OUTLINE);
    cairo_fill(cr);
    circle_path(cr, 3.5, 3.5, 2.7);
    set_color(cr, hex(0xFFF4C8));
    cairo_fill(cr);
    circle_path(cr, 3.5, 3.5, 1.9);
    set_color(cr, lighter(COOKIE, 0.15));
    cairo_fill(cr);
    // A quarter turn per step, clockwise on the screen: the larger chip's centre goes from (4.9,
    // 3.5) at turn 0 to (3.5, 4.9) at turn 1, and turn 4 looks like turn 0 again. The smaller chip
    // keeps to roughly the opposite side.
    const double a = turn * M_PI / 2;
    cairo_rectangle(cr, 3.5 + 1.4 * std::cos(a) - 0.7, 3.5 + 1.4 * std::sin(a) - 0.7, 1.4, 1.4);
    cairo_rectangle(cr, 3.5 - 1.2 * std::cos(a + 1) - 0.6, 3.5 - 1.2 * std::sin(a + 1) - 0.6, 1.2, 1.2);
    set_color(cr, CHIP);
    cairo_fill(cr);
}

void draw_box(cairo_t* cr) {
    const Rgb card = hex(0xC89858);
    // Top face, then the front face below it.
    cairo_rectangle(cr, 1, 1, 62, 40);
    fill_outlined(cr, lighter(card, 0.15), 1.4);
    cairo_rectangle(cr, 1, 41, 62, 22);
    fill_outlined(cr, darker(card, 0.2), 1.4);
    cairo_rectangle(cr, 27, 1, 10, 40);  // tape
    set_color(cr, hex(0xE8D8A8));
    cairo_fill(cr);
    // Row 21 is the middle of the top face, where the flaps meet under the tape.
    cairo_move_to(cr, 1, 21);
    cairo_line_to(cr, 63, 21);
    set_color(cr, darker(card, 0.3));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    text(cr, 32, 57, "THIS SIDE UP", 6.5, darker(card, 0.6), true, Align::center);
}

void draw_spin_robot_sized(cairo_t* cr, double spin, double dome, double squash) {
    // Hazard-orange blades around a dark steel dome, seen from above at an angle, all in a heavy
    // outline over a light rim so the robot stands out on every floor.
    auto blade = [&](int i) {
        // Lays out a blade's path without painting it. The blade is rotated first and squashed
        // afterwards, so its tip travels round an ellipse. Restoring before the caller strokes
        // keeps the line width even, since cairo's path keeps its place while the pen follows the
        // current transform.
        cairo_save(cr);
        cairo_translate(cr, 11.5, 12.5);
        cairo_scale(cr, 1, squash);
        cairo_rotate(cr, spin + i * 2 * M_PI / 3);
        rounded_rect(cr, 3, -2.6, 7.4, 5.2, 1.8);
        cairo_restore(cr);
    };
    // The rims are finished before any blade is filled; otherwise the rim of one blade would be
    // painted across its neighbour. Half of the 3.6 width lies outside the edge, and the fills
    // cover the inner half.
    for (int i = 0; i < 3; ++i) {
        blade(i);
        rim(cr, 3.6);
    }
    circle_path(cr, 11.5, 12.5, dome);
    rim(cr, 3.6);
    for (int i = 0; i < 3; ++i) {
        blade(i);
        fill_outlined(cr, hex(0xFF8A1C), 1.6);
    }
    circle_path(cr, 11.5, 12.5, dome);
    fill_gradient_outlined(cr, 12.5 - dome, hex(0x8A96AA), 12.5 + dome + 1.4, hex(0x2E3648), 1.6);
    // The eye and the antenna ignore spin: the dome keeps facing the viewer while the blades turn
    // beneath it. With three blades the picture repeats every 2 pi / 3.
    rounded_rect(cr, 8, 10.2, 7, 3, 1.3);
    fill_outlined(cr, hex(0xFF2A1A), 1.0);
    cairo_rectangle(cr, 9, 10.8, 1.6, 1);  // the eye's glint
    set_color(cr, hex(0xFFD0C0));
    cairo_fill(cr);
    // The antenna starts 1.3 below the dome's top, so its foot follows the dome's size: row 8.2
    // for a radius of 5.6, row 6.6 for 7.2.
    cairo_move_to(cr, 11.5, 12.5 - dome + 1.3);
    cairo_line_to(cr, 11.5, 3.2);
    set_color(cr, OUTLINE);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    circle_path(cr, 11.5, 3.0, 1.5);
    fill_outlined(cr, hex(0xFFE040), 1.0);
}

// The blades reach 10.4 columns sideways but, squashed by 0.8, about 8.3 rows up and down, which
// gives the tilted view.
void draw_spin_robot(cairo_t* cr, double spin) { draw_spin_robot_sized(cr, spin, 5.6, 0.8); }

void draw_girl(cairo_t* cr, int step) {
    const Rgb dress = hex(0xF06A3C);
    // Step 0 stands with the feet at columns 8 and 12, step 1 brings them together at 9.5 and
    // 10.5, and step 2 spreads them to 6.5 and 13.5.
    double s = step % 3 == 1 ? 1.5 : step % 3 == 2 ? -1.5 : 0;
    limb(cr, 8, 32, 8 + s, 37, 8 + s, 41, 2.6, SKIN, 1.0);
    limb(cr, 12, 32, 12 - s, 37, 12 - s, 41, 2.6, SKIN, 1.0);
    rounded_rect(cr, 5 + s, 40.5, 5, 3, 1.2);
    rounded_rect(cr, 10 - s, 40.5, 5, 3, 1.2);
    fill_outlined(cr, hex(0x603020), 1.0);
    cairo_move_to(cr, 6, 18);
    cairo_line_to(cr, 14, 18);
    cairo_line_to(cr, 17, 34);
    cairo_line_to(cr, 3, 34);
    cairo_close_path(cr);
    // The hem at row 34 hides the tops of the legs, which start at row 32.
    fill_outlined(cr, dress, 1.0);
    limb(cr, 6, 19, 4, 25, 3.5, 30, 2.2, SKIN, 1.0);
    limb(cr, 14, 19, 16, 25, 16.5, 30, 2.2, SKIN, 1.0);
    circle_path(cr, 10, 11, 6);
    fill_outlined(cr, SKIN, 1.0);
    cairo_move_to(cr, 4, 11);
    // The first curve goes over the crown and the second comes back lower down, leaving a cap of
    // hair with the face open below it.
    cairo_curve_to(cr, 3, 2, 17, 2, 16, 11);
    cairo_curve_to(cr, 13, 7, 8, 7, 4, 11);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0x3A2010), 1.0);
    ellipse_path(cr, 17, 8, 2, 4);  // ponytail
    fill_outlined(cr, hex(0x3A2010), 1.0);
    for (double ex : {8.0, 12.0}) {
        circle_path(cr, ex, 11.5, 0.8);
        set_color(cr, OUTLINE);
        cairo_fill(cr);
    }
}
