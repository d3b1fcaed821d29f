// The pictures the player sees of Level 2's rooms, painted from the same layouts as the scans:
// wallpaper by storey, windows and pipes behind, then every solid piece and ladder in its place.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "catalogue.h"
#include "kit/draw_kit.h"
#include "kit/wall_fittings.h"
#include "kit/wall_things.h"
#include "level2/rooms_level2.h"

namespace {

const Rgb WALLPAPER[3] = {hex(0xF0DDB4), hex(0xCDE3C4), hex(0xC8D4EC)};  // top, middle, bottom storey
const Rgb PLANK = hex(0xB07842);
const Rgb BRICK = hex(0xB4604A);
const Rgb BEAM = hex(0x8C6A50);
const Rgb CABINET = hex(0xE8E4DA);
const Rgb WORKTOP = hex(0x5A8CB4);
const Rgb STEEL = hex(0x8C96A4);
const Rgb DRAIN = hex(0x3C4650);
const Rgb RAIL = hex(0xC0803C);
const Rgb PIPE = hex(0x9AA6B0);

void box_path(cairo_t* cr, const RoomBox& b, double inset = 0) {
    cairo_rectangle(cr, b.x0 + inset, b.y0 + inset, b.x1 - b.x0 + 1 - 2 * inset, b.y1 - b.y0 + 1 - 2 * inset);
}

double width_of(const RoomBox& b) { return b.x1 - b.x0 + 1; }
double height_of(const RoomBox& b) { return b.y1 - b.y0 + 1; }

// Each room of a storey its own paper: stripes, a diamond trellis or small flowers; the cellar's
// walls are painted blocks.
void paper_pattern(cairo_t* cr, int room, Rgb paper) {
    const Rgb figure = darker(paper, 0.06);
    if (room >= 6) {
        for (int row = 0; row * 24 < 480; ++row)
            for (double x = (row % 2) * -24; x < 640; x += 48) {
                cairo_rectangle(cr, x + 1, row * 24 + 1, 46, 22);
                set_color(cr, row % 3 == room % 3 ? figure : lighter(paper, 0.04));
                cairo_fill(cr);
            }
        return;
    }
    switch (room % 3) {
        case 0:
            for (double x = 8; x < 640; x += 40) {
                cairo_rectangle(cr, x, 0, 16, 480);
                set_color(cr, figure);
                cairo_fill(cr);
            }
            break;
        case 1:
            cairo_set_line_width(cr, 2);
            set_color(cr, figure);
            for (double d = -480; d < 640; d += 36) {
                cairo_move_to(cr, d, 0);
                cairo_line_to(cr, d + 480, 480);
                cairo_move_to(cr, d + 480, 0);
                cairo_line_to(cr, d, 480);
            }
            cairo_stroke(cr);
            break;
        default:
            for (double y = 20; y < 480; y += 40)
                for (double x = 20 + (static_cast<int>(y / 40) % 2) * 20; x < 640; x += 40)
                    for (int petal = 0; petal < 4; ++petal) {
                        circle_path(cr, x + 3 * std::cos(petal * M_PI / 2), y + 3 * std::sin(petal * M_PI / 2), 2.6);
                        set_color(cr, darker(paper, 0.1));
                        cairo_fill(cr);
                    }
            break;
    }
}

void wallpaper(cairo_t* cr, int room) {
    const Rgb paper = WALLPAPER[room / 3];
    set_color(cr, paper);
    cairo_paint(cr);
    paper_pattern(cr, room, paper);
    // A dado rail and, below it, a darker panel.
    cairo_rectangle(cr, 0, 330, 640, 134);
    set_color(cr, darker(paper, 0.12));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 326, 640, 6);
    set_color(cr, hex(0xA07850));
    cairo_fill(cr);
    // The skirting board along the floor.
    cairo_rectangle(cr, 0, 454, 640, 10);
    set_color(cr, darker(paper, 0.3));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 454, 640, 2);
    set_color(cr, lighter(paper, 0.3));
    cairo_fill(cr);
}

constexpr double WINDOW_W = 96, WINDOW_H = 120, WINDOW_Y = 150;

