// The plumber: loading, its place in each room, patrolling its floor between walls and floor
// ends, throwing littles at a player level with it, and drawing.
#include "graphics/display.h"
#include "levels/common/level_sprites.h"
#include "levels/level2/level2_state.h"

namespace {

constexpr int WALKING_LEFT = 0, WALKING_RIGHT = 1, THROWING_LEFT = 2, THROWING_RIGHT = 3;
constexpr int ANIMATIONS[4][2] = {{1, 3}, {4, 6}, {0, 2}, {7, 5}};
constexpr int FIRE_PAUSE = 50;

struct RoomPlace {
    int room, x, base;
};
// Where the plumber patrols, by room; the rooms not listed have none.
constexpr RoomPlace ROOM_PLACES[] = {
    {0, 340, 455}, {2, 518, 424}, {3, 340, 450}, {5, 333, 267}, {6, 340, 460}, {7, 340, 462}, {8, 340, 463},
};

}  // namespace

bool Plumber::load(float* y_of_player, float* x_of_player) {
    player_y = y_of_player;
    player_x = x_of_player;
    fire_timer = 0;
    direction = 1;
    next_little = 0;
    speed = 2;
    health = 100;
    color_key = LEVEL_COLOR_KEY;
    wall_color = 0xFFFF;
    if (!level_sprite_create(&sprite, 0, 0, 73, 73, 8, LEVEL2_ATTRIBUTES)) return false;
    level_picture_load("level2//plumber.BMP");
    for (int frame = 0; frame < 8; frame++)
        sprite_load_frame(&sprite, &load_bitmap, frame, frame % 4, frame / 4, SPRITE_LOAD_CELLS);
    for (int a = 0; a < 4; a++) sprite_load_animation(&sprite, a, 2, ANIMATIONS[a]);
    bitmap_unload(&load_bitmap);
    sprite_set_position(&sprite, 350, 395);
    sprite_set_animation(&sprite, WALKING_LEFT);
    sprite_set_anim_speed(&sprite, 20);
    sprite.vx = static_cast<float>(speed);
    sprite.finished = 1;
    return littles_load(littles, 2, 0);
}

void Plumber::place_for_room(int room) {
    health = 100;
    for (Sprite& little : littles) {
        little.x = -100.0f;
        little.y = -100.0f;
        little.vx = 0;
        little.vy = 0;
    }
    sprite_set_animation(&sprite, WALKING_RIGHT);
    sprite.vx = static_cast<float>(speed);
    int x = 0, base = 0;
    for (const RoomPlace& place : ROOM_PLACES) {
        if (place.room == room) {
            x = place.x;
            base = place.base;
        }
    }
    sprite.x = static_cast<float>(x);
    sprite.y = static_cast<float>(base - sprite.height + 15);
}

void Plumber::check_walls() {
    const int px = static_cast<int>(sprite.x);
    const int rx = static_cast<int>(sprite.x + sprite.width);
    const int half = sprite.height / 2;
    const int my = static_cast<int>(sprite.y + half);
    const int by = static_cast<int>(sprite.y + sprite.height);
    // A wall beside him turns him away from it; failing that, the floor ending under a foot does.
    const bool wall_left = scan_has(px, my, px, my, wall_color);
    if (wall_left || scan_has(rx, my, rx, my, wall_color)) {
        direction = wall_left ? 1 : -1;
    } else if (!scan_has(px, by, px, by, wall_color)) {
        direction = 1;
    } else if (!scan_has(rx, by, rx, by, wall_color)) {
        direction = -1;
    }
}

void Plumber::think() {
    const int half = sprite.height / 2;
    const float m = sprite.y + static_cast<float>(half);
    const bool level = *player_y < m && m < *player_y + 65.0f;
    const bool leftward = *player_x < sprite.x;
    if (level && fire_timer != 0) {
        // He stands still between throws. A count kept from an earlier throw may find him walking
        // when the player comes level again: he stops and faces the player as a throw has him, so
        // that once the player is gone he walks on the way check_walls last decided.
        if (sprite.animation == WALKING_LEFT || sprite.animation == WALKING_RIGHT) {
            sprite.vx = 0;
            animation_use(&sprite, leftward ? THROWING_LEFT : THROWING_RIGHT);
        }
        fire_timer += 1;
        if (fire_timer > FIRE_PAUSE) fire_timer = 0;
        return;
    }
    if (level) {
        sprite.vx = 0;
        fire_timer = 1;
        Sprite* little = &littles[next_little];
        little->vx = leftward ? -5.0f : 5.0f;
        little->vy = 0;
        little->x = static_cast<float>(static_cast<int>(leftward ? sprite.x : sprite.x + 60.0f));
        little->y = static_cast<float>(static_cast<int>(sprite.y + 20.0f));
        little->frame = leftward ? 0 : 1;
        little->finished = 1;
        next_little = next_little + 1 < LITTLE_COUNT ? next_little + 1 : 0;
        animation_use(&sprite, leftward ? THROWING_LEFT : THROWING_RIGHT);
        return;
    }
    if (direction == 1 && sprite.animation != WALKING_RIGHT) {
        sprite_set_animation(&sprite, WALKING_RIGHT);
        sprite.vx = static_cast<float>(speed);
    } else if (direction == -1 && sprite.animation != WALKING_LEFT) {
        sprite_set_animation(&sprite, WALKING_LEFT);
        sprite.vx = static_cast<float>(-speed);
    }
}

// A hidden plumber (y at or above 0) and its littles stay where they are, unseen.
void Plumber::draw() {
    if (sprite.y <= 0) return;
    sprite_move(&sprite);
    sprite_animate(&sprite);
    sprite_draw(&sprite, back_buffer);
    for (Sprite& little : littles) {
        sprite_move(&little);
        sprite_draw(&little, back_buffer);
    }
}
