#include "level3/rooms_level3_furniture.h"

#include <cmath>

namespace {

// The block a piece stands in, as doubles.
struct Spot {
    double x, y, w, h;
};

Spot spot_of(const RoomBlock& k) { return {double(k.x0), double(k.y0), double(k.x1 - k.x0), double(k.y1 - k.y0)}; }

void line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    set_color(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Knobbed drawers or doors across a front face from row y, h rows tall.
void drawers(cairo_t* cr, double x, double y, double w, double h, int count, Rgb panel) {
    const double dw = (w - 4) / count;
    for (int i = 0; i < count; ++i) {
        rounded_rect(cr, x + 2 + i * dw + 1, y + 1.5, dw - 2, h - 3, 1);
        fill_outlined(cr, panel, 0.7);
        rounded_rect(cr, x + 2 + i * dw + dw / 2 - 3, y + h / 2 - 1, 6, 2, 1);
        fill_outlined(cr, hex(0xD8C890), 0.5);
    }
}

// A lamp seen from above: its round shade, the bulb glowing through the top.
void desk_lamp(cairo_t* cr, double cx, double cy, Rgb shade) {
    circle_path(cr, cx, cy, 6);
    fill_outlined(cr, shade, 0.9);
    circle_path(cr, cx, cy, 2.5);
    set_color(cr, hex(0xFFF0B0));
    cairo_fill(cr);
}

// A low wooden pallet filling the block, for things stood on it.
void pallet(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    block_face(cr, k, hex(0xC8A070), hex(0x7A5A34), 8);
    for (double py = s.y + 7; py < s.y + s.h - 9; py += 7) line(cr, s.x + 1, py, s.x + s.w - 1, py, hex(0x9A7A4A), 1);
    for (double bx : {s.x + 3, s.x + s.w / 2 - 3, s.x + s.w - 9}) {
        cairo_rectangle(cr, bx, s.y + s.h - 7, 6, 6);
        set_color(cr, hex(0x5A3A20));
        cairo_fill(cr);
    }
}

// A glass of coloured liquid seen from above and a little in front: a round rim over its body.
void beaker(cairo_t* cr, double cx, double base, double r, double tall, Rgb liquid) {
    rounded_rect(cr, cx - r, base - tall, 2 * r, tall, r * 0.6);
    fill_outlined(cr, hex(0xE8F4F8), 0.8);
    rounded_rect(cr, cx - r + 1.5, base - tall * 0.6, 2 * r - 3, tall * 0.6 - 1.5, r * 0.4);
    set_color(cr, liquid);
    cairo_fill(cr);
    ellipse_path(cr, cx, base - tall, r, r * 0.45);
    fill_outlined(cr, hex(0xF8FCFF), 0.7);
}

// Laboratory: a white-topped bench on steel cupboards with a microscope, a rack of tubes, a
// bubbling flask over a burner.
void lab_bench(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    block_face(cr, k, hex(0xE4EAEC), hex(0x5E7C88), 12);
    drawers(cr, s.x, s.y + s.h - 12, s.w, 12, 5, hex(0x7A9AA6));
    const double top = s.y + s.h - 12;
    // The microscope: a base, an arm and a tube bent over the stage.
    rounded_rect(cr, s.x + 10, top - 8, 20, 6, 2);
    fill_outlined(cr, hex(0x30343C), 0.8);
    limb(cr, s.x + 26, top - 6, s.x + 26, top - 20, s.x + 18, top - 24, 3, hex(0x30343C), 0.6);
    rounded_rect(cr, s.x + 12, top - 27, 10, 5, 1.5);
    fill_outlined(cr, hex(0xF0F0F0), 0.6);
    // A rack of test tubes.
    cairo_rectangle(cr, s.x + 42, top - 10, 36, 6);
    fill_outlined(cr, hex(0xB07840), 0.7);
    static const uint32_t TUBES[] = {0x60E070, 0xF06090, 0x40B0F0, 0xF0C030, 0xA060E0};
    for (int i = 0; i < 5; ++i) {
        rounded_rect(cr, s.x + 45 + 7 * i, top - 24, 4, 18, 2);
        fill_outlined(cr, hex(0xE8F4F8), 0.6);
        cairo_rectangle(cr, s.x + 45.8 + 7 * i, top - 14, 2.4, 7);
        set_color(cr, hex(TUBES[i]));
        cairo_fill(cr);
    }
    // A burner with its blue flame under a round flask, bubbles rising.
    cairo_rectangle(cr, s.x + 96, top - 8, 10, 6);
    fill_outlined(cr, hex(0x606870), 0.6);
    ellipse_path(cr, s.x + 101, top - 11, 2.5, 4);
    fill_outlined(cr, hex(0x60A0FF), 0.5);
    circle_path(cr, s.x + 101, top - 20, 7);
    fill_outlined(cr, hex(0xE8F4F8), 0.8);
    circle_path(cr, s.x + 101, top - 19, 5);
    set_color(cr, hex(0x60E070));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        circle_path(cr, s.x + 99 + 2 * i, top - 30 - 3 * i, 1.3 + 0.3 * i);
        fill_outlined(cr, hex(0xC0FFD0), 0.4);
    }
    beaker(cr, s.x + 122, top - 3, 5, 14, hex(0x40B0F0));
    beaker(cr, s.x + 140, top - 3, 4, 10, hex(0xF06090));
}

// Laboratory: a glass case of specimens in jars, three shelves behind its doors.
void specimen_case(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    block_face(cr, k, hex(0x8A9AA0), hex(0x4A5A62), 36);
    const double fy = s.y + s.h - 36;
    cairo_rectangle(cr, s.x + 4, fy + 3, s.w - 8, 31);
    fill_outlined(cr, hex(0xA8D0D8), 0.8);
    line(cr, s.x + s.w / 2, fy + 3, s.x + s.w / 2, fy + 34, hex(0x4A5A62), 1.5);
    for (double row : {fy + 15.0, fy + 30.0}) {
        line(cr, s.x + 4, row + 1, s.x + s.w - 4, row + 1, hex(0x4A5A62), 1.2);
        for (double jx = s.x + 10; jx < s.x + s.w - 8; jx += 13) {
            rounded_rect(cr, jx - 4, row - 10, 8, 10, 2);
            fill_outlined(cr, hex(0xD8F0E0), 0.6);
            circle_path(cr, jx, row - 4, 2.5);
            set_color(cr, (int(jx) / 13) % 2 ? hex(0x70B040) : hex(0xC07050));
            cairo_fill(cr);
        }
    }
    // On top, jars too tall for the shelves.
    for (double jx = s.x + 14; jx < s.x + s.w - 8; jx += 26) {
        circle_path(cr, jx, s.y + 12, 7);
        fill_outlined(cr, hex(0xD8F0E0), 0.8);
        circle_path(cr, jx, s.y + 12, 4);
        set_color(cr, hex(0x80C050));
        cairo_fill(cr);
    }
}

// Office: a wooden desk with a screen, a keyboard, papers, a mug and a lamp, drawers in front.
void office_desk(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    block_face(cr, k, hex(0xB07840), hex(0x6A4424), 11);
    drawers(cr, s.x, s.y + s.h - 11, s.w, 11, 3, hex(0x8A5A34));
    rounded_rect(cr, s.x + s.w / 2 - 17, s.y + 3, 34, 19, 2);  // the screen
    fill_outlined(cr, hex(0x30343C), 1);
    cairo_rectangle(cr, s.x + s.w / 2 - 14, s.y + 6, 28, 13);
    set_color(cr, hex(0x78B8E8));
    cairo_fill(cr);
    cairo_rectangle(cr, s.x + s.w / 2 - 11, s.y + 9, 14, 2);
    cairo_rectangle(cr, s.x + s.w / 2 - 11, s.y + 13, 20, 2);
    set_color(cr, WHITE);
    cairo_fill(cr);
    rounded_rect(cr, s.x + s.w / 2 - 14, s.y + 25, 28, 6, 1);  // the keyboard
    fill_outlined(cr, hex(0xD8D8D0), 0.7);
    for (double kx = s.x + s.w / 2 - 12; kx < s.x + s.w / 2 + 12; kx += 3)
        line(cr, kx, s.y + 26.5, kx, s.y + 29.5, hex(0x909088), 0.8);
    for (int i = 0; i < 3; ++i) {  // a pile of papers
        cairo_rectangle(cr, s.x + 6 + i, s.y + 6 + i * 2, 18, 22);
        fill_outlined(cr, hex(0xF4F4EC), 0.6);
    }
    for (double ly = s.y + 12; ly < s.y + 26; ly += 3) line(cr, s.x + 10, ly, s.x + 22, ly, hex(0x9098A0), 0.8);
    circle_path(cr, s.x + s.w - 12, s.y + 24, 4.5);  // a mug
    fill_outlined(cr, hex(0xD04040), 0.8);
    circle_path(cr, s.x + s.w - 12, s.y + 24, 2.8);
    set_color(cr, hex(0x4A2A18));
    cairo_fill(cr);
    desk_lamp(cr, s.x + s.w - 14, s.y + 10, hex(0x3C8A4C));
}

// A square terracotta planter, a bush spilling over its rim.
void plant(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    const double cx = s.x + s.w / 2, cy = s.y + (s.h - 10) / 2;
    block_face(cr, k, hex(0xC06A38), hex(0x7A3A20), 10);
    cairo_rectangle(cr, s.x + 4, s.y + 4, s.w - 8, s.h - 18);  // the soil inside the rim
    fill_outlined(cr, hex(0x4A3020), 0.8);
    Scatter sc(k.x0 * 7 + k.y0);
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * M_PI / 9 + sc.next() * 0.4, r = 7 + sc.next() * 5;
        ellipse_path(cr, cx + r * std::cos(a), cy + r * 0.8 * std::sin(a), 6.5, 4.5);
        fill_outlined(cr, i % 2 ? hex(0x3CA050) : hex(0x2E8040), 0.9);
    }
    circle_path(cr, cx, cy, 6);
    fill_outlined(cr, hex(0x58C060), 0.9);
}

