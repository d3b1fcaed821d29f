// The shell's pages: the menu, the four help pages, the three intro slides, about and win.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "catalogue.h"
#include "kit/draw_kit.h"
#include "kit/pages.h"
#include "level1/characters.h"
#include "level1/street.h"
#include "level2/level2_characters.h"
#include "level3/level3_characters.h"

namespace {

// Draws fn scaled by s with its origin at (x, y); mirror flips it within width w.
void placed(cairo_t* cr, double x, double y, double s, const std::function<void()>& fn, double mirror_w = 0) {
    // Saving and restoring keeps the shift, the scale and any colour set by fn from reaching what
    // is drawn next.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    if (mirror_w > 0) {
        // Sends x to mirror_w - x, so the drawing flips in place: with 90, its left edge at 0
        // lands on 90. This comes after the scaling, so mirror_w is in fn's own units.
        cairo_translate(cr, mirror_w, 0);
        cairo_scale(cr, -1, 1);
    }
    fn();
    cairo_restore(cr);
}

// The lawn goes first, so the house stands on top of it.
void house_with_lawn(cairo_t* cr, double x, double y, int style) {
    placed(cr, x - 5, y + 116, 1, [&] {
        // Stretches the lawn so that its 46 units of depth end at row 313 whatever y is: with y at
        // 142 it starts at 258 and is 55 deep. y must stay below 197 or the lawn collapses or
        // flips.
        cairo_scale(cr, 213.0 / 94, (197 - y) / 46);
        draw_lawn(cr);
    });
    placed(cr, x, y, 1, [&] { draw_house(cr, style); });
}

// A white bubble with a tail from its lower edge (at base_x) to the speaker at (tip_x, tip_y).
void speech_bubble(cairo_t* cr, double x, double y, double w, double h, double base_x, double tip_x, double tip_y,
                   const std::string& words, double size) {
    // The root of the tail reaches 4 units into the bubble, so no gap shows between them.
    auto tail = [&] {
        cairo_move_to(cr, base_x - 14, y + h - 4);
        cairo_line_to(cr, tip_x, tip_y);
        cairo_line_to(cr, base_x + 12, y + h - 4);
        cairo_close_path(cr);
    };
    // The order makes the two shapes look like one. The outlined tail goes down first, the bubble
    // covers its root, and a second tail without an outline then wipes out the bubble's edge where
    // the two meet.
    tail();
    fill_outlined(cr, WHITE, 3);
    rounded_rect(cr, x, y, w, h, 16);
    fill_outlined(cr, WHITE, 3);
    tail();
    set_color(cr, WHITE);
    cairo_fill(cr);
    // The bubble does not grow with its words; the caller must choose w, h and size to suit them.
    paragraph(cr, x + 16, y + 14 + size, w - 32, words, size, size * 1.3, hex(0x202430), true);
}

// A panel of fixed size from row 330 to 422, so slides keep what matters above it.
void caption(cairo_t* cr, const std::string& chapter, const std::string& words) {
    panel(cr, 24, 330, 592, 92, 0xFFF6DC);
    text(cr, 42, 356, chapter, 17, ink_of(0xE8502E), true);
    paragraph(cr, 42, 380, 556, words, 16, 20, hex(0x202430), false);
}

