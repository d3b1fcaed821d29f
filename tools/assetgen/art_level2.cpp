// Level 2's pictures, as stand-ins until that level's own art: each room's scan and colour picture
// drawn from one description (so they agree), and simple labelled sprites of the right layouts.
#include <cmath>
#include <string>
#include <vector>

#include "catalogue.h"
#include "characters.h"
#include "draw_kit.h"
#include "placeholder_art.h"

namespace {

struct Box {
    int x0, y0, x1, y1;  // inclusive pixel rows and columns
};

// Both pictures of a room are drawn from this, so a box changed here moves in the scan and in the
// colour picture alike.
struct Room {
    std::vector<Box> solid;    // walls and floors: white in the scan
    std::vector<Box> ladders;  // blue in the scan
};

// Floors, outer walls, the plumbers' floors, the toilets' ledges and their ladders.
Room room_description(int room) {
    // `room` counts from 0, three rooms to a row: the first of a row gets the left outer wall, the
    // third the right one, and the middle one is open on both sides. The floor is in every room.
    Room r;
    r.solid.push_back({0, 464, 639, 479});
    if (room % 3 == 0) r.solid.push_back({0, 0, 15, 479});
    if (room % 3 == 2) r.solid.push_back({624, 0, 639, 479});
    // Each ladder ends at row 463, just above the floor at 464, and stands in a gap beside its
    // ledge. Except in room 2, where it runs up to row 0, it rises 12 rows above the highest
    // ledge: 363 against 375 in room 0. Keep ladders clear of solid boxes, because the two
    // pictures paint them in opposite orders and would disagree on an overlap.
    switch (room) {
    case 0:
        r.solid.push_back({540, 375, 623, 391});
        r.ladders.push_back({500, 363, 530, 463});
        break;
    case 2:
        r.solid.push_back({300, 439, 560, 455});
        r.ladders.push_back({580, 0, 610, 463});
        break;
    case 5:
        // One ladder serves both ledges: it stands at columns 456 to 486, between the lower
        // ledge's end at 440 and the upper one's start at 490.
        r.solid.push_back({200, 282, 440, 298});
        r.solid.push_back({490, 165, 623, 181});
        r.ladders.push_back({456, 153, 486, 463});
        break;
    case 6:
        r.solid.push_back({480, 160, 600, 176});
        r.ladders.push_back({440, 148, 470, 463});
        break;
    default: break;
    }
    return r;
}

// Only adds the rectangle to the path; the caller fills it. The + 1 is there because both corners
// are inclusive: {0, 464, 639, 479} becomes 640 by 16 pixels.
void fill_box(cairo_t* cr, const Box& b) { cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0 + 1, b.y1 - b.y0 + 1); }

Picture scan_picture(const AssetEntry& e) {
    // The files are numbered from 1, the descriptions from 0.
    Room room = room_description(e.index - 1);
    Canvas canvas(640, 480, false);
    cairo_t* cr = canvas.cr;
    // Without this, edges could be blended into in-between colours; the scan must hold pure black,
    // white and blue.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    set_color(cr, BLACK);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The boxes gather in one path and are filled together; the fill also clears the path for the
    // ladders.
    for (const Box& b : room.solid) fill_box(cr, b);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 1);
    for (const Box& b : room.ladders) fill_box(cr, b);
    cairo_fill(cr);
    return exact_picture(canvas.surface);
}

Picture color_picture(const AssetEntry& e) {
    int index = e.index - 1;
    Room room = room_description(index);
    // One wallpaper for each row of three rooms, so the index must stay within 0 to 8.
    static const uint32_t WALLPAPER[3] = {0xE8D8B8, 0xC8DCC8, 0xC8D0E4};
    return screen_picture([&](cairo_t* cr) {
        set_color(cr, hex(WALLPAPER[index / 3]));
        cairo_paint(cr);
        for (double x = 0; x < 640; x += 32) {
            cairo_rectangle(cr, x, 0, 14, 480);
            set_color(cr, WHITE, 0.18);
            cairo_fill(cr);
        }
        for (const Box& b : room.ladders) {
            // The two rails are 4 pixels wide, and the right one starts at x1 - 3 so that it ends
            // on the inclusive column x1.
            for (int x : {b.x0, b.x1 - 3}) {
                cairo_rectangle(cr, x, b.y0, 4, b.y1 - b.y0 + 1);
                fill_outlined(cr, hex(0xB07A40), 1);
            }
            // Rungs every 12 rows, fitted between the rails: for a ladder from 500 to 530 the
            // rails take 500 to 503 and 527 to 530, and a rung starts at 504 and is 23 wide.
            for (int y = b.y0 + 6; y < b.y1; y += 12) {
                cairo_rectangle(cr, b.x0 + 4, y, b.x1 - b.x0 - 7, 3);
                fill_outlined(cr, hex(0xC89050), 1);
            }
        }
        for (const Box& b : room.solid) {
            fill_box(cr, b);
            fill_outlined(cr, hex(0x8A6A4A), 2);
        }
        placeholder_caption(cr, "Level 2, room " + std::to_string(e.index) + " (stand-in picture)");
    });
}

