// The rider: steered by the arrows, jumping with Space, knocked down by what its feet meet,
// drawn standing, riding, jumping, fallen or blinking while protected.
#include <algorithm>
#include <cmath>
#include "audio/sound.h"
#include "graphics/display.h"
#include "input/keyboard.h"
#include "levels/level1/level1_contact.h"
#include "levels/level1/level1_state.h"

namespace {

constexpr float DAMPING = 0.952381f;
constexpr int TOP_ROW = 265;
constexpr int JUMP_LIFT = 20;
// rider_fall starts fall_ticks at 1 and each fallen draw adds 1, so the test for more than 200
// passes on the 200th draw.
constexpr int FALL_FRAMES = 200;
constexpr int BLINK_FRAMES = 60;

void damp(float* speed) {
    *speed *= DAMPING;
    // Multiplying alone only creeps towards 0; from 6 this cut comes at the 84th step. rider_draw
    // needs exact zeros to pick the standing picture.
    if (std::fabs(*speed) < 0.1f) *speed = 0;
}

// The picture row of the current sequence: ride sequences 0..3 and push sequences 4..7 share rows.
int rider_row() { return rider.animation % 4; }

// Speed steps are formed at full precision before they are stored; 0.4 is not a single-precision
// step, so a push from rest reversed leaves a sliver of speed rather than exactly 0.
void sideways_steer() {
    if (jumping) return;  // the speed of the take-off is held
    if (fall_ticks > 0) {
        damp(&rider_fallen.vx);
    } else if (key_held(keyboard_state, DIK_LEFT)) {
        // Steering against the current motion only brakes, so the push sequence waits until the
        // speed is zero or already to the left.
        if (rider.vx <= 0) pushing = 1;
        if (rider.vx > -6) rider.vx -= 0.4;
    } else if (key_held(keyboard_state, DIK_RIGHT)) {
        if (rider.vx >= 0) pushing = 1;
        if (rider.vx < 6) rider.vx += 0.4;
    } else {
        damp(&rider.vx);
    }
}

// Unlike sideways_steer this has no jumping test, so the row can still be steered in the air.
void rows_steer() {
    if (fall_ticks > 0) {
        damp(&rider_fallen.vy);
    } else if (key_held(keyboard_state, DIK_UP)) {
        if (rider.vy > -2) rider.vy -= 0.5;
    } else if (key_held(keyboard_state, DIK_DOWN)) {
        if (rider.vy < 2) rider.vy += 0.5;
    } else {
        damp(&rider.vy);
    }
}

// With vx at 0 the last sequence stays, so a standing rider keeps facing the way it last rode.
// Pushing adds 4: 2 becomes 6, 3 becomes 7.
void animation_choose() {
    int sequence;
    if (rider.vx > 0) {
        sequence = pushing ? 6 : 2;
    } else if (rider.vx < 0) {
        sequence = pushing ? 7 : 3;
    } else {
        return;
    }
    if (sequence != rider.animation) sprite_set_animation(&rider, sequence);
}

void rows_keep() {
    if (rider.y < TOP_ROW) {
        rider.vy = 0;
        // A jump from the top row lifts the rider from 265 to 245; clamping it in the air would
        // make the landing end at 285.
        if (!jumping) rider.y = TOP_ROW;
    } else if (rider.y + static_cast<double>(rider.height) > 480) {
        rider.y = static_cast<float>(480 - rider.height);
        rider.vy = 0;
    }
}

// Looks one step ahead: the rider stops at either edge of the screen.
void columns_keep() {
    if (rider.x + static_cast<double>(rider.vx) <= 0) {
        rider.x = 0;
    } else if (rider.x + static_cast<double>(rider.width) + rider.vx >= 640) {
        rider.x = static_cast<float>(640 - rider.width);
    } else {
        return;
    }
    // animation_choose has already run this frame, so a pushing rider is on 6 or 7 and this gives
    // the plain 2 or 3.
    if (pushing) rider.animation -= 4;
    rider.vx = 0;
    pushing = 0;
}

void jump_step() {
    if (key_held(keyboard_state, DIK_SPACE) && !jumping) {
        if (jump_armed) {
            rider.y -= JUMP_LIFT;
            jumping = 1;
        }
        jump_armed = 0;
    } else {
        jump_armed = 1;
    }
    if (jumping) {
        // The take-off call already counts as tick 0, so the 20th call lands. The same lift is
        // added back, which keeps any row steering done in the air.
        if (jump_ticks++ >= 19) {
            jump_ticks = 0;
            jumping = 0;
            rider.y += JUMP_LIFT;
        }
    }
}

void obstacles_check() {
    const ContactBox feet = rider_feet_box();
    // A jump clears only manholes: hydrants and the wheelchair are tested in the air as well.
    if (!jumping) {
        for (int k = 0; k < GOAL_MANHOLE; k++) {
            if (boxes_in_contact(feet, manhole_box(manholes[k]))) rider_fall(rider.vx);
        }
    }
    for (const Sprite& hydrant : hydrants) {
        if (boxes_in_contact(feet, hydrant_box(hydrant))) rider_fall(rider.vx);
    }
    if (boxes_in_contact(feet, bottom_half_box(wheelchair))) rider_fall(-rider.vx);
}

void fallen_follow() {
    rider.frame = rider_row() * 5;
    sprite_move(&rider_fallen);
    // Undoes the offset from rider_fall: frame 0 lies one width left of the rider, frame 1 at the
    // same x. With a width of 100, a fallen x of 200 gives 300 or 200.
    rider.x = static_cast<float>(static_cast<double>(rider_fallen.x) + rider_fallen.width -
                                 rider_fallen.width * rider_fallen.frame);
    rider.y = rider_fallen.y;
    rider.vx = rider_fallen.vx;
    rider.vy = rider_fallen.vy;
    if (rider_fallen.x < 0) {
        rider_fallen.x = 0;
        rider.x = 0;
    }
    fall_ticks += 1;
    // Held at 1 for the whole fall, so the blinking starts counting only once the rider is up.
    blink_ticks = 1;
}

void jump_pose_draw() {
    rider.frame = rider_row() * 5 + 4;
    // The rider is drawn 20 rows up, so this thin strip, 19 to 21 below its bottom edge, lies at
    // the level it left.
    draw_filled_rect(static_cast<int>(rider.x + 3.0),
                     static_cast<int>(rider.y + static_cast<double>(rider.height) + 19),
                     static_cast<int>(rider.x + static_cast<double>(rider.width) - 6),
                     static_cast<int>(rider.y + static_cast<double>(rider.height) + 21), 0, back_buffer);
    sound_stop(board_sound);
    if (sound_status(jump_sound) != SOUND_STATUS_PLAYING) sound_play(jump_sound, 0);
}

void riding_animate() {
    sprite_animate(&rider);
    if (sound_status(board_sound) != (SOUND_STATUS_PLAYING | SOUND_STATUS_LOOPING)) {
        sound_play(board_sound, SOUND_PLAY_LOOPING);
    }
    // Above a speed of 2.5 the volume passes 100 and is refused, so the loop keeps its last volume.
    const float m = std::max(std::fabs(rider.vx), std::fabs(rider.vy));
    sound_set_volume(board_sound, static_cast<int>(m * 20.0 + 50));
}

void fallen_draw() {
    if (rider_fallen.x <= 0) {
        rider_fallen.x = 0;
    } else if (rider_fallen.x + static_cast<double>(rider_fallen.width) >= 640) {
        rider_fallen.x = static_cast<float>(640 - rider_fallen.width);
    }
    if (rider_fallen.y + static_cast<double>(rider_fallen.height) >= 480) {
        rider_fallen.y = static_cast<float>(480 - rider_fallen.height);
    }
    sprite_draw(&rider_fallen, back_buffer);
    if (fall_ticks > FALL_FRAMES) {
        fall_ticks = 0;
        rider_fallen.x = 0;
        rider_fallen.y = 0;
        // traffic_update lets a car that hit the rider recover only once its flag is cleared.
        car_hit_rider[0] = 0;
        car_hit_rider[1] = 0;
    }
}

}  // namespace