// Wizard's study: a tall case of spell books, a candle and a crystal ball on top.
void bookcase(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    block_face(cr, k, hex(0x5A3A20), hex(0x3A2414), 20);
    const double fy = s.y + s.h - 20;
    Scatter sc(k.x0 + k.y0 * 3);
    static const uint32_t SPINES[] = {0x7A3AA0, 0xB03838, 0x3858A8, 0x2E7A50, 0x8A4A20};
    for (double row : {fy + 9.0, fy + 18.0}) {
        for (double bx = s.x + 3; bx + 4 < s.x + s.w - 3;) {
            const double bw = 3 + std::floor(sc.next() * 3), bh = 6 + std::floor(sc.next() * 2);
            cairo_rectangle(cr, bx, row - bh, bw, bh);
            fill_outlined(cr, hex(SPINES[int(sc.next() * 5)]), 0.5);
            cairo_rectangle(cr, bx + 0.5, row - bh + 2, bw - 1, 1);
            set_color(cr, hex(0xE0C060));
            cairo_fill(cr);
            bx += bw + 0.5;
        }
    }
    // A crystal ball on its stand, a candle, and an open book.
    circle_path(cr, s.x + 20, s.y + 5, 4.5);
    fill_outlined(cr, hex(0xB8A0F0), 0.8);
    circle_path(cr, s.x + 18.5, s.y + 3.5, 1.3);
    set_color(cr, WHITE);
    cairo_fill(cr);
    cairo_rectangle(cr, s.x + 60, s.y + 2, 3, 7);
    fill_outlined(cr, hex(0xF4ECD0), 0.5);
    ellipse_path(cr, s.x + 61.5, s.y + 1, 1.5, 2.2);
    set_color(cr, hex(0xFFB030));
    cairo_fill(cr);
    for (double side : {0.0, 11.0}) {
        cairo_rectangle(cr, s.x + 84 + side, s.y + 2, 11, 7);
        fill_outlined(cr, hex(0xF4ECD0), 0.6);
    }
}

