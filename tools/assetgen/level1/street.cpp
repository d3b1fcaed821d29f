/*
 * Paints the street scenery with cairo: a 640-wide background that repeats sideways, and separate
 * pictures of houses, a restaurant, an apartment block, a lawn, a manhole and a hydrant. Shapes go
 * down back to front, so the order of calls decides what hides what, and y grows downward. The
 * buildings are put together from small helpers that share y = 135 as the ground line. Scattered
 * details take their numbers from seeded Scatter sequences, so adding, dropping or reordering a
 * next() call moves whatever is drawn from the same sequence afterwards.
 */
#include "level1/street.h"

#include <cmath>

#include "kit/draw_kit.h"

namespace {

constexpr double OL = 1.4;

// Draws fn at x - 640, x and x + 640, so anything crossing an edge of the tile wraps.
template <typename F>
void wrapped(cairo_t* cr, F fn) {
    // fn runs three times and must paint the same thing each time, or the two edges of the tile
    // would not match. Callers therefore take their random numbers before the call, or reseed
    // inside fn. A shape spanning 620 to 670 shows its last 30 columns again at 0 to 30 through
    // the -640 copy.
    for (double dx : {-640.0, 0.0, 640.0}) {
        cairo_save(cr);
        cairo_translate(cr, dx, 0);
        fn();
        cairo_restore(cr);
    }
}

// Four overlapping circles filled as one path, so their overlaps leave no seams. The cloud reaches
// from x - 14s to x + 47s: at x = 572 and s = 1.5 it ends at 642.5, past the tile's edge, which is
// why the caller wraps it.
void cloud(cairo_t* cr, double x, double y, double s, Rgb c) {
    cairo_new_path(cr);
    circle_path(cr, x, y, 14 * s);
    circle_path(cr, x + 16 * s, y - 8 * s, 17 * s);
    circle_path(cr, x + 34 * s, y - 2 * s, 13 * s);
    circle_path(cr, x + 20 * s, y + 5 * s, 13 * s);
    set_color(cr, c);
    cairo_fill(cr);
}

// x, y, w and h describe the glass; the frame is a rectangle 1.5 larger on each side, painted
// first so the glass covers its middle. A 24 x 22 window thus takes up 27 x 25, which matters when
// placing it close to other parts.
void window(cairo_t* cr, double x, double y, double w, double h, bool lit) {
    cairo_rectangle(cr, x - 1.5, y - 1.5, w + 3, h + 3);
    fill_outlined(cr, hex(0xFAFAF4), 1.0);
    cairo_rectangle(cr, x, y, w, h);
    if (lit)
        fill_gradient_outlined(cr, y, hex(0xFFF2B0), y + h, hex(0xF6C860), 1.0);
    else
        fill_gradient_outlined(cr, y, hex(0xCDEBFF), y + h, hex(0x6E9CCB), 1.0);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    set_color(cr, hex(0xFAFAF4));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// Placed by its centre and height, standing on the ground line. With cx = 82, w = 20 and h = 36
// the leaf spans x 72 to 92 and y 99 to 133, where it meets the step; the step is 2 wider on both
// sides and ends at 136.
void door(cairo_t* cr, double cx, double w, double h, Rgb c) {
    double x = cx - w / 2, y = 135 - h;
    cairo_rectangle(cr, x - 2, 133, w + 4, 3);
    fill_outlined(cr, hex(0xB8B0A4), 1.0);
    rounded_rect(cr, x, y, w, h - 2, 2);
    fill_outlined(cr, c, OL);
    rounded_rect(cr, x + 3, y + 4, w - 6, h * 0.3, 1);
    fill_outlined(cr, darker(c, 0.15), 1.0);
    circle_path(cr, x + w - 4.5, y + h * 0.55, 1.6);
    fill_outlined(cr, hex(0xFFD850), 0.8);
}

// Only the top is given, because the walls run down to the ground line at 135. The shading is
// derived from c, lighter above and darker below.
void walls(cairo_t* cr, double x0, double x1, double top, Rgb c) {
    cairo_rectangle(cr, x0, top, x1 - x0, 135 - top);
    fill_gradient_outlined(cr, top, lighter(c, 0.12), 135, darker(c, 0.08), OL);
}

// peak is the smaller y. The triangle is traced twice, once to be filled and once as the clip for
// the shingles.
void gable(cairo_t* cr, double x0, double x1, double base, double peak, Rgb c) {
    cairo_move_to(cr, x0, base);
    cairo_line_to(cr, (x0 + x1) / 2, peak);
    cairo_line_to(cr, x1, base);
    cairo_close_path(cr);
    fill_gradient_outlined(cr, peak, lighter(c, 0.1), base, darker(c, 0.15), OL);
    // Rows of shingles.
    cairo_save(cr);
    // With the triangle as clip, the shingle lines can run straight from x0 to x1 and are cut off
    // at the slopes. The save and restore around this keep the clip from cutting whatever is drawn
    // next.
    cairo_move_to(cr, x0, base);
    cairo_line_to(cr, (x0 + x1) / 2, peak);
    cairo_line_to(cr, x1, base);
    cairo_close_path(cr);
    cairo_clip(cr);
    // For a peak at 16 and a base at 72 the lines fall at 24, 32, 40, 48, 56 and 64; the base
    // itself gets none, as the outline is already there.
    for (double y = peak + 8; y < base; y += 8) {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
    }
    set_color(cr, darker(c, 0.3));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void chimney(cairo_t* cr, double x, double y, double h) {
    cairo_rectangle(cr, x, y, 12, h);
    fill_outlined(cr, hex(0xA0503C), OL);
    cairo_rectangle(cr, x - 2, y - 3, 16, 4);
    fill_outlined(cr, hex(0x6A6A70), OL);
}

// Adds mortar lines over walls already painted with the same x0, x1, top and colour, so it has to
// come after walls() and before the windows and doors, which would otherwise be lined too.
void bricks(cairo_t* cr, double x0, double x1, double top, Rgb c) {
    cairo_save(cr);
    cairo_rectangle(cr, x0, top, x1 - x0, 135 - top);
    cairo_clip(cr);
    set_color(cr, darker(c, 0.25));
    cairo_set_line_width(cr, 0.8);
    int row = 0;
    for (double y = top + 5; y < 135; y += 5, ++row) {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
        // Odd rows start 5 further right, half of the 10-wide brick, which gives the staggered
        // bond. From top = 22 the last line is at 132 and its upright joints would end at 137; the
        // clip stops them at 135.
        for (double x = x0 + (row % 2) * 5; x < x1; x += 10) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 5);
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Circles of radius 7 centred at 128, so they rest on the ground line, and 9 apart, so they
// overlap. The limit x + w applies to the centres: x = 118 and w = 34 puts the last one at 151,
// and the bush ends at 158 rather than 152.
void bush(cairo_t* cr, double x, double w) {
    cairo_new_path(cr);
    for (double bx = x + 6; bx < x + w; bx += 9) circle_path(cr, bx, 128, 7);
    fill_outlined(cr, hex(0x3E9A3E), OL);
}

// The lawns' grass in rows top..top + 46 of columns 0..w: a gradient with paler mown stripes,
// flowers dotted in it (each drawn through place, which may repeat it) and a stone edge at its foot.
template <typename Place>
void lawn_grass(cairo_t* cr, double top, double w, int flower_count, Place place) {
    // The height of 46 is repeated by the street tile, which places this block 46 above the
    // sidewalk; change them together.
    cairo_rectangle(cr, 0, top, w, 46);
    fill_gradient_outlined(cr, top, hex(0x58B040), top + 46, hex(0x78CC50), 0);
    for (int i = 0; i < 4; ++i) {
        // The stripes start at top + 14, just under a hedge drawn from the same top, whose
        // scallops reach down to top + 12.5.
        cairo_rectangle(cr, 0, top + 14 + i * 7, w, 3.5);
        set_color(cr, hex(0x9ADC68), 0.45);
        cairo_fill(cr);
    }
    Scatter flowers(5);
    for (int i = 0; i < flower_count; ++i) {
        // Taken outside place, so repeated copies of a flower share one position. For next()
        // between 0 and 1, x stays within 2 to w - 2, which leaves room for the two-wide square,
        // and y within top + 18 to top + 38, clear of the hedge above and the stone edge at top +
        // 42.
        double x = 2 + flowers.next() * (w - 4), y = top + 18 + flowers.next() * 20;
        place([&] {
            cairo_rectangle(cr, std::floor(x), std::floor(y), 2, 2);
            set_color(cr, i % 3 == 0 ? hex(0xFFE040) : i % 3 == 1 ? WHITE : hex(0xF07030));
            cairo_fill(cr);
        });
    }
    cairo_rectangle(cr, 0, top + 42, w, 4);
    set_color(cr, hex(0xB8B0A4));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, top + 42, w, 1);
    set_color(cr, hex(0x8A847C));
    cairo_fill(cr);
}

// A clipped hedge w columns long from row top: 9 rows of leaves, scalloped along the foot every step.
void hedge(cairo_t* cr, double top, double w, double step) {
    // Painted over the grass, so it must follow lawn_grass.
    cairo_rectangle(cr, 0, top, w, 9);
    set_color(cr, hex(0x2E7A30));
    cairo_fill(cr);
    for (double x = 0; x < w; x += step) {
        // The half width is 7/12 of a step, slightly more than half, so neighbouring scallops
        // overlap: a step of 12 gives 7, an overlap of 2. They hang 3.5 below the hedge's 9 rows.
        ellipse_path(cr, x + step / 2, top + 9, step * 7 / 12, 3.5);
        set_color(cr, hex(0x2E7A30));
        cairo_fill(cr);
    }
}

}  // namespace

// Paints the whole 640 x 480 background from the sky down to the lower pavement. dusk changes the
// colours, adds stars, and picks another seed, so the clouds, towers and trees also stand
// elsewhere than by day.
void draw_street_tile(cairo_t* cr, bool dusk) {
    // Sky.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, GRASS_TOP);
    Rgb top = dusk ? hex(0x1E2860) : hex(0x4A9AE8), mid = dusk ? hex(0x8A4C8C) : hex(0x8CC6F2),
        low = dusk ? hex(0xFFA050) : hex(0xD8F0FF);
    cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(sky, 0.6, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, low.r, low.g, low.b);
    // Goes two rows below the grass line, so no gap can show between sky and ground; the grass
    // painted later covers the surplus.
    cairo_rectangle(cr, 0, 0, 640, GRASS_TOP + 2);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    // The context holds its own reference to the pattern while it is the source, so this gives up
    // just the one made by the create call.
    cairo_pattern_destroy(sky);

    // One sequence feeds the stars, clouds, towers and trees in turn. Changing how many numbers
    // one of them takes rearranges those that follow.
    Scatter scatter(dusk ? 11 : 7);
    if (dusk)
        for (int i = 0; i < 60; ++i) {
            double x = scatter.next() * 640, y = scatter.next() * 110;
            circle_path(cr, x, y, 0.6 + scatter.next() * 0.9);
            set_color(cr, WHITE, 0.5 + scatter.next() * 0.5);
            cairo_fill(cr);
        }
    for (int i = 0; i < 5; ++i) {
        // One cloud to each of five 128-wide slots, which add up to 640; the random shift of up to
        // 60 varies the spacing without letting the clouds bunch together.
        double x = i * 128 + scatter.next() * 60, y = 40 + scatter.next() * 70, s = 0.8 + scatter.next() * 0.7;
        Rgb c = dusk ? hex(0xD88A7A) : WHITE;
        wrapped(cr, [&] { cloud(cr, x, y, s, c); });
    }
    // Distant city: two rows of towers, the far one paler.
    for (int layer = 0; layer < 2; ++layer) {
        // Layer 0 is the far row: paler, taller (70 to 140 against 40 to 110) and painted first,
        // so the near row stands in front of it.
        Rgb c = dusk ? (layer ? hex(0x3A3460) : hex(0x5A4A78)) : (layer ? hex(0x8EA8C8) : hex(0xAFC4DC));
        double x = layer * 23;
        // Towers are added until one starts beyond the right edge. The last may stick out past
        // 640, and wrapped carries the overhang round to the left edge.
        while (x < 640) {
            double w = 26 + scatter.next() * 40, h = (layer ? 40 : 70) + scatter.next() * 70;
            double base = GRASS_TOP + 2, bx = x;
            bool antenna = scatter.next() > 0.7;
            // Gives the tower's windows a sequence of their own. The shared one then advances by
            // the same five numbers per tower, however many windows fit on it.
            uint32_t window_seed = static_cast<uint32_t>(scatter.next() * 1e6);
            wrapped(cr, [&] {
                cairo_rectangle(cr, bx, base - h, w, h);
                set_color(cr, c);
                cairo_fill(cr);
                if (antenna) {
                    cairo_rectangle(cr, bx + w / 2 - 1, base - h - 12, 2, 12);
                    // Uses the colour still set from the tower, so it has to come before the
                    // windows change the source.
                    cairo_fill(cr);
                }
                // Created inside the wrapped function on purpose: each copy starts again from the
                // same seed and lights the same windows, so a tower cut by the edge matches its
                // other half.
                Scatter lights(window_seed);
                // The limits keep a margin: a tower 40 wide and 70 high gets columns at 4, 12, 20
                // and 28 and rows at 6, 16, 26, 36 and 46 from its top left corner.
                for (double wy = base - h + 6; wy < base - 20; wy += 10)
                    for (double wx = bx + 4; wx < bx + w - 6; wx += 8) {
                        // A number is taken for dark windows too. The lower threshold at dusk
                        // lights more of them; dark ones are not drawn and show the wall colour.
                        bool on = lights.next() > (dusk ? 0.45 : 0.8);
                        if (!on) continue;
                        cairo_rectangle(cr, wx, wy, 4, 5);
                        set_color(cr, dusk ? hex(0xFFD870) : lighter(c, 0.35));
                        cairo_fill(cr);
                    }
            });
            x += w + 6 + scatter.next() * 20;
        }
    }
    // Trees along the horizon.
    for (int i = 0; i < 16; ++i) {
        double x = i * 40 + scatter.next() * 20, r = 14 + scatter.next() * 10;
        Rgb c = dusk ? hex(0x2E5A40) : hex(0x5AAE5A);
        wrapped(cr, [&] {
            // Centred half a radius above the grass line: a tree of radius 20 rises 30 above it,
            // and the 10 below are covered by the grass.
            circle_path(cr, x, GRASS_TOP - r * 0.5, r);
            set_color(cr, c);
            cairo_fill(cr);
        });
    }
    // Grass where the houses stand, mown like their lawns so the lawns run into it; darker at dusk.
    cairo_rectangle(cr, 0, GRASS_TOP, 640, SIDEWALK_TOP - 46 - GRASS_TOP);
    set_color(cr, hex(0x58B040));
    cairo_fill(cr);
    // 96 flowers over 640 columns are about as dense as the 14 that draw_lawn spreads over 94.
    lawn_grass(cr, SIDEWALK_TOP - 46, 640, 96, [&](auto fn) { wrapped(cr, fn); });
    // A hedge along the back, as at the top of every lawn, so the gaps between lawns show it too.
    hedge(cr, GRASS_TOP, 640, 640.0 / 50);
    if (dusk) {
        // A see-through dark blue over the finished grass, flowers and hedge, so they darken
        // together. It has to come after them and before the pavement, which has dusk colours of
        // its own.
        cairo_rectangle(cr, 0, GRASS_TOP, 640, SIDEWALK_TOP - GRASS_TOP);
        set_color(cr, hex(0x102050), 0.45);
        cairo_fill(cr);
    }

    // The sidewalk the rider rides on, in slabs that repeat every 64 pixels.
    auto pavement = [&](double y0, double y1) {
        cairo_rectangle(cr, 0, y0, 640, y1 - y0);
        fill_gradient_outlined(cr, y0, dusk ? hex(0xB0A8A8) : hex(0xE2DCD0), y1, dusk ? hex(0x8C8488) : hex(0xC8C0B2),
                               0);
        set_color(cr, dusk ? hex(0x706870) : hex(0xA49C90));
        cairo_set_line_width(cr, 1.5);
        for (double x = 0; x < 640; x += 64) {
            cairo_move_to(cr, x + 0.75, y0);
            cairo_line_to(cr, x + 0.75, y1);
        }
        cairo_stroke(cr);
    };
    pavement(SIDEWALK_TOP, KERB_TOP);
    cairo_move_to(cr, 0, (SIDEWALK_TOP + KERB_TOP) / 2 + 0.5);
    // The added 0.5 puts a line of width 1 squarely on one row of pixels when the midpoint is a
    // whole number; without it the line would blur over two.
    cairo_line_to(cr, 640, (SIDEWALK_TOP + KERB_TOP) / 2 + 0.5);
    set_color(cr, dusk ? hex(0x807880) : hex(0xB4AC9E));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Kerbs: a light top and a darker face.
    cairo_rectangle(cr, 0, KERB_TOP, 640, 2);
    set_color(cr, dusk ? hex(0xC8C0C0) : hex(0xF4F0E8));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, KERB_TOP + 2, 640, ROAD_TOP - KERB_TOP - 2);
    set_color(cr, dusk ? hex(0x605860) : hex(0x8A847C));
    cairo_fill(cr);
    // The road with two lanes.
    cairo_rectangle(cr, 0, ROAD_TOP, 640, ROAD_BOTTOM - ROAD_TOP);
    fill_gradient_outlined(cr, ROAD_TOP, dusk ? hex(0x34343E) : hex(0x56585F), ROAD_BOTTOM,
                           dusk ? hex(0x2A2A32) : hex(0x4A4C52), 0);
    // A separate sequence with a fixed seed, so the grit lies in the same places by day and at
    // dusk.
    Scatter grit(3);
    for (int i = 0; i < 500; ++i) {
        double x = std::floor(grit.next() * 640),
               y = ROAD_TOP + 1 + std::floor(grit.next() * (ROAD_BOTTOM - ROAD_TOP - 2));
        // The y range leaves one row free next to both edges of the road.
        cairo_rectangle(cr, x, y, 1, 1);
        set_color(cr, grit.next() > 0.5 ? hex(0x6A6C74) : hex(0x404248));
        cairo_fill(cr);
    }
    for (double x = 0; x < 640; x += 80) {
        // Eight dashes at intervals of 80, the first from 10 to 54. None touches the tile's edge,
        // so they repeat without wrapping.
        cairo_rectangle(cr, x + 10, LANE_LINE - 1.5, 44, 3);
        set_color(cr, dusk ? hex(0xE0D8A0) : hex(0xFAF6E0));
        cairo_fill(cr);
    }
    // Thin tyre tracks where the wheels of each lane run.
    for (double y : {395.0, 440.0}) {
        // Each track ends at y and covers the three rows above it. It is laid over the road and
        // grit in thin black, so both still show through.
        cairo_rectangle(cr, 0, y - 3, 640, 3);
        set_color(cr, BLACK, 0.12);
        cairo_fill(cr);
    }
    // The lower kerb mirrors the upper one: its dark strip is next to the road and the light one
    // borders the pavement.
    cairo_rectangle(cr, 0, ROAD_BOTTOM, 640, 2);
    set_color(cr, dusk ? hex(0x605860) : hex(0x8A847C));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, ROAD_BOTTOM + 2, 640, LOWER_WALK_TOP - ROAD_BOTTOM - 2);
    set_color(cr, dusk ? hex(0xC8C0C0) : hex(0xF4F0E8));
    cairo_fill(cr);
    pavement(LOWER_WALK_TOP, 480);
}