void menu_page(cairo_t* cr) {
    draw_street_tile(cr, false);  // the street by day, as Level 1 rides it
    placed(cr, -25, 261, 1, [&] {
        // Drawn 52 deep from row 261, this lawn also ends at row 313, in line with those of the
        // houses.
        cairo_scale(cr, 295.0 / 94, 52.0 / 46);
        draw_lawn(cr);
    });
    placed(cr, 0, 145, 1, [&] { draw_restaurant(cr); });
    house_with_lawn(cr, 220, 142, 1);
    house_with_lawn(cr, 466, 138, 5);
    // The last argument mirrors this car within its 90 units, so it faces the other way from the
    // next one.
    placed(
        cr, 60, 380, 1, [&] { draw_car(cr, 4, 0.3); }, 90);
    placed(cr, 300, 310, 1, [&] { draw_car(cr, 1, 0.0); });
    // Painted after the buildings and cars, so the rider stands in front of them.
    placed(cr, 150, 196, 2.6, [&] { draw_rider(cr, RiderView::right, 1); });
    // The title over the sky.
    outlined_text(cr, 28, 92, "Brindleway", 68, hex(0xFFC83C), OUTLINE, 5);
    const char* tagline = "one pizza, one street, two buildings, no time to lose";
    // The strip is measured from the tagline, with 10 units to spare at each end, so the wording
    // can change freely.
    rounded_rect(cr, 24, 106, text_width(cr, tagline, 17) + 20, 26, 13);
    set_color(cr, OUTLINE, 0.8);
    cairo_fill(cr);
    text(cr, 34, 124, tagline, 17, hex(0xFFF0D0), true);
    // The calm panel behind the menu words (drawn by the game at x 450, y 175 + 50 i).
    rounded_rect(cr, 434, 163, 132, 192, 14);
    set_color(cr, BLACK, 0.35);
    cairo_fill(cr);
    // Covers the shadow drawn just before, all but a sliver at the right and below. The four menu
    // words at y 175, 225, 275 and 325 all fall within its rows, 158 to 350; a fifth at 375 would
    // not.
    rounded_rect(cr, 430, 158, 132, 192, 14);
    fill_outlined(cr, hex(0x4874BE), 3);  // mid-tone: black and white words both read on it
    rounded_rect(cr, 200, 452, 240, 22, 11);
    set_color(cr, OUTLINE, 0.8);
    cairo_fill(cr);
    text(cr, 320, 468, "Up, Down, Return  \xC2\xB7  Esc quits", 13, hex(0xF0F0F0), true, Align::center);
}

void general_help(cairo_t* cr) {
    manual_page(cr, "HOW TO PLAY", "Welcome to Brindleway", 0xE8502E, "Press Escape for the menu");
    section_heading(cr, 24, 116, "The story", 0xE8502E);
    paragraph(cr, 24, 144, 292,
              "Kivo delivers food on a skateboard. Today's order is one hot pizza for a girl on the "
              "far side of town. Between the restaurant and her door lie a long busy street, a building "
              "flooded by a grumpy plumber, and a building full of robots.",
              16, 22, hex(0x202430));
    section_heading(cr, 340, 116, "On the menu", 0xE8502E);
    // key_row returns the y for the next row, so a row can be added or removed without renumbering
    // the others. The heading at 330 does not move with them.
    double y = 150;
    // The arrows are UTF-8 bytes written as hex escapes. Such an escape swallows any hex digits
    // after it, so a digit or a letter from A to F must not follow directly; here a space or the
    // closing quote ends it.
    y = key_row(cr, 340, y, "\xE2\x86\x91 \xE2\x86\x93", "choose");
    y = key_row(cr, 340, y, "Return", "take the choice");
    y = key_row(cr, 340, y, "S", "start or go on");
    y = key_row(cr, 340, y, "H", "help for this stage");
    y = key_row(cr, 340, y, "A", "about the game");
    y = key_row(cr, 340, y, "Esc", "menu, or quit");
    section_heading(cr, 24, 330, "Three stages", 0xE8502E);
    // Each figure has its own scale, since the drawings come in different sizes.
    placed(cr, 30, 340, 1.0, [&] { draw_rider(cr, RiderView::right, 1); });
    text(cr, 70, 376, "1  The street", 16, hex(0x202430), true);
    placed(cr, 214, 342, 0.9, [&] { draw_plumber(cr, true, 0); });
    text(cr, 284, 376, "2  The flood", 16, hex(0x202430), true);
    placed(cr, 420, 346, 2.2, [&] { draw_spin_robot(cr, 0.3); });
    text(cr, 478, 376, "3  The robots", 16, hex(0x202430), true);
}