// Wizard's study: a black pot of green brew over a fire on a stone hearth, bubbling.
void cauldron(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    const double cx = s.x + s.w / 2, cy = s.y + (s.h - 12) / 2;
    block_face(cr, k, hex(0x8A8490), hex(0x5A5460), 10);  // the hearth's flagstones
    for (double jx = s.x + 20; jx < s.x + s.w; jx += 20) line(cr, jx, s.y + 1, jx, s.y + s.h - 11, hex(0x6A6470), 1);
    line(cr, s.x + 1, s.y + (s.h - 10) / 2, s.x + s.w - 1, s.y + (s.h - 10) / 2, hex(0x6A6470), 1);
    for (int i = 0; i < 5; ++i) {  // flames licking up around the pot
        const double fx = s.x + 14 + i * (s.w - 28) / 4;
        cairo_move_to(cr, fx - 5, s.y + s.h - 6);
        cairo_curve_to(cr, fx - 4, s.y + s.h - 14, fx, s.y + s.h - 16, fx, s.y + s.h - 20);
        cairo_curve_to(cr, fx + 1, s.y + s.h - 16, fx + 4, s.y + s.h - 14, fx + 5, s.y + s.h - 6);
        cairo_close_path(cr);
        fill_outlined(cr, i % 2 ? hex(0xF0A020) : hex(0xE05020), 0.6);
    }
    ellipse_path(cr, cx, cy + 3, s.w / 2 - 5, (s.h - 12) / 2 + 1);  // the pot
    fill_gradient_outlined(cr, cy - 10, hex(0x4A4A56), cy + 16, hex(0x1E1E26), 1.2);
    ellipse_path(cr, cx, cy, s.w / 2 - 9, (s.h - 12) / 2 - 5);
    fill_outlined(cr, hex(0x60E070), 1);
    for (int i = 0; i < 4; ++i) {
        circle_path(cr, cx - 14 + 9 * i, cy - 1 + (i % 2) * 3, 2.5 + (i % 2));
        fill_outlined(cr, hex(0xA0FFB0), 0.7);
    }
}

