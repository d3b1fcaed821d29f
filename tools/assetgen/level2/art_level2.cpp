// Level 2's pictures: each room's scan and colour picture from its one layout, the player, the
// plumber, toilets, barrels, the water, the thrown littles and the messages.
#include <string>

#include "catalogue.h"
#include "kit/draw_kit.h"
#include "level2/level2_characters.h"
#include "level2/rooms_level2.h"

namespace {

struct MessageText {
    const char* line1;
    const char* line2;
};

// By frame: died, welcome, toilet 0 too soon, toilets 1 and 2 flushed already, leaving, toilet 1
// too soon.
const MessageText MESSAGES[7] = {
    {"Ouch! That was the last of your health.", "Back to the first room: the water stays."},
    {"Flush the three toilets in the right order,", "ride the water up and leave through the roof!"},
    {"Nothing happens: the floors below", "must be flooded first."},
    {"This toilet has flooded its floor already.", ""},
    {"This toilet has been flushed already.", ""},
    {"Out through the roof! Keep climbing...", ""},
    {"Not yet: another toilet comes first.", ""},
};

// Files 0..3 hold standing, climbing, walking right and walking left, five cells each.
Picture player_sheet(const AssetEntry& e) {
    const int file = e.index;
    return sprite_sheet(e, [file](cairo_t* cr, int column, int) {
        switch (file) {
            case 0: draw_level2_walker(cr, WalkerPose::standing, column); break;
            case 1: draw_level2_walker(cr, WalkerPose::climbing, column); break;
            case 2: draw_level2_walker(cr, WalkerPose::walking, column % 3); break;
            default: mirrored(cr, 25, [&] { draw_level2_walker(cr, WalkerPose::walking, column % 3); }); break;
        }
    });
}

// Row 0 faces left, row 1 right; frames 0, 2, 5 and 7 throw (0 and 7 with the arm up).
Picture plumber_sheet(const AssetEntry& e) {
    return sprite_sheet(e, [](cairo_t* cr, int column, int row) {
        const int frame = row * 4 + column;
        const bool arm_up = frame == 0 || frame == 7;
        mirrored_if(cr, row == 0, 73, [&] { draw_plumber(cr, arm_up, column); });
    });
}

// Cells 0 and 1: the plumber's spanner flying left and right; cell 2: the player's toilet roll.
Picture littles_sheet(const AssetEntry& e) {
    return sprite_sheet(e, [](cairo_t* cr, int column, int) {
        if (column < 2)
            mirrored_if(cr, column == 0, 40, [&] { draw_spanner(cr); });
        else
            draw_toilet_roll(cr);
    });
}

}  // namespace

void add_level2_pictures(Catalogue* c) {
    c->pictures["level2//scan//%d.bmp"] = [](const AssetEntry& e) { return level2_scan_picture(e.index - 1); };
    c->pictures["level2//color//%d.BMP"] = [](const AssetEntry& e) { return level2_color_picture(e.index - 1); };
    c->pictures["level2//message%d.bmp"] = [](const AssetEntry& e) {
        const MessageText m = MESSAGES[e.index];
        return sprite_sheet(e, [m](cairo_t* cr, int, int) { draw_message_box(cr, m.line1, m.line2); });
    };
    c->pictures["level2//wave.BMP"] = [](const AssetEntry& e) {
        return sprite_sheet(e, [](cairo_t* cr, int, int) { draw_water(cr); });
    };
    c->pictures["level2//barel.BMP"] = [](const AssetEntry& e) {
        return sprite_sheet(e, [](cairo_t* cr, int, int) { draw_barrel(cr); });
    };
    c->pictures["level2//toilets.BMP"] = [](const AssetEntry& e) {
        return sprite_sheet(e, [](cairo_t* cr, int, int) { draw_toilet(cr); });
    };
    c->pictures["level2//kivo%d.BMP"] = player_sheet;
    c->pictures["level2//plumber.BMP"] = plumber_sheet;
    c->pictures["level2//littles.BMP"] = littles_sheet;
}
