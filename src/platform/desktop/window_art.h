// The window's icon and the menu's mouse cursor, drawn in code.
#pragma once
#include <cstdint>

namespace platform {

constexpr int WINDOW_ART_SIZE = 32;
constexpr int MENU_CURSOR_HOT_X = 22;
constexpr int MENU_CURSOR_HOT_Y = 5;

// 32 x 32 ARGB pixels, rows top first.
const uint32_t* window_icon_pixels();
const uint32_t* menu_cursor_pixels();

}  // namespace platform