void window(cairo_t* cr, double x, double y, int storey) {
    rounded_rect(cr, x, y, WINDOW_W, WINDOW_H, 6);
    fill_outlined(cr, hex(0xF8F4EC), 3);
    cairo_rectangle(cr, x + 8, y + 8, 80, 104);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, y, 0, y + 112);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.45, 0.72, 0.95);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.78, 0.90, 0.98);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    // The view: roofs across the street, lower from higher storeys.
    const double roofs = y + 112 - 22 * storey;
    cairo_rectangle(cr, x + 8, roofs, 80, y + 112 - roofs);
    set_color(cr, hex(0x9A7A8A));
    cairo_fill(cr);
    cairo_set_line_width(cr, 4);
    set_color(cr, hex(0xF8F4EC));
    cairo_move_to(cr, x + 48, y + 8);
    cairo_line_to(cr, x + 48, y + 112);
    cairo_move_to(cr, x + 8, y + 60);
    cairo_line_to(cr, x + 88, y + 60);
    cairo_stroke(cr);
}

// A caged bulb hanging on its cord from the ceiling, lighting the cellar wall around it.
void cellar_lamp(cairo_t* cr, double cx, double bottom) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, bottom, 0, cx, bottom, 90);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.93, 0.65, 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.93, 0.65, 0);
    circle_path(cr, cx, bottom, 90);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_rectangle(cr, cx - 1, 16, 2, bottom - 28);
    set_color(cr, OUTLINE);
    cairo_fill(cr);
    rounded_rect(cr, cx - 6, bottom - 16, 12, 6, 2);
    fill_outlined(cr, hex(0x50545C), 1.5);
    circle_path(cr, cx, bottom - 3, 8);
    fill_outlined(cr, hex(0xFFF0A8), 1.5);
    cairo_set_line_width(cr, 1.5);
    set_color(cr, hex(0x50545C));
    for (double dx : {-4.0, 0.0, 4.0}) {
        cairo_move_to(cr, cx + dx, bottom - 10);
        cairo_line_to(cr, cx + dx * 1.6, bottom + 5);
    }
    cairo_stroke(cr);
}

// The building's plumbing tight under the ceiling of every room, dripping here and there: clear
// of the head of anyone standing on the highest ledges.
void pipes(cairo_t* cr, int room) {
    cairo_rectangle(cr, 0, 18, 640, 8);
    fill_outlined(cr, PIPE, 1.5);
    for (double x = 60 + 90 * (room % 3); x < 640; x += 210) {
        cairo_rectangle(cr, x, 16, 14, 13);
        fill_outlined(cr, darker(PIPE, 0.2), 1.5);
        ellipse_path(cr, x + 7, 36 + 4 * ((room + static_cast<int>(x)) % 3), 2.5, 4);
        fill_outlined(cr, hex(0x78B8F0), 1);
    }
}

void planks(cairo_t* cr, const RoomBox& b, Rgb wood) {
    box_path(cr, b);
    fill_outlined(cr, wood, 2);
    cairo_set_line_width(cr, 1);
    set_color(cr, darker(wood, 0.3));
    for (double x = b.x0 + 48 - std::fmod(b.x0, 48.0); x < b.x1; x += 48) {
        cairo_move_to(cr, x + 0.5, b.y0 + 3);
        cairo_line_to(cr, x + 0.5, b.y1);
    }
    cairo_stroke(cr);
    cairo_rectangle(cr, b.x0 + 1, b.y0 + 1, width_of(b) - 2, 3);
    set_color(cr, lighter(wood, 0.35));
    cairo_fill(cr);
}

void bricks(cairo_t* cr, const RoomBox& b) {
    box_path(cr, b);
    fill_outlined(cr, BRICK, 2);
    cairo_set_line_width(cr, 1);
    set_color(cr, lighter(BRICK, 0.35));
    for (int row = 0; b.y0 + row * 12 < b.y1; row++) {
        const double y = b.y0 + row * 12 + 0.5;
        cairo_move_to(cr, b.x0, y);
        cairo_line_to(cr, b.x1, y);
        for (double x = b.x0 + (row % 2) * 8; x < b.x1; x += 16) {
            cairo_move_to(cr, x + 0.5, y);
            cairo_line_to(cr, x + 0.5, y + 12);
        }
    }
    cairo_stroke(cr);
}

