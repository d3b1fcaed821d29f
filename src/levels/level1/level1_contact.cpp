/*
 * Builds whole-pixel boxes from the sprites' current positions and tests two of them for overlap.
 * level1_frame sets the rider's feet against the goal box this way to decide a win.
 */
#include "levels/level1/level1_contact.h"
#include "levels/level1/level1_state.h"

bool boxes_in_contact(const ContactBox& a, const ContactBox& b) {
    if (a.left > 640 || b.left > 640 || a.right < 0 || b.right < 0) return false;
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

ContactBox rider_feet_box() {
    // Whole-number division: a height of 68 leaves 54 rows above the feet and a band of 13, so the
    // box spans y + 54 to y + 67.
    const int h = rider.height, above_feet = (4 * h) / 5;
    const int ft = static_cast<int>(above_feet + static_cast<double>(rider.y));
    const int left = static_cast<int>(rider.x);
    return {left, left + rider.width, ft, ft + h / 5};
}

ContactBox manhole_box(const Sprite& manhole) {
    const int left = static_cast<int>(manhole.x);
    const int top = static_cast<int>(manhole.y);
    return {left, left + manhole.width, top, top + manhole.height};
}

ContactBox hydrant_box(const Sprite& hydrant) {
    const int left = static_cast<int>(hydrant.x);
    // A 47-pixel hydrant gives 31 rows above the box and 15 within it, so y + 31 to y + 46.
    const int above_top = (2 * hydrant.height) / 3;
    const int top = static_cast<int>(above_top + static_cast<double>(hydrant.y));
    return {left, left + hydrant.width, top, top + hydrant.height / 3};
}

ContactBox bottom_half_box(const Sprite& sprite) {
    const int left = static_cast<int>(sprite.x);
    const int half = sprite.height / 2;
    const int top = static_cast<int>(half + static_cast<double>(sprite.y));
    return {left, left + sprite.width, top, top + half};
}

ContactBox goal_box() {
    const int g = static_cast<int>(static_cast<double>(apartment.x) + 30);
    return {g, g + apartment.width + 50, 315, 365};
}
