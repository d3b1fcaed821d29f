// Level 1's pictures: the street tile, its buildings and obstacles, the traffic, the rider, and
// the result pages.
#include <cmath>

#include "catalogue.h"
#include "kit/draw_kit.h"
#include "kit/pages.h"
#include "level1/characters.h"
#include "level1/street.h"

namespace {

// Adapts a drawing function that needs only the context. Column and row are ignored, so each cell
// of a sheet made this way would show the same picture.
Picture single_cell(const AssetEntry& entry, void (*draw)(cairo_t*)) {
    return sprite_sheet(entry, [draw](cairo_t* cr, int, int) { draw(cr); });
}

Picture rider_sheet(const AssetEntry& entry) {
    // The order here fixes which sheet row shows which view. The column goes on as the pose index,
    // so a sheet may have at most five columns.
    static const RiderView ROW_VIEWS[4] = {RiderView::front, RiderView::back, RiderView::right, RiderView::left};
    return sprite_sheet(entry, [](cairo_t* cr, int column, int row) { draw_rider(cr, ROW_VIEWS[row], column); });
}

Picture car_sheet(const AssetEntry& entry) {
    // Row 0 drives left, row 1 right; the columns turn the wheels by half a bolt step.
    int model = entry.index;
    // The model indexes a table of five in draw_car without a check, so entry.index must be 0 to
    // 4.
    return sprite_sheet(entry, [model](cairo_t* cr, int column, int row) {
        double turn = column * M_PI / 5;
        // Cars are drawn facing right between columns 3 and 87, so flipping within a width of 90
        // keeps them in the same columns.
        mirrored_if(cr, row == 0, 90, [&] { draw_car(cr, model, turn); });
    });
}

Picture wheelchair_sheet(const AssetEntry& entry) {
    // Cells 0, 1 roll right, cells 2, 3 roll left.
    return sprite_sheet(entry, [](cairo_t* cr, int column, int) {
        // The spokes repeat every 30 degrees, so the 15 degrees of the odd cells put them halfway
        // between those of the even cells.
        double turn = (column % 2) * M_PI / 12;
        mirrored_if(cr, column >= 2, 69, [&] { draw_wheelchair(cr, turn); });
    });
}

Picture fallen_sheet(const AssetEntry& entry) {
    return sprite_sheet(
        entry, [](cairo_t* cr, int, int row) { mirrored_if(cr, row != 0, 104, [&] { draw_rider_fallen(cr); }); });
}

void win_page(cairo_t* cr) {
    draw_street_tile(cr, false);
    confetti(cr, 21);
    cairo_save(cr);
    // Small enough for its roof to stand clear under the banner, on the same ground line.
    cairo_translate(cr, 85, 124);
    cairo_scale(cr, 1.15, 1.15);
    draw_apartment(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 400, 180);
    cairo_scale(cr, 2.4, 2.4);
    draw_rider(cr, RiderView::front, 4);
    cairo_restore(cr);
    // Drawn after the rider. The box ends near row 184, just above the cap of the jumping pose,
    // which starts at about 188.
    draw_pizza_box(cr, 396, 150, 90);
    title_banner(cr, "Delivered!", "The food reached the building.");
    press_key_line(cr, "Press Return for the next building");
}

void lose_page(cairo_t* cr) {
    draw_street_tile(cr, true);
    cairo_save(cr);
    cairo_translate(cr, 70, 168);
    cairo_scale(cr, 2.2, 2.2);
    // cairo applies the last transform first: a point is mirrored within the 104-wide cell, then
    // scaled, then moved. The head at column 13 becomes 91 and lands at about 270.
    cairo_translate(cr, 104, 0);
    cairo_scale(cr, -1, 1);
    draw_rider_fallen(cr);
    cairo_restore(cr);
    stopwatch(cr, 490, 290, 70);
    title_banner(cr, "Time ran out!", "The food went cold before it reached the building.");
    press_key_line(cr, "Press Return to try again");
}

}  // namespace

// Only stores the drawing functions under their file names; nothing is painted until one is
// called.
void add_level1_pictures(Catalogue* c) {
    c->pictures["lev1_backgroundtile.bmp"] = [](const AssetEntry&) {
        return screen_picture([](cairo_t* cr) { draw_street_tile(cr, false); });
    };
    c->pictures["lev1_houses.bmp"] = [](const AssetEntry& e) {
        return sprite_sheet(e, [](cairo_t* cr, int column, int) { draw_house(cr, column); });
    };
    c->pictures["lev1_restaurant.bmp"] = [](const AssetEntry& e) { return single_cell(e, draw_restaurant); };
    c->pictures["lev1_apartment.bmp"] = [](const AssetEntry& e) { return single_cell(e, draw_apartment); };
    c->pictures["lev1_lawn.bmp"] = [](const AssetEntry& e) { return single_cell(e, draw_lawn); };
    c->pictures["lev1_manhole.bmp"] = [](const AssetEntry& e) { return single_cell(e, draw_manhole); };
    c->pictures["lev1_hydrant.bmp"] = [](const AssetEntry& e) { return single_cell(e, draw_hydrant); };
    // The key keeps its %d as written. One function serves all the cars, since it reads the model
    // from the entry.
    c->pictures["lev1_car%d.bmp"] = car_sheet;
    c->pictures["lev1_kivo.bmp"] = rider_sheet;
    c->pictures["lev1_kivo_die.bmp"] = fallen_sheet;
    c->pictures["lev1_wheelchair.bmp"] = wheelchair_sheet;
    c->pictures["lev1_win.bmp"] = [](const AssetEntry&) { return screen_picture(win_page); };
    c->pictures["lev1_lose.bmp"] = [](const AssetEntry&) { return screen_picture(lose_page); };
}