void counter(cairo_t* cr, const RoomBox& b) {
    box_path(cr, b);
    fill_outlined(cr, CABINET, 2);
    cairo_rectangle(cr, b.x0, b.y0, width_of(b), 10);
    fill_outlined(cr, WORKTOP, 2);
    for (double x = b.x0 + 6; x + 30 < b.x1; x += 44) {
        rounded_rect(cr, x, b.y0 + 18, 36, height_of(b) - 30, 3);
        fill_outlined(cr, darker(CABINET, 0.06), 1.5);
        circle_path(cr, x + 30, b.y0 + 34, 2.5);
        fill_outlined(cr, STEEL, 1);
    }
}

// A kitchen range: the hob's rings along the top, a row of knobs, the oven door with its window.
void cooker(cairo_t* cr, const RoomBox& b) {
    box_path(cr, b, 0.5);
    fill_gradient_outlined(cr, b.y0, hex(0xF8F8F4), b.y1, hex(0xD4D8DC), 2);
    cairo_rectangle(cr, b.x0 + 1, b.y0 + 1, width_of(b) - 2, 5);
    set_color(cr, hex(0x30343C));
    cairo_fill(cr);
    for (double x : {b.x0 + 15.0, b.x1 - 14.0}) {
        ellipse_path(cr, x, b.y0 + 3, 9, 1.6);
        set_color(cr, hex(0x70747C));
        cairo_fill(cr);
    }
    for (int i = 0; i < 4; ++i) {
        circle_path(cr, b.x0 + 10 + i * 13.3, b.y0 + 11, 2.5);
        fill_outlined(cr, hex(0x50545C), 1);
    }
    rounded_rect(cr, b.x0 + 5, b.y0 + 17, width_of(b) - 10, height_of(b) - 21, 2);
    fill_outlined(cr, hex(0xE8ECEE), 1.5);
    rounded_rect(cr, b.x0 + 11, b.y0 + 24, width_of(b) - 22, height_of(b) - 33, 2);
    fill_gradient_outlined(cr, b.y0 + 24, hex(0x4A3A30), b.y1 - 9, hex(0x2A2024), 1);
    cairo_rectangle(cr, b.x0 + 10, b.y0 + 19.5, width_of(b) - 20, 2.5);
    fill_outlined(cr, STEEL, 1);
}

void shelf(cairo_t* cr, const RoomBox& b) {
    box_path(cr, b);
    fill_outlined(cr, STEEL, 2);
    cairo_set_line_width(cr, 1.5);
    set_color(cr, darker(STEEL, 0.3));
    for (double x = b.x0 + 6; x < b.x1; x += 10) {
        cairo_move_to(cr, x, b.y0 + 4);
        cairo_line_to(cr, x + 5, b.y1 - 3);
    }
    cairo_stroke(cr);
}

void ledge(cairo_t* cr, const RoomBox& b) {
    planks(cr, b, lighter(PLANK, 0.1));
    // Brackets under the shelf, drawn on the wall below it.
    for (double x = b.x0 + 20; x < b.x1 - 10; x += 70) {
        cairo_move_to(cr, x, b.y1);
        cairo_line_to(cr, x + 14, b.y1);
        cairo_line_to(cr, x, b.y1 + 16);
        cairo_close_path(cr);
        fill_outlined(cr, STEEL, 1.5);
    }
}

void ladder(cairo_t* cr, const RoomBox& b) {
    for (int x : {b.x0, b.x1 - 4}) {
        cairo_rectangle(cr, x, b.y0, 5, height_of(b));
        fill_outlined(cr, RAIL, 1.2);
    }
    for (int y = b.y1 - 6; y > b.y0; y -= 12) {
        cairo_rectangle(cr, b.x0 + 5, y, width_of(b) - 10, 4);
        fill_outlined(cr, lighter(RAIL, 0.2), 1);
    }
}

void part(cairo_t* cr, const RoomSolid& s) {
    switch (s.part) {
        case RoomPart::wall: bricks(cr, s.box); break;
        case RoomPart::floor: planks(cr, s.box, PLANK); break;
        case RoomPart::ceiling: planks(cr, s.box, BEAM); break;
        case RoomPart::ledge: ledge(cr, s.box); break;
        case RoomPart::counter: counter(cr, s.box); break;
        case RoomPart::cooker: cooker(cr, s.box); break;
        case RoomPart::shelf: shelf(cr, s.box); break;
        case RoomPart::drain:
            box_path(cr, s.box);
            set_color(cr, DRAIN);
            cairo_fill(cr);
            break;
    }
}