// Styles 0 to 5 have their own case and any other number, negative ones included, gives the
// A-frame, so something is drawn for every value. Within a case the order matters: walls, then the
// roof over their top edge, then windows, doors and bushes.
void draw_house(cairo_t* cr, int style) {
    switch (style) {
        case 0:  // cottage: yellow, red gable, chimney
            // Drawn before the roof, which hides its foot: the chimney spans y 22 to 62, while the
            // slope crosses it between about 35 and 45.
            chimney(cr, 106, 22, 40);
            walls(cr, 22, 142, 70, hex(0xF6D36B));
            // The base at 72 lies 2 below the top of the walls and covers their upper outline; the
            // ends at 12 and 152 make eaves that overhang by 10.
            gable(cr, 12, 152, 72, 16, hex(0xC8402F));
            window(cr, 36, 86, 24, 22, false);
            window(cr, 104, 86, 24, 22, true);
            window(cr, 72, 40, 20, 18, false);
            door(cr, 82, 20, 36, hex(0x3A6AB0));
            bush(cr, 26, 24);
            break;
        case 1:  // tall blue house on two storeys
            walls(cr, 30, 134, 44, hex(0x6FA8DC));
            gable(cr, 22, 142, 46, 4, hex(0x505866));
            for (double x : {42.0, 72.0, 102.0}) window(cr, x, 56, 20, 22, x == 72.0);
            window(cr, 42, 94, 20, 22, false);
            window(cr, 102, 94, 20, 22, true);
            door(cr, 82, 18, 34, hex(0xE8E4D8));
            // A band between the storeys. The upper window frames end at 79.5 and the lower ones
            // start at 92.5, so 84 to 87 is free.
            cairo_rectangle(cr, 30, 84, 104, 3);
            fill_outlined(cr, hex(0xF4F4F0), 1.0);
            break;
        case 2:  // brick town house with a flat roof and bay window
            walls(cr, 28, 136, 22, hex(0xB5523B));
            bricks(cr, 28, 136, 22, hex(0xB5523B));
            // The flat roof's cap reaches down to 24, over the wall's top edge at 22, so it has to
            // follow the walls and bricks.
            cairo_rectangle(cr, 24, 16, 116, 8);
            fill_outlined(cr, hex(0xF0EAE0), OL);
            for (double x : {40.0, 70.0, 100.0}) window(cr, x, 34, 22, 26, false);
            cairo_move_to(cr, 34, 70);
            cairo_line_to(cr, 84, 70);
            cairo_line_to(cr, 80, 112);
            cairo_line_to(cr, 38, 112);
            cairo_close_path(cr);
            fill_outlined(cr, hex(0xF0EAE0), OL);
            window(cr, 42, 76, 34, 30, true);
            door(cr, 110, 20, 40, hex(0x2E7A4A));
            break;
        case 3:  // wide green bungalow with a hip roof and porch
            walls(cr, 12, 152, 80, hex(0x8CC084));
            cairo_move_to(cr, 2, 84);
            cairo_line_to(cr, 40, 44);
            cairo_line_to(cr, 124, 44);
            cairo_line_to(cr, 162, 84);
            cairo_close_path(cr);
            fill_gradient_outlined(cr, 44, hex(0x8A6450), 84, hex(0x5E4030), OL);
            window(cr, 24, 94, 28, 22, false);
            window(cr, 112, 94, 28, 22, true);
            cairo_rectangle(cr, 62, 86, 40, 4);
            fill_outlined(cr, hex(0xF4F4F0), 1.0);
            for (double x : {62.0, 99.0}) {
                // The posts stand from 62 to 65 and from 99 to 102, flush with the ends of the
                // 40-wide beam, and leave the door at 72 to 92 free.
                cairo_rectangle(cr, x, 90, 3, 45);
                fill_outlined(cr, hex(0xF4F4F0), 1.0);
            }
            door(cr, 82, 20, 38, hex(0xC84A30));
            bush(cr, 118, 34);
            break;
        case 4:  // white house, blue roof, garage
            // The garage comes first because the main house overlaps it: the garage roof starts at
            // 100, while the house wall runs to 104 and its gable to 112.
            walls(cr, 104, 156, 86, hex(0xE8E8E0));
            cairo_rectangle(cr, 100, 80, 60, 7);
            fill_outlined(cr, hex(0x3A6AB0), OL);
            rounded_rect(cr, 110, 96, 40, 39, 1);
            fill_outlined(cr, hex(0xD0D4DC), OL);
            for (double y = 104; y < 134; y += 8) {
                cairo_move_to(cr, 111, y);
                cairo_line_to(cr, 149, y);
            }
            set_color(cr, hex(0x9098A4));
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
            walls(cr, 16, 104, 62, hex(0xF4F2EC));
            gable(cr, 8, 112, 64, 14, hex(0x3A6AB0));
            circle_path(cr, 60, 46, 8);
            fill_outlined(cr, hex(0xFAFAF4), 1.0);
            circle_path(cr, 60, 46, 5.5);
            fill_gradient_outlined(cr, 40, hex(0xCDEBFF), 52, hex(0x6E9CCB), 1.0);
            window(cr, 26, 78, 22, 24, false);
            window(cr, 72, 78, 22, 24, false);
            door(cr, 60, 18, 32, hex(0xE0A030));
            break;
        case 5:  // terracotta house with a tiled roof and arches
            walls(cr, 20, 144, 58, hex(0xE8A86A));
            cairo_move_to(cr, 10, 62);
            cairo_line_to(cr, 34, 30);
            cairo_line_to(cr, 130, 30);
            cairo_line_to(cr, 154, 62);
            cairo_close_path(cr);
            fill_gradient_outlined(cr, 30, hex(0xD86440), 62, hex(0xA8442A), OL);
            cairo_save(cr);
            // The roof outline is traced again as a clip, so that the rows of tiles can overrun
            // the slanted sides and be trimmed.
            cairo_move_to(cr, 10, 62);
            cairo_line_to(cr, 34, 30);
            cairo_line_to(cr, 130, 30);
            cairo_line_to(cr, 154, 62);
            cairo_close_path(cr);
            cairo_clip(cr);
            for (double y = 38; y < 62; y += 7) {
                for (double x = 10; x < 156; x += 8) {
                    // Starts each tile apart; otherwise cairo_arc would join it to the end of the
                    // previous one with a straight line. Angles from 0 to pi give the lower half
                    // of the circle, since y grows downward.
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x + 4, y, 4, 0, M_PI);
                }
                set_color(cr, hex(0x8A3420));
                cairo_set_line_width(cr, 1.0);
                cairo_stroke(cr);
            }
            cairo_restore(cr);
            for (double x : {34.0, 108.0}) {
                cairo_move_to(cr, x, 110);
                cairo_line_to(cr, x, 82);
                // From pi to 2 pi the arc passes over the top, starting exactly where the left
                // side ended. Its highest point is 82 - 11 = 71, where the gradient begins.
                cairo_arc(cr, x + 11, 82, 11, M_PI, 2 * M_PI);
                cairo_line_to(cr, x + 22, 110);
                cairo_close_path(cr);
                fill_gradient_outlined(cr, 71, hex(0xCDEBFF), 110, hex(0x6E9CCB), OL);
            }
            cairo_move_to(cr, 70, 135);
            cairo_line_to(cr, 70, 96);
            cairo_arc(cr, 82, 96, 12, M_PI, 2 * M_PI);
            cairo_line_to(cr, 94, 135);
            cairo_close_path(cr);
            fill_outlined(cr, hex(0x7A4A2A), OL);
            rounded_rect(cr, 128, 118, 12, 17, 2);
            fill_outlined(cr, hex(0xC86A3A), 1.0);
            // The plant's lower edge is at 120, 2 below the rim of the pot, so the two do not come
            // apart.
            circle_path(cr, 134, 112, 8);
            fill_outlined(cr, hex(0x3E9A3E), 1.0);
            break;
        default:  // teal A-frame with a tall window
            // Three triangles of shrinking size, roof, front and window, share the axis x = 82.
            // The window ends at 96 and the door starts at 103, so they stay apart.
            cairo_move_to(cr, 22, 135);
            cairo_line_to(cr, 82, 4);
            cairo_line_to(cr, 142, 135);
            cairo_close_path(cr);
            fill_gradient_outlined(cr, 4, hex(0x4A8A7A), 135, hex(0x2E6054), OL);
            cairo_move_to(cr, 42, 135);
            cairo_line_to(cr, 82, 42);
            cairo_line_to(cr, 122, 135);
            cairo_close_path(cr);
            fill_gradient_outlined(cr, 42, hex(0xB4E0D8), 135, hex(0x8CC8BC), OL);
            cairo_move_to(cr, 66, 96);
            cairo_line_to(cr, 82, 58);
            cairo_line_to(cr, 98, 96);
            cairo_close_path(cr);
            fill_gradient_outlined(cr, 58, hex(0xFFF2B0), 96, hex(0xF6C860), OL);
            cairo_move_to(cr, 82, 58);
            cairo_line_to(cr, 82, 96);
            set_color(cr, hex(0xFAFAF4));
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
            door(cr, 82, 18, 32, hex(0xF0C040));
            bush(cr, 130, 26);
            break;
    }
}