// The lower halves of the level help pages: what to watch out for, and how to get on.
void level1_watch_out(cairo_t* cr, uint32_t accent) {
    // Sits in the right-hand column, under the goal text that level_help has already painted.
    text(cr, 340, 262, "A fall costs you six seconds.", 16, ink_of(accent), true);
    section_heading(cr, 24, 282, "Watch out", accent);
    // Places a picture and its words as a pair, the words 84 units in. The icon may shift and
    // scale as it likes, because placed undoes that afterwards.
    auto hazard = [&](double x, double y, const std::string& words, const std::function<void()>& icon) {
        placed(cr, x, y, 1, icon);
        paragraph(cr, x + 84, y + 22, 210, words, 16, 20, hex(0x202430));
    };
    hazard(24, 300, "Open manholes: jump over them.", [&] {
        // Shifting before scaling keeps the offset in page units: 6 and 14, not 9 and 21.
        cairo_translate(cr, 6, 14);
        cairo_scale(cr, 1.5, 1.5);
        draw_manhole(cr);
    });
    hazard(330, 300, "Hydrants: ride around them.", [&] {
        cairo_translate(cr, 20, -6);
        draw_hydrant(cr);
    });
    hazard(24, 362, "The wheelchair: keep clear.", [&] {
        cairo_translate(cr, 12, -12);
        cairo_scale(cr, 0.8, 0.8);
        draw_wheelchair(cr, 0);
    });
    hazard(330, 362, "Cars honk and brake, but a bump knocks you down.", [&] {
        cairo_translate(cr, 0, -8);
        cairo_scale(cr, 0.8, 0.8);
        draw_car(cr, 0, 0);
    });
}

void level2_watch_out(cairo_t* cr, uint32_t accent) {
    // Starts lower than the other two levels' halves, because this page has four rows of keys
    // where they have three.
    paragraph(cr, 24, 294, 592,
              "Ladders: jump to catch one and climb with \xE2\x86\x91 (at its foot \xE2\x86\x91 does nothing).", 16, 22,
              ink_of(accent));
    section_heading(cr, 24, 336, "Watch out", accent);
    placed(cr, 24, 344, 0.9, [&] { draw_plumber(cr, true, 1); });
    paragraph(cr, 100, 368, 200, "The plumber throws at you. Throw back!", 16, 22, hex(0x202430));
    placed(cr, 330, 348, 0.85, [&] { draw_toilet(cr); });
    paragraph(cr, 390, 368, 226, "Deep water costs health: keep your head up.", 16, 22, hex(0x202430));
}

void level3_how(cairo_t* cr, uint32_t accent) {
    // The heading can sit this high because the level lists just three rows of keys.
    section_heading(cr, 24, 254, "How", accent);
    placed(cr, 24, 268, 2.0, [&] { draw_spin_robot(cr, 0.5); });
    paragraph(cr, 80, 282, 240,
              "Spinning robots hurt. Cookies destroy them, but one thrown straight at a robot lined up "
              "in front of you misses: step aside first, or throw while it rests.",
              16, 22, hex(0x202430));
    placed(cr, 336, 264, 1.3, [&] { draw_girl(cr, 0); });
    paragraph(cr, 372, 282, 244,
              "Talk to the wizard, the girls and the janitor. Help them, and the boxes in the way move.", 16, 22,
              hex(0x202430));
}

// A level's help page comes up before the level, where Return starts it, or from the menu's Help,
// where Return takes the entry the menu has highlighted; Escape opens the menu from both.
constexpr const char* START_HINT = "Return: play, or the menu's choice  \xC2\xB7  Escape: menu";

// One row for key_row: what to press and what it does.
struct KeyLine {
    const char* keys;
    const char* action;
};

// A level's help page: its keys down the left, its goal on the right, then its own lower half.
struct LevelHelp {
    // The table below fills these fields by position, so a new field belongs at the end or needs a
    // value in each entry.
    const char* chapter;
    const char* title;
    uint32_t accent;
    const char* footer;
    std::vector<KeyLine> keys;
    const char* goal;
    // A plain function pointer, so it cannot carry captured state; the accent is passed in so that
    // its headings match the rest of the page.
    void (*lower_half)(cairo_t* cr, uint32_t accent);
};