// Whether a rectangle keeps clear of every ladder and solid piece of the room, of where the
// player or the plumber stands or walks on them, and of the windows and things already hung.
bool clear_of(const RoomLayout& layout, const std::vector<RoomBox>& hung, double x, double y, double w, double h) {
    auto meets = [&](const RoomBox& b) { return x < b.x1 + 8 && x + w > b.x0 - 8 && y < b.y1 + 8 && y + h > b.y0 - 8; };
    for (const RoomBox& b : hung)
        if (meets(b)) return false;
    for (const RoomBox& b : layout.ladders)
        if (meets(b)) return false;
    for (const RoomSolid& s : layout.solids)
        if (meets(s.box) || meets(level2_walk_band(s.box))) return false;
    return true;
}

// Windows only above ground, two at most, where they keep clear of everything; the cellar has
// lamps hanging from its ceiling instead. Returns how many it hung.
size_t windows_or_lamps(cairo_t* cr, const RoomLayout& layout, int room, std::vector<RoomBox>* hung) {
    static const double PLACES[] = {150, 330, 60, 420, 240, 510};
    if (room >= 6) {
        // Three lamps, each near its place where it keeps clear, checked from below the pipes (the
        // cord runs down from the ceiling).
        for (double place : {110.0, 320.0, 530.0})
            for (double cx : {place, place - 60, place + 60})
                if (clear_of(layout, *hung, cx - 24, 40, 48, 84)) {
                    hung->push_back({static_cast<int>(cx - 24), 40, static_cast<int>(cx + 24), 124});
                    cellar_lamp(cr, cx, 116);
                    break;
                }
        return hung->size();
    }
    int placed = 0;
    for (double x : PLACES) {
        if (placed == 2 || !clear_of(layout, *hung, x, WINDOW_Y, WINDOW_W, WINDOW_H)) continue;
        hung->push_back({static_cast<int>(x), static_cast<int>(WINDOW_Y), static_cast<int>(x + WINDOW_W),
                         static_cast<int>(WINDOW_Y + WINDOW_H)});
        window(cr, x, WINDOW_Y, 3 - room / 3);
        ++placed;
    }
    return hung->size();
}

// Draws one thing (drawn in the wall things' band, w by h there) at twice its size with its top
// left at x, y, if it keeps clear of the room's ladders, pieces, windows and what already hangs.
template <typename Draw>
void hang(cairo_t* cr, const RoomLayout& layout, std::vector<RoomBox>* hung, double x, double y, double w, double h,
          Draw draw) {
    if (!clear_of(layout, *hung, x, y, 2 * w, 2 * h)) return;
    hung->push_back(
        {static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + 2 * w), static_cast<int>(y + 2 * h)});
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 2, 2);
    cairo_translate(cr, 0, -wall_things::TOP);
    draw(cr);
    cairo_restore(cr);
}