void draw_restaurant(cairo_t* cr) {
    walls(cr, 6, 158, 44, hex(0xFFF1D6));
    // The sign on the roof: the start of the run.
    cairo_rectangle(cr, 40, 34, 4, 12);
    cairo_rectangle(cr, 120, 34, 4, 12);
    fill_outlined(cr, hex(0x6A6A70), 1.0);
    rounded_rect(cr, 14, 4, 136, 32, 6);
    fill_gradient_outlined(cr, 4, hex(0xFFE060), 36, hex(0xF0B020), OL + 0.4);
    // Centred at 92 although the board's middle is 82, which leaves the left end free for the
    // slice at 22 to 44.
    outlined_text(cr, 92, 30, "PIZZA", 22, hex(0xB82010), WHITE, 1.6, Align::center);
    // A slice beside the name.
    cairo_move_to(cr, 22, 10);
    cairo_line_to(cr, 44, 12);
    cairo_line_to(cr, 32, 32);
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xFFC040), 1.2);
    // The first element names std::pair so that the compiler can work out the list's type; the
    // bare braces after it then convert to that type.
    for (auto [x, y] : {std::pair{30.0, 15.0}, {36.0, 17.0}, {32.0, 23.0}}) {
        circle_path(cr, x, y, 2);
        fill_outlined(cr, hex(0xD03020), 0.8);
    }
    // Striped awning over the front.
    for (int i = 0; i < 10; ++i) {
        // Ten stripes of 15.2 make 152, the exact width of the wall from 6 to 158. Changing the
        // count or the wall means recalculating this.
        double x = 6 + i * 15.2;
        cairo_move_to(cr, x, 56);
        cairo_line_to(cr, x + 15.2, 56);
        cairo_line_to(cr, x + 15.2, 70);
        // Runs from the right corner round the bottom to the left one, so closing the path draws
        // the left side. The radius is half a stripe, and the scallop ends at 77.6, above the shop
        // window at 84.
        cairo_arc(cr, x + 7.6, 70, 7.6, 0, M_PI);
        cairo_close_path(cr);
        fill_outlined(cr, i % 2 ? WHITE : hex(0xE03C32), 1.0);
    }
    // Warm shop window and the door.
    rounded_rect(cr, 16, 84, 86, 40, 2);
    fill_gradient_outlined(cr, 84, hex(0xFFF0B0), 124, hex(0xF4B850), OL);
    for (double x : {30.0, 58.0, 86.0}) {  // people at their tables
        circle_path(cr, x, 104, 5);
        set_color(cr, hex(0xC89060), 0.9);
        cairo_fill(cr);
        cairo_rectangle(cr, x - 9, 112, 18, 3);
        set_color(cr, hex(0x9A5A30));
        cairo_fill(cr);
    }
    // The bar comes after the people, so it passes in front of the one seated at 58.
    cairo_move_to(cr, 59, 84);
    cairo_line_to(cr, 59, 124);
    set_color(cr, hex(0xFAFAF4));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    door(cr, 130, 26, 48, hex(0x2E7A4A));
    rounded_rect(cr, 119, 95, 22, 10, 1.5);
    fill_outlined(cr, WHITE, 0.8);
    text(cr, 130, 102.5, "OPEN", 6, hex(0xD03020), true, Align::center);
}