// Lobby: a reception counter with a marble top, a bell, a guest book and a telephone.
void counter(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    block_face(cr, k, hex(0xE8E0D0), hex(0x7A4A2A), 14);
    const double fy = s.y + s.h - 14;
    for (double px = s.x + 4; px + 16 < s.x + s.w; px += 20) {
        rounded_rect(cr, px, fy + 2, 16, 10, 1);
        fill_outlined(cr, hex(0x9A6238), 0.6);
    }
    cairo_rectangle(cr, s.x, fy - 3, s.w, 3);  // the counter's edge
    fill_outlined(cr, hex(0xC8A040), 0.6);
    for (double vx = s.x + 10; vx < s.x + s.w; vx += 23)  // veins of the marble
        line(cr, vx, s.y + 3, vx + 8, fy - 5, hex(0xD0C8B8), 1);
    ellipse_path(cr, s.x + 16, s.y + 14, 6, 4);  // the bell
    fill_outlined(cr, hex(0xD8B040), 0.8);
    circle_path(cr, s.x + 16, s.y + 11, 1.5);
    fill_outlined(cr, hex(0xF0D060), 0.5);
    cairo_rectangle(cr, s.x + 36, s.y + 6, 14, 14);  // the guest book, open
    cairo_rectangle(cr, s.x + 50, s.y + 6, 14, 14);
    fill_outlined(cr, hex(0xF8F4E8), 0.7);
    for (double ly = s.y + 9; ly < s.y + 19; ly += 3) {
        line(cr, s.x + 38, ly, s.x + 48, ly, hex(0x7080A0), 0.7);
        line(cr, s.x + 52, ly, s.x + 62, ly, hex(0x7080A0), 0.7);
    }
    rounded_rect(cr, s.x + 80, s.y + 7, 18, 12, 3);  // the telephone
    fill_outlined(cr, hex(0x30343C), 0.8);
    rounded_rect(cr, s.x + 78, s.y + 5, 22, 5, 2);
    fill_outlined(cr, hex(0x4A4E58), 0.7);
    circle_path(cr, s.x + s.w - 10, s.y + 13, 5);  // a vase of flowers
    fill_outlined(cr, hex(0x3858A8), 0.7);
    for (int i = 0; i < 3; ++i) {
        circle_path(cr, s.x + s.w - 13 + 3 * i, s.y + 8 + (i % 2) * 2, 2);
        fill_outlined(cr, i == 1 ? hex(0xF0C030) : hex(0xF06090), 0.5);
    }
}

// Great hall: a stone column on a square plinth, fluted, with a gilt ring.
void column(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    block_face(cr, k, hex(0xD8D4CC), hex(0x8A867C), 14);
    const double cx = s.x + s.w / 2, cy = s.y + (s.h - 14) / 2, r = s.w / 2 - 4;
    circle_path(cr, cx, cy, r);
    fill_outlined(cr, hex(0xC8A040), 1);
    circle_path(cr, cx, cy, r - 3);
    fill_outlined(cr, hex(0xF0ECE4), 0.8);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        line(cr, cx + (r - 10) * std::cos(a), cy + (r - 10) * std::sin(a), cx + (r - 4) * std::cos(a),
             cy + (r - 4) * std::sin(a), hex(0xB8B4AC), 1.2);
    }
    circle_path(cr, cx, cy, r - 11);
    fill_outlined(cr, hex(0xE4E0D8), 0.7);
    for (double px = s.x + 4; px < s.x + s.w - 4; px += 8)  // the plinth's mouldings
        line(cr, px, s.y + s.h - 10, px, s.y + s.h - 3, hex(0x6A665E), 1);
}

// Storeroom and crossing: a crate of planks, braced, with a stencilled mark.
void crate(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    block_face(cr, k, hex(0xD0A060), hex(0x8A6030), 12);
    const double top_h = s.h - 12;
    for (double py = s.y + 8; py < s.y + top_h - 4; py += 8) line(cr, s.x + 4, py, s.x + s.w - 4, py, hex(0xB08048), 1);
    cairo_rectangle(cr, s.x + 3, s.y + 3, s.w - 6, top_h - 6);
    set_color(cr, hex(0x8A6030));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    line(cr, s.x + 4, s.y + 4, s.x + s.w - 4, s.y + top_h - 4, hex(0x8A6030), 3);
    for (double px = s.x + 8; px < s.x + s.w - 4; px += 10)
        line(cr, px, s.y + s.h - 11, px, s.y + s.h - 1, hex(0x6A4420), 1);
    // An arrow stencilled on the lid: this side up.
    const double cx = s.x + s.w * 0.7, cy = s.y + top_h * 0.35;
    cairo_move_to(cr, cx, cy - 6);
    cairo_line_to(cr, cx + 5, cy);
    cairo_line_to(cr, cx + 2, cy);
    cairo_line_to(cr, cx + 2, cy + 6);
    cairo_line_to(cr, cx - 2, cy + 6);
    cairo_line_to(cr, cx - 2, cy);
    cairo_line_to(cr, cx - 5, cy);
    cairo_close_path(cr);
    set_color(cr, hex(0x3A2A18));
    cairo_fill(cr);
}

