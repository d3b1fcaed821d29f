// Level 3's pictures: the rooms and their masks from one description each, and the level's sprites.
#include <cmath>

#include "catalogue.h"
#include "level3_characters.h"
#include "rooms_level3.h"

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

// The giant is the same robot, twice the size and angrier.
void giant_robot(cairo_t* cr, double spin) {
    cairo_scale(cr, 2, 2);
    draw_spin_robot(cr, spin);
    // Horns on the dome and a wide angry visor: the boss of the building.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 11.5 + side * 3.2, 8.2);
        cairo_line_to(cr, 11.5 + side * 6.8, 3.0);
        cairo_line_to(cr, 11.5 + side * 5.6, 9.6);
        cairo_close_path(cr);
        fill_outlined(cr, hex(0xB01818), 0.7);
    }
    rounded_rect(cr, 6.5, 9.5, 10, 4, 1.5);
    fill_outlined(cr, hex(0xFF2010), 0.6);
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