// Steering sets the speed and pushing that animation_choose reads, the limits correct the moved
// position, and the jump comes before the obstacles so that a take-off clears a manhole in the
// same frame.
void rider_update() {
    pushing = 0;
    sideways_steer();
    rows_steer();
    animation_choose();
    sprite_move(&rider);
    rows_keep();
    columns_keep();
    jump_step();
    obstacles_check();
}

// A fallen or protected rider is not knocked down again.
void rider_fall(float v) {
    if (fall_ticks > 0 || blink_ticks > 0) return;
    rider.vx = v;
    fall_ticks = 1;
    rider_fallen.frame = v < 0 ? 0 : 1;
    rider_fallen.x =
        static_cast<float>(static_cast<double>(rider.x) - rider_fallen.width + rider_fallen.width * rider_fallen.frame);
    rider_fallen.y = rider.y;
    rider_fallen.vx = v;
    sound_stop(board_sound);
    sound_play(crash_sound, 0);
}

void rider_draw() {
    if (fall_ticks > 0) {
        fallen_follow();
    } else if (jumping) {
        jump_pose_draw();
    } else if (rider.vx == 0 && rider.vy == 0) {
        rider.frame = rider_row() * 5;
        sound_stop(board_sound);
    } else {
        riding_animate();
    }
    if (fall_ticks > 0) {
        fallen_draw();
        return;
    }
    // Zero means unprotected and is not counted up. Odd ticks skip the draw, which makes the rider
    // blink.
    if (blink_ticks > 0 && ++blink_ticks > BLINK_FRAMES) blink_ticks = 0;
    if (blink_ticks % 2 == 0) sprite_draw(&rider, back_buffer);
}
