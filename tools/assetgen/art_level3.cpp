// Level 3's pictures, as stand-ins until that level's own art: each room's picture and mask drawn
// from one description (walls with the openings of the exit graph), and simple labelled sprites.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "catalogue.h"
#include "characters.h"
#include "draw_kit.h"
#include "placeholder_art.h"

namespace {

constexpr int WALL = 24;

struct Exits {
    bool left, right, up, down;
};

// Which sides of each room open onto another room.
const Exits EXITS[11] = {
    {false, true, false, true},  {true, false, true, false}, {true, false, false, false},
    {false, true, true, false},  {true, false, true, true},  {false, true, false, true},
    {false, false, true, false}, {true, true, false, true},  {true, true, false, false},
    {true, false, false, false}, {false, true, false, false},
};

// The floor of a room: everything inside the walls, plus the openings. Room 7's left opening is
// the corridor its boxes plug; room 4's top opening is the gap its boxes fill.
std::vector<std::array<int, 4>> floor_boxes(int room) {
    std::vector<std::array<int, 4>> f = {{WALL, WALL, 640 - WALL, 480 - WALL}};
    const Exits& e = EXITS[room];
    int side_top = room == 7 ? 128 : 180, side_bottom = room == 7 ? 256 : 300;
    if (e.left) f.push_back({0, side_top, WALL, side_bottom});
    if (e.right) f.push_back({640 - WALL, side_top, 640, side_bottom});
    if (e.up) f.push_back({256, 0, 384, WALL});
    if (e.down) f.push_back({256, 480 - WALL, 384, 480});
    return f;
}

Picture mask_picture(const AssetEntry& e) {
    Canvas canvas(640, 480, false);
    cairo_t* cr = canvas.cr;
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    set_color(cr, BLACK);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    for (auto [x0, y0, x1, y1] : floor_boxes(e.index)) cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_fill(cr);
    return exact_picture(canvas.surface);
}

Picture room_picture(const AssetEntry& e) {
    int room = e.index;
    return screen_picture([room](cairo_t* cr) {
        set_color(cr, hex(0x4A5060));
        cairo_paint(cr);
        for (auto [x0, y0, x1, y1] : floor_boxes(room)) cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        set_color(cr, hex(0xB8C4D0));
        cairo_fill(cr);
        cairo_save(cr);
        for (auto [x0, y0, x1, y1] : floor_boxes(room)) cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        cairo_clip(cr);
        for (int x = 0; x < 640; x += 40) {
            cairo_move_to(cr, x + 0.5, 0);
            cairo_line_to(cr, x + 0.5, 480);
        }
        for (int y = 0; y < 480; y += 40) {
            cairo_move_to(cr, 0, y + 0.5);
            cairo_line_to(cr, 640, y + 0.5);
        }
        set_color(cr, hex(0x98A4B4));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
        placeholder_caption(cr, "Level 3, room " + std::to_string(room) + " (stand-in picture)");
    });
}

Picture figure_sheet(const AssetEntry& e, uint32_t colour, const std::string& name) {
    return sprite_sheet(e, [&e, colour, name](cairo_t* cr, int column, int) {
        placeholder_figure(cr, e.cell_width, e.cell_height, colour,
                           e.columns > 1 ? name + std::to_string(column) : name);
    });
}

}  // namespace

void add_level3_pictures(Catalogue* c) {
    c->pictures["l3room%d.bmp"] = room_picture;
    c->pictures["l3maskroom%d.bmp"] = mask_picture;
    c->pictures["l3kivo%d.BMP"] = [](const AssetEntry& e) { return figure_sheet(e, 0x1EA096, "K"); };
    c->pictures["l3wizard%d.BMP"] = [](const AssetEntry& e) { return figure_sheet(e, 0x4A4AC0, "W"); };
    c->pictures["l3janitor.BMP"] = [](const AssetEntry& e) { return figure_sheet(e, 0x707880, "J"); };
    c->pictures["l3girl%d.BMP"] = [](const AssetEntry& e) {
        return sprite_sheet(e, [](cairo_t* cr, int column, int) { draw_girl(cr, column); });
    };
    c->pictures["l3cookies.BMP"] = [](const AssetEntry& e) {
        return sprite_sheet(e, [](cairo_t* cr, int column, int) {
            circle_path(cr, 3.5, 3.5, 3.1);
            fill_outlined(cr, hex(0xD8A050), 0.9);
            double a = column * M_PI / 2;
            cairo_rectangle(cr, 3.5 + 1.5 * std::cos(a) - 0.7, 3.5 + 1.5 * std::sin(a) - 0.7, 1.4, 1.4);
            set_color(cr, hex(0x4A2A10));
            cairo_fill(cr);
        });
    };
    c->pictures["l3box.BMP"] = [](const AssetEntry& e) {
        return sprite_sheet(e, [](cairo_t* cr, int, int) { placeholder_block(cr, 64, 64, 0xB07A40, "BOX"); });
    };
    c->pictures["l3maskbox.BMP"] = [](const AssetEntry& e) {
        // Solid black: stamped into the mask, the box is a wall.
        return sprite_sheet(e, [](cairo_t* cr, int, int) {
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            cairo_rectangle(cr, 0, 0, 64, 64);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_fill(cr);
        });
    };
    c->pictures["l3spinrobot.BMP"] = [](const AssetEntry& e) {
        return sprite_sheet(e, [](cairo_t* cr, int column, int) { draw_spin_robot(cr, column * M_PI / 3); });
    };
    c->pictures["l3giantspinrobot.BMP"] = [](const AssetEntry& e) {
        return sprite_sheet(e, [](cairo_t* cr, int column, int) {
            cairo_scale(cr, 2, 2);
            draw_spin_robot(cr, column * M_PI / 3);
        });
    };
}