void draw_apartment(cairo_t* cr) {
    const Rgb facade = hex(0x7AA6D6);
    walls(cr, 12, 152, 6, facade);
    cairo_rectangle(cr, 8, 2, 148, 7);
    fill_outlined(cr, hex(0xE8ECF4), OL);
    for (int floor = 0; floor < 3; ++floor)
        for (int col = 0; col < 4; ++col) {
            double x = 22 + col * 32, y = 16 + floor * 26;
            // Lights the windows where floor + col divides by 3, a diagonal pattern: columns 0 and
            // 3 on the top floor, 2 on the next and 1 on the lowest.
            window(cr, x, y, 18, 18, (floor + col) % 3 == 0);
        }
    // The customer waving from a window: where the food goes.
    circle_path(cr, 95, 45, 5);
    fill_outlined(cr, hex(0xF0BE96), 1.0);
    limb(cr, 99, 48, 103, 43, 104, 37, 2.2, hex(0xF0BE96), 1.0);
    // Entrance with its name and a star over the door.
    rounded_rect(cr, 40, 94, 84, 14, 3);
    fill_gradient_outlined(cr, 94, hex(0x2E7A3E), 108, hex(0x1E5A2A), OL);
    text(cr, 82, 104.5, "APARTMENTS", 9.5, WHITE, true, Align::center);
    cairo_rectangle(cr, 66, 108, 32, 27);
    fill_outlined(cr, hex(0xE8ECF4), OL);
    door(cr, 82, 24, 26, hex(0xC8402F));
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Starts straight up and turns 36 degrees per step, alternating between radius 7 and 3.2,
        // which gives five points. The first corner is at (82, 79).
        double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 3.2 : 7;
        cairo_line_to(cr, 82 + r * std::cos(a), 86 + r * std::sin(a));
    }
    cairo_close_path(cr);
    fill_outlined(cr, hex(0xFFE040), 1.0);
    window(cr, 22, 112, 30, 16, true);
    window(cr, 112, 112, 30, 16, false);
}