// Storeroom: barrels seen from above, hooped, on a pallet.
void barrels(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    pallet(cr, k);
    const double r = std::fmin(s.w / 4, (s.h - 10) / 2) - 1;
    for (double side : {-1.0, 1.0}) {
        const double cx = s.x + s.w / 2 + side * (r + 1), cy = s.y + s.h - 10 - r;
        cairo_rectangle(cr, cx - r, cy, 2 * r, s.h - 2 - (cy - s.y));  // its side, below the lid
        fill_gradient_outlined(cr, cy, hex(0xA06A38), s.y + s.h, hex(0x5A3A20), 1);
        line(cr, cx - r, s.y + s.h - 5, cx + r, s.y + s.h - 5, hex(0x505860), 2);
        circle_path(cr, cx, cy, r);
        fill_outlined(cr, hex(0x505860), 1);
        circle_path(cr, cx, cy, r - 3);
        fill_outlined(cr, hex(0xB88050), 0.8);
        for (double dx = -r + 8; dx < r - 4; dx += 6)
            line(cr, cx + dx, cy - r + 5, cx + dx, cy + r - 5, hex(0x9A6A3A), 0.8);
        circle_path(cr, cx, cy, 2);
        set_color(cr, hex(0x3A2414));
        cairo_fill(cr);
    }
}

// Storeroom: sacks of flour, tied at the neck, heaped on a pallet.
void sacks(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    pallet(cr, k);
    const double places[][2] = {{0.28, 0.6}, {0.72, 0.6}, {0.5, 0.34}};
    for (const auto& p : places) {
        const double cx = s.x + s.w * p[0], cy = s.y + s.h * p[1];
        ellipse_path(cr, cx, cy, s.w * 0.24, s.h * 0.26);
        fill_gradient_outlined(cr, cy - s.h * 0.26, hex(0xF0E4C8), cy + s.h * 0.26, hex(0xC0AC88), 1);
        ellipse_path(cr, cx, cy - s.h * 0.2, 3.5, 2.5);
        fill_outlined(cr, hex(0x8A6A40), 0.7);
        cairo_rectangle(cr, cx - 5, cy - 1, 10, 3);
        set_color(cr, hex(0x6A8AC0));
        cairo_fill(cr);
    }
}

// Girl's room: a white dressing table with a round mirror, a lamp and a teddy bear.
void dresser(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    block_face(cr, k, hex(0xF8F0F4), hex(0xD8A8BC), 12);
    drawers(cr, s.x, s.y + s.h - 12, s.w, 12, 2, hex(0xF0D0DC));
    ellipse_path(cr, s.x + s.w / 2, s.y + 11, 12, 9);  // the mirror
    fill_outlined(cr, hex(0xE890B0), 1);
    ellipse_path(cr, s.x + s.w / 2, s.y + 11, 9, 6.5);
    fill_outlined(cr, hex(0xC8E8F8), 0.7);
    line(cr, s.x + s.w / 2 - 4, s.y + 9, s.x + s.w / 2, s.y + 6, WHITE, 1.2);
    desk_lamp(cr, s.x + 12, s.y + 14, hex(0xF06090));
    const double bx = s.x + s.w - 13, by = s.y + 20;  // the teddy bear
    for (double side : {-1.0, 1.0}) {
        circle_path(cr, bx + side * 4.5, by - 9, 2.5);
        fill_outlined(cr, hex(0xB07840), 0.6);
    }
    ellipse_path(cr, bx, by, 6, 6.5);
    fill_outlined(cr, hex(0xB07840), 0.8);
    circle_path(cr, bx, by - 6, 4.5);
    fill_outlined(cr, hex(0xC88A50), 0.8);
    circle_path(cr, bx, by - 5, 1.5);
    set_color(cr, OUTLINE);
    cairo_fill(cr);
    rounded_rect(cr, s.x + 24, s.y + 24, 9, 5, 1.5);  // a brush
    fill_outlined(cr, hex(0xA060E0), 0.6);
}

// A robot-sized bed, wooden, seen from above: headboard, pillow, a quilt folded back, bedposts.
void bed(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    const double x = s.x, y = s.y, w = s.w, h = s.h;
    block_face(cr, k, hex(0xC08A5A), hex(0x7A5030), 12);
    rounded_rect(cr, x + 2, y + 2, w - 4, 10, 3);  // headboard
    fill_outlined(cr, hex(0x8A5A34), 1.2);
    rounded_rect(cr, x + 6, y + 14, w - 12, h - 30, 4);  // sheet
    fill_outlined(cr, hex(0xFFF8F0), 1);
    rounded_rect(cr, x + 14, y + 16, w - 28, 14, 6);  // pillow
    fill_outlined(cr, WHITE, 1);
    rounded_rect(cr, x + 4, y + 36, w - 8, h - 50, 4);  // quilt
    fill_outlined(cr, hex(0xD8507E), 1.2);
    for (double qy = y + 46; qy < y + h - 18; qy += 10)
        for (double qx = x + 12 + int((qy - y) / 10) % 2 * 8; qx < x + w - 10; qx += 16) {
            circle_path(cr, qx, qy, 2);
            set_color(cr, hex(0xFFC0D8));
            cairo_fill(cr);
        }
    cairo_rectangle(cr, x + 4, y + 36, w - 8, 5);  // the folded edge
    fill_outlined(cr, hex(0xF090B0), 1);
    for (double px : {x + 1.0, x + w - 7})
        for (double py : {y + 1.0, y + h - 19}) {
            rounded_rect(cr, px, py, 6, 6, 2);
            fill_outlined(cr, hex(0x6A4424), 1);
        }
}

