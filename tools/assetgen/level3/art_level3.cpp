// Level 3's pictures: the rooms and their masks from one description each, and the level's sprites.
#include <cmath>

#include "catalogue.h"
#include "level3/level3_characters.h"
#include "level3/rooms_level3.h"

namespace {

// The file number of a player or wizard sheet is the facing (and for the player, + 4 throwing);
// its three cells are the frames the game's sequences name.
Picture player_sheet(const AssetEntry& e) {
    const Facing facing = static_cast<Facing>(e.index % 4);
    const bool throwing = e.index >= 4;
    return sprite_sheet(e, [facing, throwing](cairo_t* cr, int column, int) {
        if (throwing)
            draw_thrower(cr, facing, column);
        else
            draw_level3_walker(cr, facing, column - 1);
    });
}

Picture wizard_sheet(const AssetEntry& e) {
    const Facing facing = static_cast<Facing>(e.index);
    return sprite_sheet(e, [facing](cairo_t* cr, int column, int) { draw_wizard(cr, facing, column); });
}

// The giant is the same robot filling its whole cell: a bigger, rounder dome in an armour ring,
// horns and a wide angry visor: the boss of the building.
void giant_robot(cairo_t* cr, double spin) {
    cairo_translate(cr, -4.4, -2.4);
    cairo_scale(cr, 2.22, 2.04);
    draw_spin_robot_sized(cr, spin, 7.2, 0.98);
    circle_path(cr, 11.5, 12.5, 7.2);
    cairo_set_line_width(cr, 1.6);
    set_color(cr, hex(0x5A6478));
    cairo_stroke(cr);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 11.5 + side * 3.6, 7.2);
        cairo_line_to(cr, 11.5 + side * 7.6, 2.4);
        cairo_line_to(cr, 11.5 + side * 6.6, 8.8);
        cairo_close_path(cr);
        fill_outlined(cr, hex(0xB01818), 0.7);
    }
    rounded_rect(cr, 5.5, 10.5, 12, 4.4, 1.6);
    fill_outlined(cr, hex(0xFF2010), 0.6);
    for (double ex : {8.6, 14.4}) {
        circle_path(cr, ex, 12.7, 1.1);
        set_color(cr, hex(0xFFE8A0));
        cairo_fill(cr);
    }
}

}  // namespace

void add_level3_pictures(Catalogue* c) {
    c->pictures["l3room%d.bmp"] = [](const AssetEntry& e) { return level3_room_picture(e.index); };
    c->pictures["l3maskroom%d.bmp"] = [](const AssetEntry& e) { return level3_room_mask(e.index); };
    c->pictures["l3kivo%d.BMP"] = player_sheet;
    c->pictures["l3wizard%d.BMP"] = wizard_sheet;
    c->pictures["l3girl%d.BMP"] = [](const AssetEntry& e) {
        return sprite_sheet(e, [](cairo_t* cr, int column, int) { draw_girl(cr, column); });
    };
    c->pictures["l3janitor.BMP"] = [](const AssetEntry& e) {
        return sprite_sheet(e, [](cairo_t* cr, int, int) { draw_janitor(cr); });
    };
    c->pictures["l3cookies.BMP"] = [](const AssetEntry& e) {
        return sprite_sheet(e, [](cairo_t* cr, int column, int) { draw_cookie(cr, column); });
    };
    c->pictures["l3box.BMP"] = [](const AssetEntry& e) {
        return sprite_sheet(e, [](cairo_t* cr, int, int) { draw_box(cr); });
    };
    c->pictures["l3maskbox.BMP"] = [](const AssetEntry& e) {
        // Solid black: stamped into the mask, the whole box is wall.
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
        return sprite_sheet(e, [](cairo_t* cr, int column, int) { giant_robot(cr, column * M_PI / 3); });
    };
}
