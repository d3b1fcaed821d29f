// The hidden collision picture of the current room: black is wall, and the stamped boxes with it.
#include "levels/level3/level3_state.h"
#include "sprites/collision.h"

// A surface that cannot be locked is left as it is; the cookies are put away all the same.
void l3_enter_room() {
    int pitch = 0;
    uint8_t* memory = surface_lock(l3_mask_surface, &pitch);
    if (memory != nullptr) {
        image_draw(&l3_room_masks[l3_current_room], memory, pitch, 0);
        surface_unlock(l3_mask_surface);
    }
    for (Sprite& cookie : l3_cookies) cookie.finished = 0;
}

// Without a mask to read, nothing blocks.
bool l3_mask_blocked(int x1, int y1, int x2, int y2) {
    int pitch = 0;
    const uint8_t* memory = surface_lock(l3_mask_surface, &pitch);
    if (memory == nullptr) return false;
    const bool wall = region_has_color16(x1, y1, x2, y2, 0, 0, reinterpret_cast<const uint16_t*>(memory), pitch) == 1;
    surface_unlock(l3_mask_surface);
    return wall;
}
