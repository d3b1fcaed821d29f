// The cookies in flight and the spinning robot of the current room: its chase, charge and rest,
// and the harm its touch does.
#include <cstdlib>
#include <cstring>
#include "audio/sound.h"
#include "levels/level3/level3_state.h"
#include "sprites/collision.h"

namespace {

constexpr int COOKIE_STEP = 4;
constexpr int CHASE_STEP = 2;
// Shorter than the 8 pixels robot_charge looks ahead, so the robot stops before it enters a wall.
constexpr int CHARGE_STEP = 6;
constexpr int LINE_UP = 15;  // within this many pixels the robot charges
constexpr int REST_FRAMES = 25;
constexpr int TOUCH_COST = 10;
constexpr int HURT_FRAMES = 15;

// Walls are tested neither here nor by l3_cookies_update, so cookies fly through them.
void cookie_move(Sprite& cookie, int dir) {
    switch (dir) {
        case DIR_DOWN: cookie.y += COOKIE_STEP; break;
        case DIR_UP: cookie.y -= COOKIE_STEP; break;
        case DIR_RIGHT: cookie.x += COOKIE_STEP; break;
        case DIR_LEFT: cookie.x -= COOKIE_STEP; break;
    }
}

// Lines up with the player on one axis, then charges along the other.
void robot_chase(int r) {
    // The axis with the smaller gap is closed first, and a tie goes to the vertical one. With dx
    // 40, dy 100 and a player who stands still, the robot moves left until dx is 14, then charges
    // up. A blocked step is skipped with no way round sought, so the robot waits until the
    // player's position changes the choice.
    Sprite& robot = l3_robots[r];
    const float x = robot.x, y = robot.y;
    const int w = robot.width, h = robot.height;
    const int half_h = h / 2, third_h = h / 3;
    const int dx = static_cast<int>(x - l3_player.x);
    const int player_third = l3_player.height / 3;
    // The robot's top is matched with a point a third of the way down the player, not with his
    // top.
    const int dy = static_cast<int>(y - (l3_player.y + player_third));
    if (std::abs(dx) < std::abs(dy)) {
        if (dx > LINE_UP) {
            if (!l3_mask_blocked(static_cast<int>(x - 2), static_cast<int>(y + half_h + 3), static_cast<int>(x),
                                 static_cast<int>(y + h)))
                robot.x = x - CHASE_STEP;
        } else if (dx < -LINE_UP) {
            if (!l3_mask_blocked(static_cast<int>(x + w), static_cast<int>(y + half_h + 3), static_cast<int>(x + w + 2),
                                 static_cast<int>(y + h)))
                robot.x = x + CHASE_STEP;
        } else {
            l3_robot_mode[r] = dy > 0 ? ROBOT_CHARGE_UP : ROBOT_CHARGE_DOWN;
        }
    } else {
        if (dy > LINE_UP) {
            if (!l3_mask_blocked(static_cast<int>(x), static_cast<int>(y + third_h), static_cast<int>(x + w),
                                 static_cast<int>(y + third_h + 2)))
                robot.y = y - CHASE_STEP;
        } else if (dy < -LINE_UP) {
            if (!l3_mask_blocked(static_cast<int>(x), static_cast<int>(y + h), static_cast<int>(x + w),
                                 static_cast<int>(y + h + 2)))
                robot.y = y + CHASE_STEP;
        } else {
            l3_robot_mode[r] = dx > 0 ? ROBOT_CHARGE_LEFT : ROBOT_CHARGE_RIGHT;
        }
    }
}

// Six pixels a frame until a wall, a stamped box or the screen edge; then a rest.
void robot_charge(int r) {
    Sprite& robot = l3_robots[r];
    const float x = robot.x, y = robot.y;
    const int w = robot.width, h = robot.height;
    const int half_h = h / 2, third_h = h / 3;
    bool stopped = false;
    switch (l3_robot_mode[r]) {
        case ROBOT_CHARGE_UP:
            stopped = l3_mask_blocked(static_cast<int>(x), static_cast<int>(y + third_h), static_cast<int>(x + w),
                                      static_cast<int>(y + third_h + 8));
            if (!stopped) robot.y = y - CHARGE_STEP;
            // The edge is tested after the step, so the robot may come to rest just past it: from
            // y 4 it stops at -2.
            stopped = stopped || robot.y < 0;
            break;
        case ROBOT_CHARGE_DOWN:
            stopped = l3_mask_blocked(static_cast<int>(x), static_cast<int>(y + h), static_cast<int>(x + w),
                                      static_cast<int>(y + h + 8));
            if (!stopped) robot.y = y + CHARGE_STEP;
            stopped = stopped || robot.y + h > 480;
            break;
        case ROBOT_CHARGE_LEFT:
            stopped = l3_mask_blocked(static_cast<int>(x - 8), static_cast<int>(y + half_h + 3), static_cast<int>(x),
                                      static_cast<int>(y + h));
            if (!stopped) robot.x = x - CHARGE_STEP;
            stopped = stopped || robot.x < 0;
            break;
        case ROBOT_CHARGE_RIGHT:
            stopped = l3_mask_blocked(static_cast<int>(x + w), static_cast<int>(y + half_h + 3),
                                      static_cast<int>(x + w + 8), static_cast<int>(y + h));
            if (!stopped) robot.x = x + CHARGE_STEP;
            stopped = stopped || robot.x + w > 640;
            break;
    }
    if (stopped) {
        l3_robot_mode[r] = ROBOT_REST;
        l3_robot_rest[r] = REST_FRAMES;
    }
}

void robot_rest(int r) {
    // Counts only while the player is in this room. It has to end at exactly 0, since
    // l3_robot_update animates the robot only then.
    l3_robot_rest[r]--;
    if (l3_robot_rest[r] == 0) l3_robot_mode[r] = ROBOT_CHASE;
}

// Back to room 3 at full health; robots, boxes and the quest stay as they are.
void player_die() {
    l3_health = 100;
    // Must come before l3_enter_room, which draws the mask of whatever room is current.
    l3_current_room = L3_START_ROOM;
    sprite_set_position(&l3_player, 320, 240);
    l3_dialogue_x = 525;
    l3_dialogue_timer = L3_LINE_FRAMES;
    l3_enter_room();
    std::strcpy(l3_dialogue_text, "You Have Died.");
}

}  // namespace