// Crossing: a waiting bench of slats on iron legs, a newspaper left on it.
void bench(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    cairo_rectangle(cr, s.x, s.y, s.w, s.h);  // its shadow on the floor
    set_color(cr, BLACK, 0.22);
    cairo_fill(cr);
    for (double lx : {s.x + 8, s.x + s.w - 14}) {
        cairo_rectangle(cr, lx, s.y + s.h - 14, 6, 13);
        fill_outlined(cr, hex(0x30343C), 0.8);
    }
    rounded_rect(cr, s.x + 2, s.y + 3, s.w - 4, 8, 2);  // the back rest
    fill_outlined(cr, hex(0x8A5A34), 1);
    for (double sy = s.y + 13; sy < s.y + s.h - 12; sy += 6) {
        rounded_rect(cr, s.x + 1, sy, s.w - 2, 5, 1.5);
        fill_outlined(cr, hex(0xB07840), 0.8);
    }
    cairo_rectangle(cr, s.x + s.w * 0.6, s.y + 14, 18, 12);
    fill_outlined(cr, hex(0xF0F0E8), 0.7);
    for (double ly = s.y + 17; ly < s.y + 25; ly += 2.5)
        line(cr, s.x + s.w * 0.6 + 2, ly, s.x + s.w * 0.6 + 16, ly, hex(0x8A8A90), 0.7);
}

// Crossing: travellers' suitcases stacked on a trolley, with handles, straps and labels.
void luggage(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    struct Case {
        double x, y, w, h;
        uint32_t colour;
    };
    block_face(cr, k, hex(0x9098A0), hex(0x4A5058), 8);  // the trolley they stand on
    for (double bx = s.x + 8; bx < s.x + s.w - 4; bx += 10)
        line(cr, bx, s.y + 2, bx, s.y + s.h - 9, hex(0x70787F), 1.5);
    const Case cases[] = {{0, 18, 0.55, 30, 0x3858A8}, {0.5, 12, 0.48, 36, 0xB03838}, {0.12, 2, 0.5, 22, 0x3C8A4C}};
    for (const Case& c : cases) {
        const double cx = s.x + c.x * s.w, cw = c.w * s.w, cy = s.y + c.y;
        rounded_rect(cr, cx + 1, cy, cw - 2, c.h, 4);
        fill_gradient_outlined(cr, cy, lighter(hex(c.colour), 0.15), cy + c.h, darker(hex(c.colour), 0.3), 1);
        for (double strap : {cx + cw * 0.3, cx + cw * 0.7})
            line(cr, strap, cy + 1, strap, cy + c.h - 1, hex(0x6A4424), 2);
        rounded_rect(cr, cx + cw / 2 - 6, cy - 2, 12, 4, 2);  // the handle
        fill_outlined(cr, hex(0x30343C), 0.7);
        cairo_rectangle(cr, cx + cw * 0.4, cy + c.h * 0.4, 8, 6);  // a label
        fill_outlined(cr, hex(0xF8E070), 0.5);
    }
}

// Workshop: a heavy bench with a vice, a saw, a cog and the arm of a robot being mended.
void workbench(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    block_face(cr, k, hex(0xC89858), hex(0x6A4424), 12);
    for (double py = s.y + 7; py < s.y + s.h - 14; py += 7)
        line(cr, s.x + 2, py, s.x + s.w - 2, py, hex(0xA87840), 0.8);
    drawers(cr, s.x, s.y + s.h - 12, s.w, 12, 2, hex(0x8A5A34));
    rounded_rect(cr, s.x + 4, s.y + 4, 16, 10, 1.5);  // the vice
    fill_outlined(cr, hex(0x3858A8), 0.9);
    line(cr, s.x + 12, s.y + 14, s.x + 12, s.y + 22, hex(0x808890), 2);
    limb(cr, s.x + 26, s.y + 30, s.x + 40, s.y + 24, s.x + 54, s.y + 28, 4, hex(0xB0B8C0), 0.7);  // the arm
    circle_path(cr, s.x + 40, s.y + 24, 3.5);
    fill_outlined(cr, hex(0xF08030), 0.7);
    cairo_save(cr);  // a cog
    cairo_translate(cr, s.x + s.w - 14, s.y + 12);
    for (int i = 0; i < 8; ++i) {
        cairo_rotate(cr, M_PI / 4);
        cairo_rectangle(cr, -1.5, -8, 3, 4);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 5.5, 0, 2 * M_PI);
    fill_outlined(cr, hex(0xA0A8B0), 0.6);
    circle_path(cr, 0, 0, 2);
    set_color(cr, hex(0xC89858));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_move_to(cr, s.x + 24, s.y + 8);  // the saw
    cairo_line_to(cr, s.x + 48, s.y + 6);
    cairo_line_to(cr, s.x + 48, s.y + 12);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xD8DCE0), 0.6);
    rounded_rect(cr, s.x + 47, s.y + 5, 8, 8, 2);
    fill_outlined(cr, hex(0xC03030), 0.6);
}