// Fills a 94 x 46 area from the origin. Flowers go straight through place and are drawn once,
// without the copies the street tile needs.
void draw_lawn(cairo_t* cr) {
    // Grass from a hedge at the top to a stone edge at the bottom; nothing round, so it stretches.
    lawn_grass(cr, 0, 94, 14, [&](auto fn) { fn(); });
    hedge(cr, 0, 94, 12);
}

void draw_manhole(cairo_t* cr) {
    ellipse_path(cr, 21, 6.5, 20, 5.9);
    fill_outlined(cr, hex(0x6A6C72), 1.3);
    ellipse_path(cr, 21, 6.6, 16.5, 4.4);
    fill_gradient_outlined(cr, 2, hex(0x3E4046), 11, hex(0x56585E), 1.0);
    cairo_save(cr);
    // Traces the lid again as a clip, so the slanted bars and the cross line stop at its rim
    // instead of running over the ring.
    ellipse_path(cr, 21, 6.6, 16.5, 4.4);
    cairo_clip(cr);
    for (double x = 6; x < 40; x += 5) {
        cairo_move_to(cr, x, 1);
        cairo_line_to(cr, x + 3, 12);
    }
    cairo_move_to(cr, 2, 6.5);
    cairo_line_to(cr, 40, 6.5);
    set_color(cr, hex(0x7A7C84));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void draw_hydrant(cairo_t* cr) {
    const Rgb red = hex(0xE0302A);
    rounded_rect(cr, 4, 40, 26, 6.5, 2);
    fill_outlined(cr, darker(red, 0.2), OL);
    rounded_rect(cr, 9, 14, 16, 28, 2);
    fill_gradient_outlined(cr, 14, lighter(red, 0.2), 42, darker(red, 0.1), OL);
    for (double x : {3.0, 25.0}) {
        rounded_rect(cr, x, 21, 6, 8, 1.5);
        fill_outlined(cr, red, OL);
        // x < 10 tells the left nozzle from the right one, so both caps face outward: the left cap
        // spans 2 to 4 and the right one 30 to 32, equally far from the centre at 17.
        rounded_rect(cr, x + (x < 10 ? -1 : 5), 22.5, 2, 5, 0.8);
        fill_outlined(cr, hex(0xC8C8CC), 1.0);
    }
    rounded_rect(cr, 7, 12, 20, 4, 1.5);
    fill_outlined(cr, darker(red, 0.15), OL);
    cairo_move_to(cr, 9, 13);
    // With its ends at 13 and control points at 3 the curve peaks at 5.5, not 3; the knob painted
    // next ends at 6 and so just overlaps the dome.
    cairo_curve_to(cr, 9, 3, 25, 3, 25, 13);
    cairo_close_path(cr);
    fill_outlined(cr, red, OL);
    rounded_rect(cr, 14.5, 1, 5, 5, 1);
    fill_outlined(cr, hex(0xC8C8CC), 1.0);
    circle_path(cr, 17, 30, 3.6);
    fill_outlined(cr, hex(0xC8C8CC), 1.0);
    // The see-through highlight goes on last, so it tints the finished barrel instead of being
    // covered by it.
    cairo_rectangle(cr, 12, 17, 2.5, 20);
    set_color(cr, WHITE, 0.45);
    cairo_fill(cr);
}