void l3_cookies_update() {
    Sprite& robot = l3_robots[l3_current_room];
    for (int i = 0; i < L3_COOKIES; i++) {
        Sprite& cookie = l3_cookies[i];
        if (!l3_active(cookie)) continue;
        l3_cookie_life[i]--;
        if (l3_cookie_life[i] <= 0) {
            cookie.finished = 0;
            continue;
        }
        cookie_move(cookie, l3_cookie_dir[i]);
        if (sprites_collide(&cookie, &robot) != 1) continue;
        // A hit costs one point, and the cookie is put away at once so that it cannot hit again in
        // the next frame.
        l3_robot_health[l3_current_room]--;
        cookie.finished = 0;
        if (l3_robot_health[l3_current_room] <= 0) {
            // Moving the robot at once also takes it out of the way of the cookies still to be
            // tested in this loop.
            sprite_set_position(&robot, -100, -100);
            robot.finished = 0;
        }
    }
}

// A destroyed robot is parked off screen and takes no step: from there it could only chase the
// player unseen.
void l3_robot_update() {
    // Only the current room's robot takes a step; the others keep their place, mode and rest count
    // until the player returns.
    const int r = l3_current_room;
    Sprite& robot = l3_robots[r];
    if (l3_active(robot)) {
        switch (l3_robot_mode[r]) {
            case ROBOT_CHASE: robot_chase(r); break;
            case ROBOT_REST: robot_rest(r); break;
            default: robot_charge(r); break;
        }
        if (sprites_collide(&l3_player, &robot) == 1) {
            if (sound_status(l3_hurt_sound) != SOUND_STATUS_PLAYING) sound_play(l3_hurt_sound, 0);
            // l3_draw counts the flash down to -1, so a touch costs health only once the last one
            // has worn off. From 100, the tenth such touch is fatal.
            if (l3_hurt_flash < 0) l3_health -= TOUCH_COST;
            if (l3_health <= 0) player_die();
            // Renewed on every touching frame, so steady contact costs 10 only once; after the
            // last touch it takes 16 draws to reach -1. It is set after a death too, which spares
            // the player for a moment in the start room.
            l3_hurt_flash = HURT_FRAMES;
        }
    }
    // The room is read again because player_die may have changed it, while r still names the old
    // one. A resting robot holds its frame.
    if (l3_robot_rest[l3_current_room] == 0) sprite_animate(&l3_robots[l3_current_room]);
}
