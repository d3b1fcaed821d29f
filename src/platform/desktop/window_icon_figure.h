// The game's icon as a figure on a 32-unit square: a skateboard under a dusk sky. The window's icon
// is this figure at 32 pixels; the asset generator draws it at the desktop's icon sizes and as SVG.
#pragma once
#include <cstdint>

namespace window_icon {

constexpr int SIZE = 32;

struct Colour {
    uint8_t r, g, b;
};
constexpr Colour BLACK{0, 0, 0};
constexpr Colour WHITE{255, 255, 255};
constexpr Colour DECK{255, 140, 26};

// The sky blends from SKY_TOP at the middle of the first row to SKY_BOTTOM at the middle of the last.
constexpr Colour SKY_TOP{40, 30, 110};
constexpr Colour SKY_BOTTOM{195, 92, 79};

// The board, painted in this order: the deck's black edges, its orange middle, the two kicked-up ends.
struct Box {
    double x, y, width, height;
    Colour colour;
};
constexpr Box BOARD[] = {{3, 18, 26, 4, BLACK}, {3, 19, 26, 2, DECK}, {2, 17, 1, 4, BLACK}, {29, 17, 1, 4, BLACK}};

// Two wheels: a black tyre around a white hub.
struct Point {
    double x, y;
};
constexpr Point WHEELS[] = {{9.5, 25.5}, {23.5, 25.5}};
constexpr double TYRE_RADIUS = 2.5;
constexpr double HUB_RADIUS = 1.7;

}  // namespace window_icon