// Workshop: a red tool chest on castors, its drawers shut, a spanner left on top.
void tool_chest(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    block_face(cr, k, hex(0xD04040), hex(0xA02828), 40);
    const double fy = s.y + s.h - 40;
    for (int i = 0; i < 4; ++i) {
        rounded_rect(cr, s.x + 4, fy + 2 + i * 8.5, s.w - 8, 7, 1);
        fill_outlined(cr, hex(0xC03434), 0.6);
        cairo_rectangle(cr, s.x + s.w / 2 - 8, fy + 4.5 + i * 8.5, 16, 2);
        set_color(cr, hex(0xE0E4E8));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, s.x + 3, s.y + 3, s.w - 6, fy - s.y - 6);
    fill_outlined(cr, hex(0x30343C), 0.7);  // the rubber mat on top
    limb(cr, s.x + 12, s.y + 10, s.x + s.w - 16, s.y + 20, s.x + s.w - 16, s.y + 20, 3, hex(0xB0B8C0), 0.6);
    circle_path(cr, s.x + s.w - 14, s.y + 21, 3.5);
    fill_outlined(cr, hex(0xB0B8C0), 0.6);
}

// Boiler room: a riveted iron boiler, its fire glowing through the grate, gauges and a valve
// above, a flue going up into the wall.
void boiler(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    block_face(cr, k, hex(0x707880), hex(0x40464E), 44);
    const double fy = s.y + s.h - 44;
    rounded_rect(cr, s.x + 4, s.y + 4, s.w - 8, fy - s.y - 6, 10);  // the drum's round top
    fill_gradient_outlined(cr, s.y + 4, hex(0xA8B0B8), fy, hex(0x60686E), 1.2);
    for (double rx = s.x + 10; rx < s.x + s.w - 8; rx += 10)
        for (double ry : {s.y + 8.0, fy - 6}) {
            circle_path(cr, rx, ry, 1.2);
            set_color(cr, hex(0x40464E));
            cairo_fill(cr);
        }
    rounded_rect(cr, s.x + s.w - 30, s.y + 2, 16, 16, 3);  // the flue
    fill_outlined(cr, hex(0x30343C), 1);
    for (int i = 0; i < 3; ++i) {
        circle_path(cr, s.x + 22 + 26 * i, s.y + 26, 8);
        fill_outlined(cr, hex(0xC8A040), 1);
        circle_path(cr, s.x + 22 + 26 * i, s.y + 26, 6);
        fill_outlined(cr, hex(0xF8F4E8), 0.6);
        line(cr, s.x + 22 + 26 * i, s.y + 26, s.x + 26 + 26 * i - 2 * i, s.y + 22 + 2 * i, hex(0xD02020), 1.4);
    }
    // The firebox door on the front: a grate over the orange glow.
    rounded_rect(cr, s.x + s.w / 2 - 26, fy + 6, 52, 30, 3);
    fill_outlined(cr, hex(0x30343C), 1);
    cairo_pattern_t* fire = cairo_pattern_create_radial(s.x + s.w / 2, fy + 30, 2, s.x + s.w / 2, fy + 30, 26);
    cairo_pattern_add_color_stop_rgb(fire, 0, 1, 0.9, 0.4);
    cairo_pattern_add_color_stop_rgb(fire, 1, 0.85, 0.25, 0.05);
    cairo_rectangle(cr, s.x + s.w / 2 - 22, fy + 10, 44, 22);
    cairo_set_source(cr, fire);
    cairo_fill(cr);
    cairo_pattern_destroy(fire);
    for (double gx = s.x + s.w / 2 - 18; gx < s.x + s.w / 2 + 20; gx += 6)
        line(cr, gx, fy + 10, gx, fy + 32, hex(0x30343C), 2);
    for (double side : {s.x + 10, s.x + s.w - 22}) {  // the red valve wheels either side
        circle_path(cr, side + 6, fy + 20, 6);
        set_color(cr, hex(0xC03030));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        line(cr, side, fy + 20, side + 12, fy + 20, hex(0xC03030), 1.5);
        line(cr, side + 6, fy + 14, side + 6, fy + 26, hex(0xC03030), 1.5);
    }
}