// In the order of the file numbers: message0 shows the first line.
const char* const MESSAGES[7] = {
    "Ouch! Back to the first room.",
    "Flush the toilets in the right order and ride the water up!",
    "Nothing happens: flood the floors below first.",
    "This floor is flooded already.",
    "This toilet has been flushed already.",
    "Out through the roof! Keep climbing...",
    "Not yet: another toilet comes first.",
};

Picture message_picture(const AssetEntry& e) {
    std::string line = MESSAGES[e.index];
    return sprite_sheet(e, [line](cairo_t* cr, int, int) {
        // The text shrinks a point at a time until it is at most 560 wide. With 24 pixels of
        // margin on each side the panel is then at most 608 wide, which fits the screen around its
        // centre at 319.
        double size = 20;
        while (text_width(cr, line, size) > 560) size -= 1;
        double w = text_width(cr, line, size) + 48;
        rounded_rect(cr, 319 - w / 2, 190, w, 60, 14);
        fill_outlined(cr, hex(0xFFF6DC), 3);
        text(cr, 319, 228, line, size, hex(0x303040), true, Align::center);
    });
}

Picture wave_picture(const AssetEntry& e) {
    return sprite_sheet(e, [](cairo_t* cr, int, int) {
        // The outline starts at the bottom left, follows the crest and closes along the bottom.
        // The crest swings between rows 6 and 18 with a period of 80, so 640 columns hold eight
        // whole waves and both ends are at the same height.
        cairo_move_to(cr, 0, 200);
        for (int x = 0; x <= 640; x += 4) cairo_line_to(cr, x, 12 + 6 * std::sin(x * 2 * M_PI / 80));
        cairo_line_to(cr, 640, 200);
        cairo_close_path(cr);
        fill_gradient_outlined(cr, 6, hex(0x6EC0F0), 200, hex(0x2A5AA8), 2);
    });
}

// The player in Level 2: stand-in figures; files 0..3 hold standing, climbing, walking right, left.
Picture player_picture(const AssetEntry& e) {
    // Indexed by the file number; the column is added to the letter, so the third cell of file 1
    // reads "C2".
    static const char* const LABELS[4] = {"S", "C", "R", "L"};
    std::string label = LABELS[e.index];
    return sprite_sheet(e, [label](cairo_t* cr, int column, int) {
        placeholder_figure(cr, 25, 64, 0x1EA096, label + std::to_string(column));
    });
}

Picture plumber_picture(const AssetEntry& e) {
    // Row 0 faces left, row 1 right; frames 0, 2, 5, 7 throw, the others walk.
    return sprite_sheet(e, [](cairo_t* cr, int column, int row) {
        // Four columns to a row, so row 1, column 1 is frame 5. Of the throwing frames only 0 and
        // 7 have the arm up.
        int frame = row * 4 + column;
        bool throwing = frame == 0 || frame == 2 || frame == 5 || frame == 7;
        bool arm_up = frame == 0 || frame == 7;
        if (row == 0) {
            // Mirrors the drawing within the cell, x becoming 73 - x, so one figure serves both
            // directions.
            cairo_translate(cr, 73, 0);
            cairo_scale(cr, -1, 1);
        }
        draw_plumber(cr, throwing && arm_up, column);
    });
}

}  // namespace

// The keys have to equal the manifest's patterns character for character, with their doubled
// slashes and the mixed .bmp and .BMP. Registering a key again replaces its maker.
void add_level2_pictures(Catalogue* c) {
    c->pictures["level2//scan//%d.bmp"] = scan_picture;
    c->pictures["level2//color//%d.BMP"] = color_picture;
    c->pictures["level2//message%d.bmp"] = message_picture;
    c->pictures["level2//wave.BMP"] = wave_picture;
    c->pictures["level2//kivo%d.BMP"] = player_picture;
    c->pictures["level2//plumber.BMP"] = plumber_picture;
    c->pictures["level2//barel.BMP"] = [](const AssetEntry& e) {
        return sprite_sheet(e, [](cairo_t* cr, int, int) {
            ellipse_path(cr, 41.5, 41.5, 30, 39);
            fill_gradient_outlined(cr, 3, hex(0xC8884A), 80, hex(0x7A4A22), 2);
            // Three hoops, the outer two 23.5 pixels above and below the barrel's middle.
            for (double y : {18.0, 41.5, 65.0}) {
                cairo_rectangle(cr, 13, y - 2, 57, 4);
                fill_outlined(cr, hex(0x70747C), 1.3);
            }
        });
    };
    c->pictures["level2//toilets.BMP"] = [](const AssetEntry& e) {
        return sprite_sheet(e, [](cairo_t* cr, int column, int) {
            draw_toilet(cr);
            // The toilets are numbered from 1, left to right.
            text(cr, 47, 30, std::to_string(column + 1), 12, hex(0x303040), true, Align::center);
        });
    };
    c->pictures["level2//littles.BMP"] = [](const AssetEntry& e) {
        // Cells 0 and 1: the plumber's wrench flying left and right; cell 2: the player's.
        return sprite_sheet(e, [](cairo_t* cr, int column, int) {
            static const char* const LABELS[3] = {"<wrench", "wrench>", "mine"};
            placeholder_block(cr, 40, 17, column == 2 ? 0x1EA096 : 0x70747C, LABELS[column]);
        });
    };
}