// What each storey's rooms are: flats at the top, kitchens and laundries in the middle, the
// plumbing in the cellar. Things hang at twice their small size, each w columns wide at that
// size, and only where they keep clear of the room's ladders, pieces and windows.
void furnish(cairo_t* cr, const RoomLayout& layout, int room, std::vector<RoomBox>* hung) {
    using namespace wall_things;
    struct Thing {
        double x, y, w;
        void (*draw)(cairo_t*);
    };
    static const Thing FLAT[] = {
        {30, 80, 50, [](cairo_t* c) { framed(c, 0, 50, 20, hex(0xC8A040), hex(0x90C8F0), hex(0x60A050), false); }},
        {270, 90, 20, [](cairo_t* c) { wall_clock(c, 10); }},
        {470, 80, 70, [](cairo_t* c) { books(c, 0, 70, 5); }},
        {40, 240, 40, [](cairo_t* c) { framed(c, 0, 28, 22, hex(0xC8A040), hex(0x4A3A38), hex(0x3858A8), true); }},
        {480, 240, 60, [](cairo_t* c) { poster(c, 0, 30, hex(0xF8E070), hex(0xF06090)); }},
        {560, 200, 30, [](cairo_t* c) { sconce(c, 10); }},
        {370, 84, 30, [](cairo_t* c) { sconce(c, 10); }},
        {560, 70, 24, [](cairo_t* c) { framed(c, 0, 24, 20, hex(0xC8A040), hex(0xF0C890), hex(0x5A8A50), false); }},
    };
    static const Thing KITCHEN[] = {
        {30, 80, 70, [](cairo_t* c) { stores(c, 0, 70, 9); }},
        {270, 90, 20, [](cairo_t* c) { wall_clock(c, 10); }},
        {470, 80, 50, [](cairo_t* c) { notice_board(c, 0, 50); }},
        {40, 240, 60, [](cairo_t* c) { stores(c, 0, 60, 13); }},
        {480, 240, 60, [](cairo_t* c) { flasks(c, 0, 60, 17); }},
        {560, 110, 30, [](cairo_t* c) { poster(c, 0, 28, hex(0xA8D8F0), hex(0x3C8A4C)); }},
        {370, 80, 30, [](cairo_t* c) { poster(c, 0, 24, hex(0xF8E070), hex(0xF06090)); }},
        {560, 240, 30, [](cairo_t* c) { notice_board(c, 0, 28); }},
    };
    static const Thing CELLAR[] = {
        {30, 80, 100,
         [](cairo_t* c) {
             pipe(c, 0, 100, TOP + 6, hex(0xA0784A));
             gauge(c, 30, TOP + 6);
             valve(c, 76, TOP + 6);
         }},
        {270, 90, 24, [](cairo_t* c) { warning(c, 12); }},
        {460, 80, 80, [](cairo_t* c) { tool_board(c, 0, 80); }},
        {40, 240, 80,
         [](cairo_t* c) {
             pipe(c, 0, 80, TOP + 10, hex(0x9098A0));
             gauge(c, 40, TOP + 10);
         }},
        {480, 240, 60, [](cairo_t* c) { notice_board(c, 0, 40); }},
        {360, 80, 90,
         [](cairo_t* c) {
             pipe(c, 0, 90, TOP + 8, hex(0x9098A0));
             valve(c, 50, TOP + 8);
         }},
        {570, 240, 24, [](cairo_t* c) { warning(c, 12); }},
        {560, 80, 30, [](cairo_t* c) { gauge(c, 10, TOP + 8); }},
    };
    const std::span<const Thing> storeys[3] = {FLAT, KITCHEN, CELLAR};
    for (const Thing& t : storeys[room / 3]) hang(cr, layout, hung, t.x + 20 * (room % 3), t.y, t.w, 24, t.draw);
}