// Entry 0 is level 1, so the picture's index is lowered by one to look it up.
const LevelHelp LEVEL_HELP[3] = {
    {"LEVEL 1",
     "The Street",
     0x2F6FE0,
     START_HINT,
     {{"\xE2\x86\x90 \xE2\x86\x92", "ride and brake"},
      {"\xE2\x86\x91 \xE2\x86\x93", "move up and down"},
      {"_", "jump"}},
     "Ride from the pizza place to the apartment building at the far end of the street "
     "within 90 seconds. Stop on the sidewalk in front of its door.",
     level1_watch_out},
    {"LEVEL 2",
     "The Flooded Building",
     0x1EA096,
     "Press Escape for the menu",
     {{"\xE2\x86\x90 \xE2\x86\x92", "walk"},
      {"\xE2\x86\x91 \xE2\x86\x93", "climb ladders"},
      {"_", "jump"},
      {"C", "throw"}},
     "Leave the building through the top of the top-right room. Its rooms are too high to "
     "climb: flush the three toilets in the right order, and each flush floods one storey. "
     "Ride the water and its floating barrels up.",
     level2_watch_out},
    {"LEVEL 3",
     "The Robot Building",
     0x7A5AC8,
     START_HINT,
     {{"\xE2\x86\x90 \xE2\x86\x92 \xE2\x86\x91 \xE2\x86\x93", "walk"}, {"_", "throw cookies"}, {"Return", "talk"}},
     "Bring the food to the girl who ordered it. A giant robot guards her room.",
     level3_how},
};

// Paints the parts the three levels share from the table, then lets the level fill the rest.
void level_help(cairo_t* cr, const LevelHelp& page) {
    manual_page(cr, page.chapter, page.title, page.accent, page.footer);
    section_heading(cr, 24, 116, "Keys", page.accent);
    double y = 150;
    for (const KeyLine& line : page.keys) y = key_row(cr, 24, y, line.keys, line.action);
    section_heading(cr, 340, 116, "Goal", page.accent);
    paragraph(cr, 340, 144, 276, page.goal, 16, 22, hex(0x202430));
    // The lower half uses fixed positions and is not told where the keys ended, so adding a key
    // row means checking that page's layout.
    page.lower_half(cr, page.accent);
}

void intro_street(cairo_t* cr) {
    draw_street_tile(cr, false);
    placed(cr, 0, 30, 1.75, [&] { draw_restaurant(cr); });
    house_with_lawn(cr, 330, 140, 0);
    placed(cr, 310, 145, 2.4, [&] { draw_rider(cr, RiderView::front, 0); });
    // Painted after the rider, so the box lies in front of him.
    draw_pizza_box(cr, 322, 214, 58);
    // The tail runs down and to the left, away from the rider, who starts at x 310.
    speech_bubble(cr, 330, 22, 290, 84, 360, 250, 150,
                  "Order up! One pizza to the far side of town. Hurry, it must arrive hot!", 16);
    caption(cr, "1  The street",
            "Kivo grabs the box and the board. First the long street: cars, open manholes, "
            "hydrants, and only ninety seconds.");
    press_key_line(cr, "Press Return");
}

