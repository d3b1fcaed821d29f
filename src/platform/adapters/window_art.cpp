/*
 * Paints two small square pictures, the window's icon and the menu's cursor, from code and a
 * character map, with no image file. Either getter first has both pictures painted into static
 * arrays, which happens once, and then returns a pointer to its own. The arrays last as long as
 * the program, so a caller must not free them. Each pixel is written through one helper that clips
 * to the square.
 */
#include "platform/adapters/window_art.h"

#include <initializer_list>

namespace platform {
namespace {

// Colours are 0xAARRGGBB: the top byte is the opacity, so CLEAR is fully transparent and the
// others are opaque.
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

// Pixels lie row by row from the top, so (x, y) is at y * WINDOW_ART_SIZE + x.
uint32_t icon[WINDOW_ART_SIZE * WINDOW_ART_SIZE];
uint32_t cursor[WINDOW_ART_SIZE * WINDOW_ART_SIZE];

void put(uint32_t* pixels, int x, int y, uint32_t colour) {
    if (x >= 0 && y >= 0 && x < WINDOW_ART_SIZE && y < WINDOW_ART_SIZE) pixels[y * WINDOW_ART_SIZE + x] = colour;
}

// The icon: a skateboard under a dusk sky, the board's deck orange with two wheels.
void draw_icon() {
    // The sky fades from (40, 30, 110) in row 0 to (195, 92, 79) in row 31. Each channel must stay
    // within 0 to 255, or its bits would spill into the next one.
    for (int y = 0; y < WINDOW_ART_SIZE; ++y)
        for (int x = 0; x < WINDOW_ART_SIZE; ++x) {
            uint32_t r = 40 + y * 5, g = 30 + y * 2, b = 110 - y;
            put(icon, x, y, 0xFF000000 | r << 16 | g << 8 | b);
        }
    // The deck covers columns 3 to 28: black edges in rows 18 and 21, orange in the two rows
    // between.
    for (int x = 3; x < 29; ++x) {
        put(icon, x, 18, BLACK);
        put(icon, x, 21, BLACK);
        for (int y = 19; y <= 20; ++y) put(icon, x, y, 0xFFFF8C1A);
    }
    // The end columns sit one row higher than the deck, in rows 17 to 20, so the board's ends turn
    // up.
    for (int y = 18; y <= 21; ++y) {
        put(icon, 2, y - 1, BLACK);
        put(icon, 29, y - 1, BLACK);
    }
    // Each wheel is a disc around row 25, judged by squared distance from its centre: (1, 1) gives
    // 2 and is white, (2, 1) gives 5 and is black rim, (2, 2) gives 8 and is left as sky.
    for (int cx : {9, 23})
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (dx * dx + dy * dy <= 5) put(icon, cx + dx, 25 + dy, dx * dx + dy * dy >= 4 ? BLACK : WHITE);
}

void draw_cursor() {
    for (int y = 0; y < WINDOW_ART_SIZE; ++y)
        for (int x = 0; x < WINDOW_ART_SIZE; ++x) {
            // Every row is read across the full width, so each string in the map needs at least
            // WINDOW_ART_SIZE characters.
            char c = CURSOR_ROWS[y][x];
            put(cursor, x, y, c == '#' ? BLACK : (c == '.' ? WHITE : CLEAR));
        }
}

bool drawn = false;

// Both pictures are painted together, whichever is asked for first; later calls return at once.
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
