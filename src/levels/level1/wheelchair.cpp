// The wheelchair rolling along the lower sidewalk, turning back once at each obstacle it meets.
#include "graphics/display.h"
#include "levels/level1/level1_contact.h"
#include "levels/level1/level1_state.h"

namespace {

bool wheelchair_blocked() {
    const ContactBox wheels = bottom_half_box(wheelchair);
    for (int k = 0; k < GOAL_MANHOLE; k++) {
        if (boxes_in_contact(wheels, manhole_box(manholes[k]))) return true;
    }
    for (const Sprite& hydrant : hydrants) {
        if (boxes_in_contact(wheels, hydrant_box(hydrant))) return true;
    }
    return false;
}

}  // namespace

void wheelchair_update() {
    if (wheelchair.x + static_cast<double>(wheelchair.width) < 0) wheelchair.x += 2000;
    if (wheelchair.x > 640) return;  // waits unmoved until the street brings it into view
    sprite_draw(&wheelchair, back_buffer);
    sprite_move(&wheelchair);
    sprite_animate(&wheelchair);
    const bool blocked = wheelchair_blocked();
    if (wheelchair_turned) {
        if (!blocked) wheelchair_turned = 0;
    } else if (blocked) {
        wheelchair_turned = 1;
        wheelchair.vx = -wheelchair.vx;
        sprite_set_animation(&wheelchair, 1 - wheelchair.animation);
    }
}