void intro_flood(cairo_t* cr) {
    set_color(cr, hex(0x8CC6F2));
    cairo_paint(cr);
    // A building cut open: three storeys of three rooms, the bottom one flooding.
    cairo_rectangle(cr, 60, 20, 520, 300);
    fill_outlined(cr, hex(0xB5523B), 4);
    // The bottom edge of a storey's rooms: 116, 212 and 308 from the top down. It must agree with
    // the room rectangles below, which start at 34 + 96 * storey and are 82 high. Subtracting a
    // figure's drawn height from it stands the figure on the floor.
    auto floor_of = [](int storey) { return 116.0 + storey * 96; };
    for (int storey = 0; storey < 3; ++storey)
        for (int room = 0; room < 3; ++room) {
            double x = 76 + room * 168, y = 34 + storey * 96;
            cairo_rectangle(cr, x, y, 152, 82);
            fill_outlined(cr, hex(storey == 0 ? 0xC8D0E4 : storey == 1 ? 0xC8DCC8 : 0xE8D8B8), 3);
        }
    placed(cr, 100, floor_of(0) - 43, 0.6, [&] { draw_toilet(cr); });
    placed(cr, 480, floor_of(1) - 43, 0.6, [&] { draw_toilet(cr); });
    placed(cr, 110, floor_of(2) - 43, 0.6, [&] { draw_toilet(cr); });
    // Floods two of the three bottom rooms; the rider's, on the right, stays dry. The water is
    // inset by 1.5, half the width of the rooms' outline, so it does not paint over the lines. It
    // comes after the toilets, so they show through it.
    for (int room = 0; room < 2; ++room) {
        cairo_rectangle(cr, 77.5 + room * 168, floor_of(2) - 34, 149, 32.5);
        set_color(cr, hex(0x3E7CD0), 0.8);
        cairo_fill(cr);
    }
    // Painted after the water, with its top at about row 263 above the surface at 274, so the
    // barrel seems to float.
    placed(cr, 180, floor_of(2) - 46, 0.5, [&] {
        ellipse_path(cr, 41.5, 41.5, 30, 39);
        fill_gradient_outlined(cr, 3, hex(0xC8884A), 80, hex(0x7A4A22), 3);
    });
    placed(cr, 280, floor_of(1) - 72, 1.0, [&] { draw_plumber(cr, true, 0); });
    placed(cr, 490, floor_of(2) - 62, 0.9, [&] { draw_rider(cr, RiderView::left, 0); });
    speech_bubble(cr, 400, 36, 164, 64, 430, 340, 140, "Nobody gets past me!", 16);
    caption(cr, "2  The flood",
            "Next, an old building and a grumpy plumber. Flush the toilets in the right order and "
            "ride the rising water up to the roof.");
    press_key_line(cr, "Press Return");
}

void intro_robots(cairo_t* cr) {
    set_color(cr, hex(0x2A2E40));
    cairo_paint(cr);
    for (int x = 0; x < 640; x += 40)
        for (int y = 120; y < 330; y += 40) {
            // Tiles of 38 on a grid of 40 leave 2 units of the dark background showing as joints.
            cairo_rectangle(cr, x + 1, y + 1, 38, 38);
            // Adding column and row number makes neighbours differ in both directions, like a
            // chessboard.
            set_color(cr, (x / 40 + y / 40) % 2 ? hex(0x4A5068) : hex(0x40465C));
            cairo_fill(cr);
        }
    // The back wall with its lamps and the girl's lit doorway.
    cairo_rectangle(cr, 0, 0, 640, 120);
    fill_gradient_outlined(cr, 0, hex(0x3A3F58), 120, hex(0x22263A), 0);
    for (double x = 60; x < 640; x += 140) {
        circle_path(cr, x, 40, 9);
        fill_outlined(cr, hex(0xFFE070), 2.5);
    }
    // Ends at row 122, just past the foot of the wall at 120, so no strip of wall shows under the
    // doorway.
    rounded_rect(cr, 536, 28, 72, 94, 6);
    fill_gradient_outlined(cr, 28, hex(0xFFF2B0), 122, hex(0xF6C860), 3);
    placed(cr, 552, 34, 2.0, [&] { draw_girl(cr, 0); });
    // Two staggered rows, at 170 and 240. The changing last value draws the robots at different
    // points of their spin.
    for (int i = 0; i < 5; ++i)
        placed(cr, 150 + i * 62, 170 + (i % 2) * 70, 2.2, [&] { draw_spin_robot(cr, i * 0.9); });
    // The giant is the same drawing at two and a half times the others' scale, painted over them.
    placed(cr, 390, 100, 5.5, [&] { draw_spin_robot(cr, 0.4); });
    placed(cr, 30, 170, 2.2, [&] { draw_rider(cr, RiderView::right, 0); });
    draw_pizza_box(cr, 70, 232, 50);
    // The tail ends at the girl in the doorway, whose drawing starts at x 552.
    speech_bubble(cr, 390, 14, 136, 54, 500, 548, 70, "My pizza?", 18);
    caption(cr, "3  The robots",
            "Last, a building full of spinning robots. Throw cookies, help the people inside, and "
            "get past the giant robot to the girl who ordered.");
    press_key_line(cr, "Press Return");
}

