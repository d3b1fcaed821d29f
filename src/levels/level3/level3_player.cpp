// The player's step of a frame: keys, turning, walking between rooms, throwing and talking.
#include "audio/sound.h"
#include "input/keyboard.h"
#include "levels/level3/level3_state.h"

namespace {

// Where each room's edges lead; -1 where the room has no exit on that side.
struct Exits {
    int left, right, up, down;
};
// Indexed by room number. Each exit has its way back in the opposite field: room 0 leads right to
// 2, and room 2 leads left to 0.
constexpr Exits ROOM_EXITS[L3_ROOMS] = {
    {-1, 2, -1, 1},  {3, -1, 0, -1}, {0, -1, -1, -1}, {-1, 1, 4, -1},  {5, -1, 7, 3},   {-1, 4, -1, 6},
    {-1, -1, 5, -1}, {10, 8, -1, 4}, {7, 9, -1, -1},  {8, -1, -1, -1}, {-1, 7, -1, -1},
};

// l3_cookies_update counts down before it moves a cookie, so 25 gives 24 moves of 4 pixels, a
// range of 96.
constexpr int COOKIE_LIFE = 25;
// The countdown holds the player for six updates and reaches zero on the seventh, so a held space
// bar throws on every seventh update.
constexpr int THROW_FRAMES = 7;

// Over an edge without an exit the player comes back into the same room from the other side.
void room_change(int exit) {
    // The room must be set first, since l3_enter_room redraws the mask from it. Only the text is
    // cleared below: the dialogue timer runs on, and Enter starts no talk until it reaches zero.
    if (exit >= 0) l3_current_room = exit;
    l3_enter_room();
    l3_dialogue_text[0] = '\0';
}

void walk(Direction d) {
    Sprite& p = l3_player;
    const float x = p.x, y = p.y;
    const int w = p.width, h = p.height;
    const int half_h = h / 2, third_h = h / 3;
    const Exits& exits = ROOM_EXITS[l3_current_room];
    switch (d) {
        case DIR_LEFT:
            // Sideways steps test only a strip from just below mid-height to the feet, so the
            // upper body may overlap a wall.
            if (!l3_mask_blocked(static_cast<int>(x - 4), static_cast<int>(y + half_h + 3), static_cast<int>(x),
                                 static_cast<int>(y + h)))
                p.x = x - 4;
            // The edge is tested even after a blocked step. Arriving at 640 - w keeps him within
            // the right-hand limit of 641 - w, so he does not set off the exit on that side.
            if (p.x < 0) {
                p.x = static_cast<float>(640 - w);
                room_change(exits.left);
            }
            break;
        case DIR_RIGHT:
            if (!l3_mask_blocked(static_cast<int>(x + w), static_cast<int>(y + half_h + 3), static_cast<int>(x + w + 4),
                                 static_cast<int>(y + h)))
                p.x = x + 4;
            if (p.x > 641 - w) {
                p.x = 5;
                room_change(exits.right);
            }
            break;
        case DIR_UP:
            if (!l3_mask_blocked(static_cast<int>(x), static_cast<int>(y + third_h), static_cast<int>(x + w),
                                 static_cast<int>(y + third_h + 4)))
                p.y = y - 4;
            if (p.y < 0) {
                p.y = static_cast<float>(480 - h);
                room_change(exits.up);
            }
            break;
        case DIR_DOWN:
            if (!l3_mask_blocked(static_cast<int>(x), static_cast<int>(y + h), static_cast<int>(x + w),
                                 static_cast<int>(y + h + 4)))
                p.y = y + 4;
            if (p.y > 481 - h) {
                p.y = 5;
                room_change(exits.down);
            }
            break;
    }
}

void throw_cookie() {
    Sprite& p = l3_player;
    const int d = p.animation;
    // Animations 0 to 3 face the four directions and 4 to 7 are their throws, so d must be below 4
    // here; l3_player_update sees to that before it calls.
    sprite_set_animation(&p, d + 4);
    const int k = l3_next_cookie;
    l3_throw_cooldown = THROW_FRAMES;
    l3_cookies[k].finished = 1;
    l3_cookie_dir[k] = d;
    l3_cookie_life[k] = COOKIE_LIFE;
    if (sound_status(l3_throw_sound) != SOUND_STATUS_PLAYING) sound_play(l3_throw_sound, 0);
    const int w = p.width, h = p.height;
    const int half_w = w / 2, half_h = h / 2;
    Sprite& cookie = l3_cookies[k];
    switch (d) {
        case DIR_DOWN:
            cookie.x = p.x + half_w + 5;
            cookie.y = p.y + half_h;
            break;
        case DIR_UP:
            cookie.x = p.x + half_w - 5;
            cookie.y = p.y - 5;
            break;
        case DIR_RIGHT:
            cookie.x = p.x + w - 5;
            cookie.y = p.y + half_h - 5;
            break;
        case DIR_LEFT:
            cookie.x = p.x;
            cookie.y = p.y + half_h - 5;
            break;
    }
    // Slots are reused in turn, whether or not the cookie in the next one is still in flight.
    l3_next_cookie = (l3_next_cookie + 1) % L3_COOKIES;
}

struct ArrowKey {
    uint8_t scan_code;
    Direction direction;
};
// In the order they are tested: the first held one walks, the last held one turns.
constexpr ArrowKey ARROWS[4] = {{DIK_LEFT, DIR_LEFT}, {DIK_RIGHT, DIR_RIGHT}, {DIK_UP, DIR_UP}, {DIK_DOWN, DIR_DOWN}};

}  // namespace

int l3_player_update() {
    if (keyboard_read(keyboard_state) != 1) return 0;
    Sprite& p = l3_player;
    if (l3_throw_cooldown > 0) l3_throw_cooldown--;
    // In the last three frames of the hold an arrow can already turn the player, which ends the
    // throwing pose early.
    if (l3_throw_cooldown >= 1 && l3_throw_cooldown <= 3) {
        for (const ArrowKey& arrow : ARROWS)
            if (key_held(keyboard_state, arrow.scan_code)) p.animation = arrow.direction;
    }
    if (l3_throw_cooldown != 0) {
        sprite_animate(&p);
        return 1;
    }
    if (p.animation >= 4) sprite_set_animation(&p, p.animation - 4);
    // Talking does not end the step: he can still throw or walk in the same frame.
    if (key_held(keyboard_state, DIK_RETURN) && l3_dialogue_timer == 0) l3_talk();
    if (key_held(keyboard_state, DIK_SPACE)) {
        throw_cookie();
        sprite_animate(&p);
        return 1;
    }
    for (const ArrowKey& arrow : ARROWS) {
        if (!key_held(keyboard_state, arrow.scan_code)) continue;
        walk(arrow.direction);
        if (p.animation != arrow.direction) sprite_set_animation(&p, arrow.direction);
        sprite_animate(&p);
        return 1;
    }
    // No arrow is held, so he stands on the middle of his direction's three frames: direction 2
    // gives frame 7.
    p.frame = 3 * p.animation + 1;
    return 1;
}
