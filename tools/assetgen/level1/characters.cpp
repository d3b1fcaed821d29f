/*
 * Draws the street's figures as cairo shapes in fixed cell coordinates: the rider upright and
 * fallen, five cars, a person in a wheelchair and a pizza box. The upright rider is driven by
 * tables: draw_rider picks a view, and draw_side or draw_front looks up the joints of the pose and
 * paints board, limbs, bag and head over one another. draw_car paints one body per model and then
 * adds the lights, wheels and door line that all models share. Nothing is kept between calls, and
 * depth comes only from the order of painting, so moving a call changes what covers what.
 */
#include "level1/characters.h"

#include <cmath>

#include "kit/draw_kit.h"
#include "kit/rider_palette.h"

namespace {

using namespace rider_palette;

constexpr double OL = 1.3;  // outline width in sprite pixels

const Rgb DECK = hex(0xF08C28);
const Rgb WHEEL = hex(0xFAD250);

struct P {
    double x, y;
};

// One pose of the rider seen from the side, facing right, in cell pixels.
struct SidePose {
    // Near limbs are on the viewer's side and are painted over the torso, far ones behind it. Each
    // hip, knee and foot, or shoulder, elbow and hand, gives the three joints of one limb call.
    P hip, knee_near, foot_near, knee_far, foot_far;
    P shoulder, elbow_near, hand_near, elbow_far, hand_far;
    P head;
    double board_y;  // top of the deck
};

const SidePose SIDE_POSES[5] = {
    // standing
    {{17, 41},
     {20, 50},
     {23, 58.5},
     {14, 50},
     {10, 58.5},
     {17, 24},
     {19, 32},
     {20, 39},
     {15, 32},
     {14, 39},
     {18, 13},
     61},
    // riding, arms out
    {{16, 42},
     {21, 50},
     {24, 58.5},
     {12, 51},
     {9, 58.5},
     {18, 25},
     {23, 29},
     {28, 27},
     {12, 29},
     {7, 31},
     {20, 14},
     61},
    // riding, arms swung the other way
    {{16, 42},
     {20, 51},
     {24, 58.5},
     {12, 50},
     {9, 58.5},
     {18, 25},
     {22, 31},
     {26, 35},
     {13, 28},
     {8, 24},
     {20, 14},
     61},
    // pushing: back foot on the ground
    {{17, 41}, {21, 49}, {22, 58.5}, {12, 53}, {6, 66}, {20, 25}, {24, 31}, {27, 36}, {15, 31}, {11, 35}, {22, 14}, 61},
    // jumping: knees tucked, board lifted with the feet
    {{17, 37},
     {23, 44},
     {22, 52.5},
     {13, 45},
     {11, 52.5},
     {17, 21},
     {23, 17},
     {27, 11},
     {11, 17},
     {7, 12},
     {18, 10},
     55},
};

// deck_y is the flat top of the deck, whose ends curl up 1.5 above it. The wheels reach 6.7 below
// it, so a deck at 61 stands on row 67.7.
void board(cairo_t* cr, double deck_y, double x0, double x1) {
    // Wheels first, under the deck.
    for (double wx : {x0 + 5, x1 - 5}) {
        circle_path(cr, wx, deck_y + 4.4, 2.3);
        fill_outlined(cr, WHEEL, OL);
    }
    cairo_move_to(cr, x0, deck_y - 1.5);
    cairo_curve_to(cr, x0 + 1, deck_y + 0.5, x0 + 2, deck_y + 2.2, x0 + 4, deck_y + 2.2);
    cairo_line_to(cr, x1 - 4, deck_y + 2.2);
    cairo_curve_to(cr, x1 - 2, deck_y + 2.2, x1 - 1, deck_y + 0.5, x1, deck_y - 1.5);
    cairo_line_to(cr, x1 - 4, deck_y);
    cairo_line_to(cr, x0 + 4, deck_y);
    cairo_close_path(cr);
    fill_outlined(cr, DECK, OL);
}

// toward pushes the shoe 1.2 along the walking direction: 1 for the side view, where the toe
// points right, and 0 when seen from the front or behind.
void shoe(cairo_t* cr, P foot, double toward) {
    rounded_rect(cr, foot.x - 3 + toward * 1.2, foot.y - 1.8, 6, 3.2, 1.5);
    fill_outlined(cr, SHOE, OL);
}

void hand(cairo_t* cr, P h) {
    circle_path(cr, h.x, h.y, 1.9);
    fill_outlined(cr, SKIN, OL);
}

void side_head(cairo_t* cr, P c) {
    // Hair at the back of the neck, the face, then the cap with its brim forward.
    circle_path(cr, c.x - 2.2, c.y + 1.5, 4.2);
    fill_outlined(cr, HAIR, OL);
    circle_path(cr, c.x, c.y, 6.3);
    fill_outlined(cr, SKIN, OL);
    // The dome runs from the back of the head to the front, then the path goes on to c.x + 10 for
    // the brim before closing along the bottom. Forward is to the right here; the left view comes
    // from mirroring the whole drawing.
    cairo_move_to(cr, c.x - 6.6, c.y - 0.5);
    cairo_curve_to(cr, c.x - 6.6, c.y - 9, c.x + 6.6, c.y - 9, c.x + 6.4, c.y - 1.5);
    cairo_line_to(cr, c.x + 10, c.y - 1.2);
    cairo_line_to(cr, c.x + 10, c.y + 0.4);
    cairo_line_to(cr, c.x - 6.6, c.y + 0.2);
    cairo_close_path(cr);
    fill_outlined(cr, CAP, OL);
    circle_path(cr, c.x + 3.2, c.y + 2.4, 1.25);
    set_color(cr, OUTLINE);
    cairo_fill(cr);
    // The mouth sets no colour of its own and takes the outline colour left by the eye, so it has
    // to follow it.
    cairo_move_to(cr, c.x + 2, c.y + 4.6);
    cairo_line_to(cr, c.x + 4.8, c.y + 3.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// pose_index is not checked and must be 0 to 4.
void draw_side(cairo_t* cr, int pose_index) {
    const SidePose& p = SIDE_POSES[pose_index];
    // The deck from 3 to 31 is centred on column 17, the middle of the 34-wide cell, so it stays
    // in place when the view is mirrored.
    board(cr, p.board_y, 3, 31);
    // Far side first, a shade darker.
    limb(cr, p.hip.x, p.hip.y, p.knee_far.x, p.knee_far.y, p.foot_far.x, p.foot_far.y, 5, darker(PANTS, 0.25), OL);
    shoe(cr, p.foot_far, 1);
    limb(cr, p.shoulder.x, p.shoulder.y, p.elbow_far.x, p.elbow_far.y, p.hand_far.x, p.hand_far.y, 3.6,
         darker(HOODIE, 0.25), OL);
    hand(cr, p.hand_far);
    // The delivery bag on the back.
    rounded_rect(cr, p.shoulder.x - 12, p.shoulder.y - 2, 9, 14, 1.5);
    fill_outlined(cr, BAG, OL);
    // The band is set 0.7 in from the bag's sides so that it does not paint over the outline.
    cairo_rectangle(cr, p.shoulder.x - 11.3, p.shoulder.y + 4, 7.6, 2);
    set_color(cr, CAP);
    cairo_fill(cr);
    // The torso is a limb whose middle joint is the midpoint of shoulder and hip, which keeps it
    // straight. Standing, that is (17, 32.5). It is painted after the bag and overlaps the bag's
    // front edge, so the bag sits behind the back.
    limb(cr, p.shoulder.x, p.shoulder.y + 1, (p.shoulder.x + p.hip.x) / 2, (p.shoulder.y + p.hip.y) / 2, p.hip.x,
         p.hip.y - 2, 10, HOODIE, OL);
    limb(cr, p.hip.x, p.hip.y, p.knee_near.x, p.knee_near.y, p.foot_near.x, p.foot_near.y, 5, PANTS, OL);
    shoe(cr, p.foot_near, 1);
    side_head(cr, p.head);
    // The near arm comes last and in a lighter shade, since in the plain hoodie colour it would be
    // lost against the torso.
    limb(cr, p.shoulder.x, p.shoulder.y, p.elbow_near.x, p.elbow_near.y, p.hand_near.x, p.hand_near.y, 3.6,
         lighter(HOODIE, 0.18), OL);
    hand(cr, p.hand_near);
}

// Front and back views: x mirrored about the middle of the cell, so poses are given for one side.
struct FrontPose {
    // Both sides are written out in full; _l is the side with the smaller x in the picture,
    // whether the rider is seen from the front or from behind. Shoulders are not stored, as
    // draw_front works them out from the hip.
    P hip, knee_l, foot_l, knee_r, foot_r;
    P elbow_l, hand_l, elbow_r, hand_r;
    P head;
    double board_y;
};

// Rows follow the same order as SIDE_POSES, with the same board heights, so one pose number means
// the same movement in every view. Keep the two tables in step.
const FrontPose FRONT_POSES[5] = {
    {{17, 41}, {13, 50}, {11, 58.5}, {21, 50}, {23, 58.5}, {10, 32}, {9, 39}, {24, 32}, {25, 39}, {17, 13}, 61},
    {{17, 42}, {10, 50}, {11, 58.5}, {24, 50}, {23, 58.5}, {7, 27}, {3, 30}, {27, 27}, {31, 30}, {17, 14}, 61},
    {{17, 42}, {10, 50}, {11, 58.5}, {24, 50}, {23, 58.5}, {8, 25}, {5, 20}, {26, 31}, {30, 36}, {17, 14}, 61},
    {{17, 41}, {13, 50}, {11, 58.5}, {24, 53}, {29, 66}, {10, 31}, {8, 37}, {24, 31}, {26, 37}, {16, 14}, 61},
    {{17, 37}, {9, 45}, {11, 52.5}, {25, 45}, {23, 52.5}, {9, 18}, {5, 10}, {25, 18}, {29, 10}, {17, 10}, 55},
};

// From behind, the same disc is filled with hair instead of skin, and the face and the brim are
// left out.
void front_head(cairo_t* cr, P c, bool from_back) {
    circle_path(cr, c.x, c.y + 1, 6.8);
    fill_outlined(cr, from_back ? HAIR : SKIN, OL);
    if (!from_back) {
        for (double dx : {-2.4, 2.4}) {
            circle_path(cr, c.x + dx, c.y + 1.5, 1.0);
            set_color(cr, OUTLINE);
            cairo_fill(cr);
        }
        // Rows grow downward, so angles from 0.3 to just under pi trace the lower part of the
        // circle, a smile. The fill of the last eye has cleared the path, so no line joins the eye
        // to the mouth.
        cairo_arc(cr, c.x, c.y + 3.3, 2.2, 0.3, M_PI - 0.3);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, c.x - 7, c.y);
    cairo_curve_to(cr, c.x - 7, c.y - 9, c.x + 7, c.y - 9, c.x + 7, c.y);
    cairo_close_path(cr);
    fill_outlined(cr, CAP, OL);
    if (!from_back) {
        ellipse_path(cr, c.x, c.y - 0.2, 6.5, 1.6);
        fill_outlined(cr, darker(CAP, 0.2), OL);
    }
}

void draw_front(cairo_t* cr, int pose_index, bool from_back) {
    const FrontPose& p = FRONT_POSES[pose_index];
    board(cr, p.board_y, 3, 31);
    // Shoulders lie 5 either side of the hip and 17 above it: a hip at 41 gives row 24, the jump's
    // hip at 37 gives row 20.
    P sl = {p.hip.x - 5, p.hip.y - 17}, sr = {p.hip.x + 5, p.hip.y - 17};
    limb(cr, p.hip.x - 2.5, p.hip.y, p.knee_l.x, p.knee_l.y, p.foot_l.x, p.foot_l.y, 5, PANTS, OL);
    limb(cr, p.hip.x + 2.5, p.hip.y, p.knee_r.x, p.knee_r.y, p.foot_r.x, p.foot_r.y, 5, PANTS, OL);
    shoe(cr, p.foot_l, 0);
    shoe(cr, p.foot_r, 0);
    // Runs from 2 above the shoulders to 1 below the hip, so it hides the tops of the legs and
    // must be painted after them.
    rounded_rect(cr, p.hip.x - 6.5, sl.y - 2, 13, p.hip.y - sl.y + 3, 3);
    fill_outlined(cr, HOODIE, OL);
    if (from_back) {
        rounded_rect(cr, p.hip.x - 6, sl.y - 1, 12, 14, 1.5);
        fill_outlined(cr, BAG, OL);
        cairo_rectangle(cr, p.hip.x - 5.3, sl.y + 5, 10.6, 2);
        set_color(cr, CAP);
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, p.hip.x, sl.y + 1);
        cairo_line_to(cr, p.hip.x, p.hip.y - 2);
        set_color(cr, darker(HOODIE, 0.35));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    // Arms follow the torso and the bag so that they pass in front of both, and the head comes
    // last to cover the collar.
    limb(cr, sl.x, sl.y, p.elbow_l.x, p.elbow_l.y, p.hand_l.x, p.hand_l.y, 3.6, HOODIE, OL);
    limb(cr, sr.x, sr.y, p.elbow_r.x, p.elbow_r.y, p.hand_r.x, p.hand_r.y, 3.6, HOODIE, OL);
    hand(cr, p.hand_l);
    hand(cr, p.hand_r);
    front_head(cr, p.head, from_back);
}

void star(cairo_t* cr, double x, double y, double r, Rgb c) {
    // Drops the current point, so the first line_to of the loop starts a new outline instead of
    // joining on to an earlier shape.
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, switch between the full radius and 0.45 of it. Starting
        // at -pi/2 puts the first point straight up.
        double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
        cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    }
    cairo_close_path(cr);
    fill_outlined(cr, c, 1.0);
}

// turn is in radians and moves only the bolts and the line across the hub; the tyre and the hub
// disc look the same at any angle.
void wheel(cairo_t* cr, double x, double y, double r, double turn) {
    circle_path(cr, x, y, r);
    fill_outlined(cr, hex(0x2A2A30), OL);
    circle_path(cr, x, y, r * 0.55);
    fill_outlined(cr, hex(0xC8CCD4), 1.0);
    // The bolts are 72 degrees apart, so their pattern repeats after that much turn.
    for (int i = 0; i < 5; ++i) {
        double a = turn + i * 2 * M_PI / 5;
        circle_path(cr, x + r * 0.33 * std::cos(a), y + r * 0.33 * std::sin(a), 0.9);
        set_color(cr, hex(0x50545C));
        cairo_fill(cr);
    }
    cairo_move_to(cr, x + r * 0.5 * std::cos(turn + 0.6), y + r * 0.5 * std::sin(turn + 0.6));
    cairo_line_to(cr, x - r * 0.5 * std::cos(turn + 0.6), y - r * 0.5 * std::sin(turn + 0.6));
    set_color(cr, hex(0x7A7E88));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Rows grow downward, so roof_y is the smaller number. Some shapes also use fixed rows, such as
// the hatchback's windows at row 20, so changing a roof here may mean changing those as well.
struct CarModel {
    Rgb body;
    double roof_y, body_top;  // cabin roof and the top of the lower body
};

// Finishes the path the caller has just built, so the window's outline must be complete before the
// call. The gradient is tied to rows 15 to 36 rather than to the pane, so all windows are shaded
// alike.
void window_glass(cairo_t* cr) { fill_gradient_outlined(cr, 15, hex(0xD8F0FF), 36, hex(0x78A8D0), 1.0); }

void driver(cairo_t* cr, double x, double y) {
    circle_path(cr, x, y, 4.2);
    fill_outlined(cr, SKIN, 1.0);
    cairo_rectangle(cr, x - 4.5, y - 4.5, 9, 2.5);
    set_color(cr, HAIR);
    cairo_fill(cr);
}

// Cars face right, so the pale lamp goes at column 83 and the red one at column 3. Lamps follow
// body_top, while the bumpers stay at row 50 for every model.
void car_lights(cairo_t* cr, double body_top) {
    rounded_rect(cr, 83, body_top + 3, 4, 4, 1);
    fill_outlined(cr, hex(0xFFF0A0), 1.0);
    rounded_rect(cr, 3, body_top + 3, 3.5, 5, 1);
    fill_outlined(cr, hex(0xE02020), 1.0);
    rounded_rect(cr, 1.5, 50, 8, 4, 1.5);
    fill_outlined(cr, hex(0xB0B4BC), 1.0);
    rounded_rect(cr, 80, 50, 8.5, 4, 1.5);
    fill_outlined(cr, hex(0xB0B4BC), 1.0);
}

}  // namespace

// The pose goes straight on as a table index and must be 0 to 4. Saving and restoring keeps the
// mirroring, and the colours and line widths set on the way, from reaching the caller.
void draw_rider(cairo_t* cr, RiderView view, int pose) {
    cairo_save(cr);
    switch (view) {
        case RiderView::front: draw_front(cr, pose, false); break;
        case RiderView::back: draw_front(cr, pose, true); break;
        case RiderView::right: draw_side(cr, pose); break;
        case RiderView::left:
            // Turns column x into 34 - x: the riding head at 20 moves to 14, while the deck from 3
            // to 31 maps on to itself.
            cairo_translate(cr, 34, 0);
            cairo_scale(cr, -1, 1);
            draw_side(cr, pose);
            break;
    }
    cairo_restore(cr);
}

// Has no pose table: all positions are fixed in a cell 104 wide, with the head at the left and the
// board at the right.
void draw_rider_fallen(cairo_t* cr) {
    // The board, upside down, wheels in the air.
    rounded_rect(cr, 66, 60, 32, 3, 1.5);
    fill_outlined(cr, DECK, OL);
    for (double wx : {72.0, 92.0}) {
        circle_path(cr, wx, 57, 2.4);
        fill_outlined(cr, WHEEL, OL);
    }
    // The bag, tumbled open, pizza box beside it.
    cairo_save(cr);
    // Moving the origin to the bag first makes it turn about its own place; rotating first would
    // swing it around the cell's corner. 0.35 radians is about 20 degrees.
    cairo_translate(cr, 80, 44);
    cairo_rotate(cr, 0.35);
    rounded_rect(cr, -6, -6, 12, 11, 1.5);
    fill_outlined(cr, BAG, OL);
    cairo_restore(cr);
    // Legs kicked up, torso flat, arms flung out.
    limb(cr, 40, 58, 49, 47, 57, 53, 5, darker(PANTS, 0.25), OL);
    shoe(cr, {58, 53}, 1);
    limb(cr, 22, 57, 27, 50, 33, 46, 3.6, darker(HOODIE, 0.25), OL);
    hand(cr, {33, 46});
    // Painted after the darker far leg and arm and before the near ones, so the torso lies between
    // the two pairs.
    limb(cr, 21, 57, 31, 57.5, 40, 58, 10, HOODIE, OL);
    limb(cr, 40, 59, 50, 61, 60, 62, 5, PANTS, OL);
    shoe(cr, {61, 62}, 1);
    limb(cr, 24, 59, 30, 64, 36, 65, 3.6, HOODIE, OL);
    hand(cr, {36, 65});
    // Head on the ground, cap knocked off, dizzy eyes.
    circle_path(cr, 13, 56, 6.5);
    fill_outlined(cr, SKIN, OL);
    cairo_move_to(cr, 7, 53);
    cairo_curve_to(cr, 9, 49, 13, 49, 15, 49.5);
    cairo_line_to(cr, 13, 52);
    cairo_close_path(cr);
    fill_outlined(cr, HAIR, 1.0);
    // Set once for the crossed eyes and the mouth. The four strokes of the eyes gather in one
    // path, which is stroked before the mouth is added and filled.
    set_color(cr, OUTLINE);
    cairo_set_line_width(cr, 1.0);
    for (double ex : {10.5, 15.0}) {
        cairo_move_to(cr, ex - 1.2, 54.3);
        cairo_line_to(cr, ex + 1.2, 56.7);
        cairo_move_to(cr, ex + 1.2, 54.3);
        cairo_line_to(cr, ex - 1.2, 56.7);
    }
    cairo_stroke(cr);
    ellipse_path(cr, 12.8, 59.5, 1.6, 1.2);
    cairo_fill(cr);
    // The cap, rolled away.
    cairo_move_to(cr, 2, 66);
    cairo_curve_to(cr, 2, 58, 12, 58, 12, 66);
    cairo_close_path(cr);
    fill_outlined(cr, CAP, OL);
    // Stars circling the head.
    star(cr, 9, 40, 4, hex(0xFFE040));
    star(cr, 22, 38, 3.5, hex(0xFFE040));
    star(cr, 28, 45, 3, hex(0xFFFFFF));
}

// Paints a car facing right: body, windows and driver by model, then the parts all models share.
// model must be 0 to 4, as it indexes the table unchecked.
void draw_car(cairo_t* cr, int model, double wheel_turn) {
    static const CarModel MODELS[5] = {
        {hex(0xE8412F), 17, 34}, {hex(0x2F6FE0), 21, 36}, {hex(0xF2F2EE), 9, 30},
        {hex(0x3EA84A), 17, 36}, {hex(0xFFC814), 20, 36},
    };
    const CarModel& m = MODELS[model];
    const double bottom = 55;
    switch (model) {
        case 0:  // hatchback: steep rear, short bonnet
            cairo_move_to(cr, 4, bottom);
            cairo_line_to(cr, 4, 30);
            cairo_curve_to(cr, 6, 18, 10, m.roof_y, 24, m.roof_y);
            cairo_line_to(cr, 52, m.roof_y);
            cairo_line_to(cr, 66, m.body_top);
            cairo_curve_to(cr, 80, m.body_top, 86, m.body_top + 2, 87, m.body_top + 8);
            cairo_line_to(cr, 87, bottom);
            cairo_close_path(cr);
            // The gradient is given in rows, lighter at the roof and darker at the sills, so the
            // body looks lit from above.
            fill_gradient_outlined(cr, m.roof_y, lighter(m.body, 0.25), bottom, darker(m.body, 0.2), OL);
            cairo_move_to(cr, 10, m.body_top - 2);
            cairo_curve_to(cr, 11, 24, 14, 20, 24, 20);
            cairo_line_to(cr, 34, 20);
            cairo_line_to(cr, 34, m.body_top - 2);
            cairo_close_path(cr);
            window_glass(cr);
            cairo_move_to(cr, 38, 20);
            cairo_line_to(cr, 51, 20);
            cairo_line_to(cr, 62, m.body_top - 2);
            cairo_line_to(cr, 38, m.body_top - 2);
            cairo_close_path(cr);
            window_glass(cr);
            driver(cr, 48, 27);
            break;
        case 1:  // sedan: boot, cabin, long bonnet
        // Shares the sedan's path; only the table row differs, which makes the taxi yellow and its
        // roof one row higher. The sign and the checks are added afterwards.
        case 4:  // taxi: the same body in yellow, sign and checks
            cairo_move_to(cr, 3, bottom);
            cairo_line_to(cr, 3, m.body_top + 2);
            cairo_line_to(cr, 20, m.body_top);
            cairo_line_to(cr, 28, m.roof_y);
            cairo_line_to(cr, 56, m.roof_y);
            cairo_line_to(cr, 66, m.body_top);
            cairo_curve_to(cr, 80, m.body_top, 87, m.body_top + 2, 87, m.body_top + 8);
            cairo_line_to(cr, 87, bottom);
            cairo_close_path(cr);
            fill_gradient_outlined(cr, m.roof_y, lighter(m.body, 0.25), bottom, darker(m.body, 0.2), OL);
            cairo_move_to(cr, 24, m.body_top - 1);
            cairo_line_to(cr, 30, m.roof_y + 3);
            cairo_line_to(cr, 41, m.roof_y + 3);
            cairo_line_to(cr, 41, m.body_top - 1);
            cairo_close_path(cr);
            window_glass(cr);
            cairo_move_to(cr, 44, m.body_top - 1);
            cairo_line_to(cr, 44, m.roof_y + 3);
            cairo_line_to(cr, 54, m.roof_y + 3);
            cairo_line_to(cr, 62, m.body_top - 1);
            cairo_close_path(cr);
            window_glass(cr);
            driver(cr, 51, m.roof_y + 9);
            if (model == 4) {
                rounded_rect(cr, 36, m.roof_y - 6, 14, 6, 1.5);
                fill_outlined(cr, hex(0xFFF6C0), 1.0);
                for (int i = 0; i < 5; ++i) {
                    cairo_rectangle(cr, 38 + i * 2, m.roof_y - 4.4, 1.4, 2.4);
                    set_color(cr, OUTLINE);
                    cairo_fill(cr);
                }
                // Sixteen squares take turns between rows 42 and 44.5, giving a two-row chequer
                // from column 8 to 78. Those near the wheels are partly hidden by the arches
                // painted later.
                for (int i = 0; i < 16; ++i) {
                    cairo_rectangle(cr, 8 + i * 4.5, 42 + (i % 2) * 2.5, 2.5, 2.5);
                    set_color(cr, OUTLINE);
                    cairo_fill(cr);
                }
            }
            break;
        case 2:  // van: tall box, sloped front
            cairo_move_to(cr, 3, bottom);
            cairo_line_to(cr, 3, m.roof_y + 3);
            cairo_curve_to(cr, 3, m.roof_y, 5, m.roof_y, 8, m.roof_y);
            cairo_line_to(cr, 68, m.roof_y);
            cairo_curve_to(cr, 76, m.roof_y, 80, 22, 84, 30);
            cairo_curve_to(cr, 87, 31, 87, 34, 87, 38);
            cairo_line_to(cr, 87, bottom);
            cairo_close_path(cr);
            // The van uses fixed white and grey here; its colour in the table only tints the door
            // line at the end.
            fill_gradient_outlined(cr, m.roof_y, WHITE, bottom, hex(0xB8BCC4), OL);
            // Starts 0.7 inside the body's edge on both sides, since the outline, 1.3 wide,
            // reaches 0.65 inward and would otherwise be painted over.
            cairo_rectangle(cr, 3.7, 38, 82.6, 5);
            set_color(cr, hex(0xF08C28));
            cairo_fill(cr);
            cairo_move_to(cr, 66, 14);
            cairo_line_to(cr, 70, 14);
            cairo_curve_to(cr, 75, 14, 79, 22, 82, 30);
            cairo_line_to(cr, 66, 30);
            cairo_close_path(cr);
            window_glass(cr);
            rounded_rect(cr, 42, 14, 19, 14, 2);
            window_glass(cr);
            driver(cr, 73, 22);
            cairo_move_to(cr, 40, 13);
            cairo_line_to(cr, 40, 53);
            set_color(cr, hex(0x8A8E98));
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
            break;
        case 3:  // pickup: cab at the front, open bed behind
            cairo_move_to(cr, 3, bottom);
            cairo_line_to(cr, 3, 33);
            cairo_line_to(cr, 44, 33);
            cairo_line_to(cr, 46, m.roof_y + 1);
            cairo_line_to(cr, 62, m.roof_y);
            cairo_line_to(cr, 69, m.body_top);
            cairo_curve_to(cr, 81, m.body_top, 87, m.body_top + 2, 87, m.body_top + 8);
            cairo_line_to(cr, 87, bottom);
            cairo_close_path(cr);
            fill_gradient_outlined(cr, m.roof_y, lighter(m.body, 0.25), bottom, darker(m.body, 0.25), OL);
            cairo_move_to(cr, 50, m.body_top - 1);
            cairo_line_to(cr, 50, m.roof_y + 4);
            cairo_line_to(cr, 60, m.roof_y + 4);
            cairo_line_to(cr, 66, m.body_top - 1);
            cairo_close_path(cr);
            window_glass(cr);
            driver(cr, 57, m.roof_y + 10);
            cairo_move_to(cr, 5, 36);
            cairo_line_to(cr, 43, 36);
            set_color(cr, darker(m.body, 0.45));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            rounded_rect(cr, 12, 27, 16, 7, 1.5);  // a crate in the bed
            fill_outlined(cr, hex(0xC89050), 1.0);
            break;
    }
    // The van passes 32 instead of its body_top of 30, which puts the front lamp at rows 35 to 39,
    // where the curved nose has come out to nearly its full length.
    car_lights(cr, model == 2 ? 32 : m.body_top);
    // Wheel arches, then the wheels.
    for (double wx : {20.0, 70.0}) {
        // From pi to 2 pi is the upper half of the circle, as rows grow downward. The arch is 2.2
        // larger than the wheel, which leaves a dark gap around the tyre.
        cairo_arc(cr, wx, 54, 11.5, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        set_color(cr, hex(0x1A1A20));
        cairo_fill(cr);
        // The offset, 2 radians for the rear wheel and 7 for the front, sets the two hub lines at
        // different angles, while both wheels still advance by the same wheel_turn.
        wheel(cr, wx, 54, 9.3, wheel_turn + wx * 0.1);
    }
    // The door line.
    cairo_move_to(cr, 42, (model == 2 ? 30 : m.body_top) + 1);
    cairo_line_to(cr, 42, 48);
    set_color(cr, darker(m.body, 0.45));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// Built from back to front: frame, person, big wheel and last the arm, which has to reach over the
// wheel. Only the spokes depend on wheel_turn, in radians.
void draw_wheelchair(cairo_t* cr, double wheel_turn) {
    const Rgb frame = hex(0x5A6270);
    const Rgb cardigan = hex(0x3C9A64);
    const Rgb trousers = hex(0x6A4A3A);
    // Chair frame behind the person: backrest, handle, seat, footrest and caster.
    limb(cr, 12, 17, 18, 17, 21, 42, 2.2, frame, OL);
    limb(cr, 21, 42, 44, 42, 52, 60, 2.2, frame, OL);
    limb(cr, 50, 60, 58, 60, 58, 60, 2.2, frame, OL);
    limb(cr, 44, 42, 56, 58, 57, 62, 2.2, frame, OL);
    circle_path(cr, 57, 66, 5);
    fill_outlined(cr, hex(0x2A2A30), OL);
    circle_path(cr, 57, 66, 1.8);
    fill_outlined(cr, hex(0xC8CCD4), 0.8);
    // The person: legs forward, torso upright, arm to the rim.
    limb(cr, 29, 40, 46, 40, 50, 57, 5.5, trousers, OL);
    rounded_rect(cr, 47, 55.5, 8, 3.6, 1.5);
    fill_outlined(cr, hex(0x40302A), OL);
    limb(cr, 27, 21, 28, 30, 29, 38, 11, cardigan, OL);
    circle_path(cr, 30, 11, 7.2);
    fill_outlined(cr, SKIN, OL);
    // Grey hair with a bun, glasses.
    cairo_move_to(cr, 23, 12);
    cairo_curve_to(cr, 22, 2, 36, 0, 37.5, 8);
    cairo_curve_to(cr, 33, 6, 29, 8, 27, 14);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xD8D8E0), 1.0);
    circle_path(cr, 22.5, 7.5, 3.2);
    fill_outlined(cr, hex(0xD8D8E0), 1.0);
    circle_path(cr, 33.5, 11, 2.2);
    set_color(cr, OUTLINE);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The mouth reuses the colour and line width set for the glasses.
    cairo_arc(cr, 33, 15.5, 1.8, 0.2, M_PI - 0.4);
    cairo_stroke(cr);
    // The big wheel, in front of the seat.
    circle_path(cr, 28, 55, 16.3);
    // A dark ring 4.4 wide with a grey one of 2.2 on top leaves a dark edge of 1.1 inside and out.
    // The circle is built again for the second ring because the stroke clears the path.
    set_color(cr, OUTLINE);
    cairo_set_line_width(cr, 4.4);
    cairo_stroke(cr);
    circle_path(cr, 28, 55, 16.3);
    set_color(cr, hex(0x3A3A42));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // Each pass draws a full line through the hub, so six lines make twelve spokes, 30 degrees
    // apart. They end at 15, just short of the grey ring's inner edge at 15.2.
    for (int i = 0; i < 6; ++i) {
        double a = wheel_turn + i * M_PI / 6;
        cairo_move_to(cr, 28 + 15 * std::cos(a), 55 + 15 * std::sin(a));
        cairo_line_to(cr, 28 - 15 * std::cos(a), 55 - 15 * std::sin(a));
    }
    set_color(cr, hex(0xA8AEB8));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    circle_path(cr, 28, 55, 3);
    fill_outlined(cr, hex(0xC8CCD4), 1.0);
    // Painted after the wheel so that the hand lies on the rim: its centre is about 16 from the
    // hub, and the rim's radius is 16.3.
    limb(cr, 28, 24, 35, 33, 38, 42, 3.8, lighter(cardigan, 0.1), OL);
    circle_path(cr, 38.5, 43, 2);
    fill_outlined(cr, SKIN, 1.0);
}

// Every size follows from w, including the outline and the lettering. The slanted lid is 0.22 w
// high and the front face 0.7 of that, so w = 90 gives 19.8 and 13.9, a box about 34 high.
void draw_pizza_box(cairo_t* cr, double x, double y, double w) {
    double h = w * 0.22;
    cairo_move_to(cr, x + w * 0.12, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w * 0.88, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xF4E6C8), w * 0.03);
    cairo_rectangle(cr, x, y + h, w * 0.88, h * 0.7);
    fill_outlined(cr, hex(0xD8B884), w * 0.03);
    // x + w / 2 is the middle of the slanted lid, not of the front face, which is only 0.88 w
    // wide.
    text(cr, x + w * 0.5, y + h * 0.78, "PIZZA", w * 0.14, hex(0xA01810), true, Align::center);
}
