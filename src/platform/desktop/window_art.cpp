/*
 * Makes the window icon and the menu cursor as square arrays of 32-bit ARGB pixels. The icon is
 * computed from the shapes in window_icon_figure.h, the cursor from rows of characters. Both are
 * drawn when either is first asked for, into static arrays that callers read but do not own, so
 * the pointers stay good for the rest of the run.
 */
#include "platform/desktop/window_art.h"

#include <cmath>

#include "platform/desktop/window_icon_figure.h"

namespace platform {
namespace {

// Alpha is the top byte: zero for CLEAR, full for the other two.
constexpr uint32_t CLEAR = 0x00000000;
constexpr uint32_t BLACK = 0xFF000000;
constexpr uint32_t WHITE = 0xFFFFFFFF;

// The cursor: a pointing glove whose fingertip (the hot spot) is at column 22, row 5.
// '#' outline, '.' fill, anything else clear.
const char* const CURSOR_ROWS[WINDOW_ART_SIZE] = {
    "                                ", "                                ", "                                ",
    "                     ##         ", "                    #..#        ", "                    #..#        ",
    "                    #..#        ", "                    #..#        ", "                    #..###      ",
    "                    #..#..##    ", "                 ## #..#..#.#   ", "                #..##..#..#..#  ",
    "                #..#...#..#..#  ", "                 #...........#  ", "                  #..........#  ",
    "                  #..........#  ", "                   #........#   ", "                   #........#   ",
    "                    #......#    ", "                    ########    ", "                                ",
    "                                ", "                                ", "                                ",
    "                                ", "                                ", "                                ",
    "                                ", "                                ", "                                ",
    "                                ", "                                ",
};

uint32_t icon[WINDOW_ART_SIZE * WINDOW_ART_SIZE];
uint32_t cursor[WINDOW_ART_SIZE * WINDOW_ART_SIZE];

void put(uint32_t* pixels, int x, int y, uint32_t colour) {
    // Pixels lie row by row with no padding, and a point outside the square is dropped so that it
    // cannot land in another row.
    if (x >= 0 && y >= 0 && x < WINDOW_ART_SIZE && y < WINDOW_ART_SIZE) pixels[y * WINDOW_ART_SIZE + x] = colour;
}

uint32_t argb(window_icon::Colour c) { return 0xFF000000 | c.r << 16 | c.g << 8 | c.b; }

// The icon's figure at one pixel a unit: each pixel takes the colour of the shape under its middle.
void draw_icon() {
    namespace figure = window_icon;
    constexpr int SIZE = figure::SIZE;
    for (int y = 0; y < SIZE; ++y) {
        // Dividing by SIZE - 1 makes t exactly 0 in the first row and 1 in the last, so those rows
        // get the pure SKY_TOP and SKY_BOTTOM colours.
        const double t = y / static_cast<double>(SIZE - 1);
        auto blend = [t](uint8_t top, uint8_t bottom) {
            // The subtraction is done in int, so a channel may fall as well as rise: from 200 to
            // 100 at t = 0.25 gives 175.
            return static_cast<uint8_t>(std::lround(top + (bottom - top) * t));
        };
        const figure::Colour sky{blend(figure::SKY_TOP.r, figure::SKY_BOTTOM.r),
                                 blend(figure::SKY_TOP.g, figure::SKY_BOTTOM.g),
                                 blend(figure::SKY_TOP.b, figure::SKY_BOTTOM.b)};
        for (int x = 0; x < SIZE; ++x) {
            // Sampling at the middle means pixel 3 is tested at 3.5, so a box with x 3 and width 1
            // covers just that column.
            const double mx = x + 0.5, my = y + 0.5;
            // Later shapes paint over earlier ones: sky, then the boxes in BOARD's order, then the
            // wheels. Reordering the loops or the array changes the picture.
            figure::Colour colour = sky;
            for (const figure::Box& box : figure::BOARD)
                if (mx >= box.x && mx < box.x + box.width && my >= box.y && my < box.y + box.height)
                    colour = box.colour;
            for (const figure::Point& wheel : figure::WHEELS) {
                const double d2 = (mx - wheel.x) * (mx - wheel.x) + (my - wheel.y) * (my - wheel.y);
                // Squared distances are compared, which needs no square root. A point within the
                // hub is white, and the rest of the tyre is black.
                if (d2 <= figure::TYRE_RADIUS * figure::TYRE_RADIUS)
                    colour = d2 <= figure::HUB_RADIUS * figure::HUB_RADIUS ? figure::WHITE : figure::BLACK;
            }
            put(icon, x, y, argb(colour));
        }
    }
}

void draw_cursor() {
    for (int y = 0; y < WINDOW_ART_SIZE; ++y)
        for (int x = 0; x < WINDOW_ART_SIZE; ++x) {
            // Each row must hold at least WINDOW_ART_SIZE characters, as x is not checked against
            // the string's length.
            char c = CURSOR_ROWS[y][x];
            put(cursor, x, y, c == '#' ? BLACK : (c == '.' ? WHITE : CLEAR));
        }
}

// Set once both pictures are complete; later calls to either getter then return the same arrays
// without redrawing.
bool drawn = false;

void draw_once() {
    if (drawn) return;
    draw_icon();
    draw_cursor();
    drawn = true;
}

}  // namespace

const uint32_t* window_icon_pixels() {
    draw_once();
    return icon;
}

const uint32_t* menu_cursor_pixels() {
    draw_once();
    return cursor;
}

}  // namespace platform