// Under the rail, what makes each room the one it is: the flats' sitting room, kitchen and hall;
// a kitchen and two laundries; the boiler, the meters and the pump in the cellar. Each thing is
// placed at its columns and rows on the screen, w by h at its small size.
void fit_out(cairo_t* cr, const RoomLayout& layout, int room, std::vector<RoomBox>* hung) {
    using namespace wall_fittings;
    struct Fitting {
        int room;
        double x, y, w, h;
        void (*draw)(cairo_t*);
    };
    static const Fitting LOW[] = {
        {0, 70, 402, 50, 17, [](cairo_t* c) { radiator(c, 0, 50); }},
        {0, 196, 346, 40, 26, [](cairo_t* c) { television(c, 0, 40); }},
        {0, 200, 426, 12, 6, [](cairo_t* c) { socket(c, 0); }},
        {0, 310, 350, 14, 20, [](cairo_t* c) { mirror(c, 0); }},
        {0, 370, 402, 50, 17, [](cairo_t* c) { radiator(c, 0, 50); }},
        {1, 0, 340, 46, 13, [](cairo_t* c) { tiles(c, 0, 46, 13, hex(0xE8F0F4)); }},
        {1, 156, 344, 50, 18, [](cairo_t* c) { pot_rail(c, 0, 50); }},
        {1, 290, 352, 14, 20, [](cairo_t* c) { calendar(c, 0, hex(0x70B0E0)); }},
        {1, 350, 404, 12, 6, [](cairo_t* c) { socket(c, 0); }},
        {1, 430, 396, 50, 17, [](cairo_t* c) { radiator(c, 0, 50); }},
        {2, 36, 344, 70, 22, [](cairo_t* c) { coat_hooks(c, 0, 70, 3); }},
        {2, 200, 350, 14, 20, [](cairo_t* c) { mirror(c, 0); }},
        {2, 256, 402, 50, 17, [](cairo_t* c) { radiator(c, 0, 50); }},
        {2, 440, 346, 12, 6, [](cairo_t* c) { socket(c, 0); }},
        {3, 472, 380, 38, 13, [](cairo_t* c) { tiles(c, 0, 38, 13, hex(0xF4ECD8)); }},
        {3, 60, 350, 60, 18, [](cairo_t* c) { pot_rail(c, 0, 60); }},
        {3, 260, 400, 12, 6, [](cairo_t* c) { socket(c, 0); }},
        {3, 330, 380, 14, 20, [](cairo_t* c) { calendar(c, 0, hex(0xF0A040)); }},
        {4, 30, 344, 80, 22, [](cairo_t* c) { airer(c, 0, 80, 5); }},
        {4, 220, 350, 12, 22, [](cairo_t* c) { ironing_board(c, 0); }},
        {4, 270, 400, 12, 6, [](cairo_t* c) { socket(c, 0); }},
        {4, 500, 344, 60, 22, [](cairo_t* c) { airer(c, 0, 60, 11); }},
        {5, 30, 344, 90, 22, [](cairo_t* c) { airer(c, 0, 90, 7); }},
        {5, 240, 402, 50, 17, [](cairo_t* c) { radiator(c, 0, 50); }},
        {5, 390, 350, 12, 22, [](cairo_t* c) { ironing_board(c, 0); }},
        {5, 510, 344, 50, 22, [](cairo_t* c) { coat_hooks(c, 0, 50, 9); }},
        {6, 40, 350, 18, 22, [](cairo_t* c) { boiler(c, 0); }},
        {6, 130, 360, 14, 14, [](cairo_t* c) { meter(c, 0); }},
        {6, 220, 346, 22, 16, [](cairo_t* c) { fuse_box(c, 0); }},
        {6, 510, 350, 18, 22, [](cairo_t* c) { boiler(c, 0); }},
        {7, 40, 346, 22, 16, [](cairo_t* c) { fuse_box(c, 0); }},
        {7, 120, 346, 22, 16, [](cairo_t* c) { fuse_box(c, 0); }},
        {7, 240, 360, 14, 14, [](cairo_t* c) { meter(c, 0); }},
        {7, 300, 360, 14, 14, [](cairo_t* c) { meter(c, 0); }},
        {7, 540, 350, 18, 20, [](cairo_t* c) { hose_reel(c, 0); }},
        {8, 40, 350, 18, 20, [](cairo_t* c) { hose_reel(c, 0); }},
        {8, 150, 360, 14, 14, [](cairo_t* c) { meter(c, 0); }},
        {8, 250, 350, 18, 22, [](cairo_t* c) { boiler(c, 0); }},
        {8, 480, 346, 22, 16, [](cairo_t* c) { fuse_box(c, 0); }},
    };
    // Lifted, where they would reach into it, above where anyone walks on the floor.
    const double lowest = level2_walk_band({0, LEVEL2_FLOOR_TOP, 639, 479}).y0 - 8;
    for (const Fitting& f : LOW)
        if (f.room == room) hang(cr, layout, hung, f.x, std::min(f.y, lowest - 2 * f.h), f.w, f.h, f.draw);
}

// The enamel plate in the top-left corner that the health display is written on.
void health_plate(cairo_t* cr) {
    rounded_rect(cr, 2, 3, 114, 27, 4);
    fill_outlined(cr, hex(0x27303A), 2);
    for (double x : {5.5, 112.5}) {
        circle_path(cr, x, 16.5, 1.5);
        set_color(cr, STEEL);
        cairo_fill(cr);
    }
}

}  // namespace

Picture level2_color_picture(int room, RoomDressing* dressing) {
    const RoomLayout layout = level2_room_layout(room);
    return screen_picture([&](cairo_t* cr) {
        wallpaper(cr, room);
        pipes(cr, room);
        std::vector<RoomBox> hung;
        const size_t lit = windows_or_lamps(cr, layout, room, &hung);
        furnish(cr, layout, room, &hung);
        fit_out(cr, layout, room, &hung);
        if (dressing) {
            (room >= 6 ? dressing->lamps : dressing->windows).assign(hung.begin(), hung.begin() + lit);
            dressing->things.assign(hung.begin() + lit, hung.end());
        }
        for (const RoomBox& b : layout.ladders) ladder(cr, b);
        for (const RoomSolid& s : layout.solids) part(cr, s);
        health_plate(cr);
    });
}