void about_page(cairo_t* cr) {
    manual_page(cr, "ABOUT", "Brindleway", 0xF08C28, "Press Escape for the menu");
    paragraph(cr, 24, 120, 592,
              "Brindleway is an arcade game in three stages about one pizza delivery: ride a skateboard "
              "down a long street, climb a flooding building, and outwit a building full of robots, all "
              "before the food gets cold.",
              17, 24, hex(0x202430));
    text(cr, 24, 222, "Made by the Brindleway team.", 18, ink_of(0xE8502E), true);
    section_heading(cr, 24, 268, "Menu keys", 0xF08C28);
    double y = 302;
    y = key_row(cr, 24, y, "\xE2\x86\x91 \xE2\x86\x93", "choose START, HELP, ABOUT or QUIT");
    y = key_row(cr, 24, y, "Return", "take the choice (or click it)");
    y = key_row(cr, 24, y, "S H A Q", "start, help, about, quit");
    y = key_row(cr, 24, y, "Esc", "back to the menu; on the menu, quit");
    // Kept to the right of the key rows, which start at x 24.
    placed(cr, 500, 250, 2.3, [&] { draw_rider(cr, RiderView::front, 2); });
}

void win_page(cairo_t* cr) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 480);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.25, 0.45, 0.85);
    cairo_pattern_add_color_stop_rgb(sky, 1, 1.0, 0.85, 0.6);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    // The context holds its own reference to the gradient once it is the source, so ours is
    // dropped here; without this the pattern would leak.
    cairo_pattern_destroy(sky);
    // Twelve pale rays, 30 degrees apart and 0.2 radians (about 11 degrees) wide. Their length of
    // 700 runs past the furthest corner, about 439 from the centre at (320, 300), so their ends
    // never show.
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        cairo_move_to(cr, 320, 300);
        cairo_line_to(cr, 320 + 700 * std::cos(a), 300 + 700 * std::sin(a));
        cairo_line_to(cr, 320 + 700 * std::cos(a + 0.2), 300 + 700 * std::sin(a + 0.2));
        cairo_close_path(cr);
        set_color(cr, WHITE, 0.15);
        cairo_fill(cr);
    }
    // Before the figures, so the confetti stays behind them; the pizza box comes after both and
    // lies in front.
    confetti(cr, 9);
    placed(cr, 180, 150, 3.6, [&] { draw_rider(cr, RiderView::front, 4); });
    placed(cr, 370, 170, 4.6, [&] { draw_girl(cr, 0); });
    draw_pizza_box(cr, 300, 230, 110);
    title_banner(cr, "Delivered!", "The pizza arrived hot. Thank you for playing Brindleway!");
    press_key_line(cr, "Press Return");
}

// For pictures with a single page: the entry is ignored, and painting waits until the stored maker
// is called.
void add_page(Catalogue* c, const std::string& name, void (*paint)(cairo_t*)) {
    c->pictures[name] = [paint](const AssetEntry&) { return screen_picture(paint); };
}

}  // namespace

void add_shell_pictures(Catalogue* c) {
    add_page(c, "menu.bmp", menu_page);
    add_page(c, "about.bmp", about_page);
    add_page(c, "win.bmp", win_page);
    // The key is the printf pattern, so one maker serves all the numbered pages and tells them
    // apart by the entry's index. 0 is the general page and 1 to 3 are the levels; the index must
    // stay in that range.
    c->pictures["help%d.bmp"] = [](const AssetEntry& e) {
        if (e.index == 0) return screen_picture(general_help);
        // The inner function refers to e instead of copying it, so it must be run before this
        // maker returns.
        return screen_picture([&](cairo_t* cr) { level_help(cr, LEVEL_HELP[e.index - 1]); });
    };
    c->pictures["intro%d.bmp"] = [](const AssetEntry& e) {
        // Slides count from 1, unlike the help pages, so index 1 takes the first entry and 0 is
        // not valid here.
        static void (*const SLIDES[3])(cairo_t*) = {intro_street, intro_flood, intro_robots};
        return screen_picture(SLIDES[e.index - 1]);
    };
}