// Boiler room: a wooden bin heaped with coal, a shovel stuck in it.
void coal_bin(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    block_face(cr, k, hex(0x8A5A34), hex(0x5A3A20), 12);
    for (double px = s.x + 10; px < s.x + s.w - 4; px += 12)
        line(cr, px, s.y + s.h - 12, px, s.y + s.h - 1, hex(0x3A2414), 1);
    cairo_rectangle(cr, s.x + 4, s.y + 4, s.w - 8, s.h - 20);
    set_color(cr, hex(0x24242A));
    cairo_fill(cr);
    Scatter sc(k.x0 + 5 * k.y0);
    for (int i = 0; i < 22; ++i) {
        const double cx = s.x + 7 + sc.next() * (s.w - 14), cy = s.y + 7 + sc.next() * (s.h - 26);
        circle_path(cr, cx, cy, 2 + sc.next() * 2);
        set_color(cr, i % 3 ? hex(0x3A3A44) : hex(0x5A5A66));
        cairo_fill(cr);
    }
    limb(cr, s.x + s.w - 22, s.y + 12, s.x + s.w - 10, s.y + 26, s.x + s.w - 10, s.y + 26, 2.5, hex(0x8A5A34), 0.6);
    rounded_rect(cr, s.x + s.w - 30, s.y + 6, 10, 9, 2);
    fill_outlined(cr, hex(0x909AA4), 0.7);
}

// Robot lair: a robot's charging pod: dark steel, a glowing coil, warning stripes, a cable.
void charger(cairo_t* cr, const RoomBlock& k) {
    const Spot s = spot_of(k);
    const double x = s.x, y = s.y, w = s.w, h = s.h;
    block_face(cr, k, hex(0x3A4250), hex(0x22262E), 14);
    circle_path(cr, x + w / 2, y + (h - 14) / 2, w / 2 - 7);
    fill_outlined(cr, hex(0x40E0FF), 1.2);
    circle_path(cr, x + w / 2, y + (h - 14) / 2, w / 2 - 13);
    fill_outlined(cr, hex(0x1A6A90), 1);
    for (double sx = x + 2; sx < x + w - 4; sx += 8) {
        cairo_move_to(cr, sx, y + h - 2);
        cairo_line_to(cr, sx + 4, y + h - 12);
        cairo_line_to(cr, sx + 8, y + h - 12);
        cairo_line_to(cr, sx + 4, y + h - 2);
        cairo_close_path(cr);
        set_color(cr, hex(0xF0C020));
        cairo_fill(cr);
    }
    for (double lx : {x + 4, x + w - 8}) {  // the pod's lamps, one green and one red
        circle_path(cr, lx + 2, y + 4, 2);
        fill_outlined(cr, lx < x + w / 2 ? hex(0x60F060) : hex(0xFF3030), 0.5);
    }
}

}  // namespace

void block_face(cairo_t* cr, const RoomBlock& k, Rgb top, Rgb front, double front_h) {
    const Spot s = spot_of(k);
    cairo_rectangle(cr, s.x, s.y, s.w, s.h);
    set_color(cr, front);
    cairo_fill(cr);
    cairo_rectangle(cr, s.x, s.y, s.w, std::fmax(0, s.h - front_h));
    set_color(cr, top);
    cairo_fill(cr);
    cairo_rectangle(cr, s.x + 0.5, s.y + 0.5, s.w - 1, s.h - 1);
    set_color(cr, OUTLINE);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void paint_furniture(cairo_t* cr, const RoomBlock& k) {
    switch (k.kind) {
        case BlockKind::lab_bench: lab_bench(cr, k); break;
        case BlockKind::specimen_case: specimen_case(cr, k); break;
        case BlockKind::desk: office_desk(cr, k); break;
        case BlockKind::plant: plant(cr, k); break;
        case BlockKind::bookcase: bookcase(cr, k); break;
        case BlockKind::cauldron: cauldron(cr, k); break;
        case BlockKind::counter: counter(cr, k); break;
        case BlockKind::pillar: column(cr, k); break;
        case BlockKind::crate: crate(cr, k); break;
        case BlockKind::barrels: barrels(cr, k); break;
        case BlockKind::sacks: sacks(cr, k); break;
        case BlockKind::dresser: dresser(cr, k); break;
        case BlockKind::bed: bed(cr, k); break;
        case BlockKind::bench: bench(cr, k); break;
        case BlockKind::luggage: luggage(cr, k); break;
        case BlockKind::workbench: workbench(cr, k); break;
        case BlockKind::tool_chest: tool_chest(cr, k); break;
        case BlockKind::boiler: boiler(cr, k); break;
        case BlockKind::coal_bin: coal_bin(cr, k); break;
        case BlockKind::charger: charger(cr, k); break;
        case BlockKind::back_wall:
        case BlockKind::side_wall:
        case BlockKind::front_ledge: break;  // the frame is the room's own
    }
}
