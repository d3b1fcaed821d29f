// The player in Level 2: loading, the wall, floor and ladder probes on the scan picture, walking,
// climbing, jumping, throwing littles, and drawing.
#include <cstdio>
#include "graphics/display.h"
#include "levels/common/level_sprites.h"
#include "levels/level2/level2_state.h"
#include "sprites/collision.h"

namespace {

constexpr int ANIMATION_LENGTH = 8;
constexpr int STANDING = 0, CLIMBING = 1, WALKING_RIGHT = 2, WALKING_LEFT = 3;
// Picture f supplies frames 5f to 5f + 4, so climbing draws on 5 to 9, walking right on 10 to 12
// and walking left on 15 to 17.
constexpr int ANIMATIONS[4][ANIMATION_LENGTH] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {7, 6, 5, 6, 7, 8, 9, 8},
    {11, 10, 11, 12, 11, 10, 11, 12},
    {16, 15, 16, 17, 16, 15, 16, 17},
};

int trunc_int(float v) { return static_cast<int>(v); }

}  // namespace

// Passing the colour as both bounds asks for that exact value. The answer is meaningful only while
// the back buffer is locked and holds the scan picture.
bool scan_has(int x1, int y1, int x2, int y2, uint16_t colour) {
    return region_has_color16(x1, y1, x2, y2, colour, colour, reinterpret_cast<const uint16_t*>(back_buffer_memory),
                              back_buffer_pitch) == 1;
}

bool Level2Player::load(Sprite* water_surface) {
    walk_speed = 3;
    vertical_speed = 3;
    color_key = LEVEL_COLOR_KEY;
    wall_color = 0xFFFF;
    ladder_color = 0x001F;
    wall_contact = 0;
    floor_contact = 0;
    on_ladder = 0;
    on_barrel = 0;
    // Only borrowed: jump tests against this sprite, so it must outlive the player.
    water = water_surface;
    if (!level_sprite_create(&sprite, 0, 0, 25, 64, 20, LEVEL2_ATTRIBUTES)) return false;
    for (int f = 0; f < 4; f++) {
        char file_name[32];
        std::snprintf(file_name, sizeof file_name, "level2//kivo%d.BMP", f);
        level_picture_load(file_name);
        for (int c = 0; c < 5; c++) sprite_load_frame(&sprite, &load_bitmap, 5 * f + c, c, 0, SPRITE_LOAD_CELLS);
        sprite_load_animation(&sprite, f, ANIMATION_LENGTH, ANIMATIONS[f]);
        bitmap_unload(&load_bitmap);
    }
    sprite_set_position(&sprite, 20, 75);
    sprite_set_animation(&sprite, STANDING);
    sprite_set_anim_speed(&sprite, 6);
    sprite.finished = 1;
    if (!littles_load(littles, 1, 2)) return false;
    next_little = 0;
    health = 100;
    return true;
}

// Contacts are 0 for none, -1 for left or above, 1 for right or below, and 2 for both. Only speed
// into a wall is cancelled, so the player can still move away. The side probes end at row 54,
// above the floor probe at 61.
void Level2Player::check_walls() {
    const int px = trunc_int(sprite.x);
    const int py = trunc_int(sprite.y);
    const int half = sprite.width / 2;
    const int cx = trunc_int(sprite.x + half);
    wall_contact = 0;
    if (scan_has(px, py, px, py + 54, wall_color)) {
        wall_contact = -1;
        if (sprite.vx < 0) sprite.vx = 0;
    }
    if (scan_has(px + 24, py, px + 24, py + 54, wall_color)) {
        wall_contact = wall_contact == -1 ? 2 : 1;
        if (sprite.vx > 0) sprite.vx = 0;
    }
    floor_contact = 0;
    // On a barrel neither the floor nor gravity is looked at; the speed comes from
    // check_collisions.
    if (on_barrel) return;
    if (scan_has(px + 10, py, px + 14, py, wall_color)) {
        floor_contact = -1;
        if (sprite.vy < 0) sprite.vy = 0;
    }
    if (scan_has(px + 10, py + 61, px + 14, py + 61, wall_color)) {
        floor_contact = floor_contact == -1 ? 2 : 1;
        if (sprite.vy > 0) sprite.vy = 0;
        // Wall colour at row 58 too means the feet have sunk into the floor, so they are raised 2
        // rows a frame.
        if (scan_has(px + 10, py + 58, px + 14, py + 58, wall_color)) sprite.y -= 2.0f;
    } else if (scan_has(cx - 1, py + 51, cx + 1, py + 51, ladder_color)) {
        sprite.vy = 0;
        on_ladder = 1;
    } else {
        on_ladder = 0;
        // Integer halving makes this 1: a fall gains 1 a frame until it reaches 12.
        const int half_speed = vertical_speed / 2;
        if (4 * vertical_speed > sprite.vy) sprite.vy += half_speed;
    }
}

void Level2Player::walk(int h) {
    if (h == 1) {
        animation_use(&sprite, WALKING_RIGHT);
        // draw applies this speed in the next frame, after check_walls has had its chance to
        // cancel it.
        sprite.vx = static_cast<float>(walk_speed);
        sprite_animate(&sprite);
    } else if (h == -1) {
        animation_use(&sprite, WALKING_LEFT);
        sprite.vx = static_cast<float>(-walk_speed);
        sprite_animate(&sprite);
    } else {
        sprite.vx = 0;
    }
}

void Level2Player::climb(int v) {
    if (!on_ladder) return;
    animation_use(&sprite, CLIMBING);
    sprite_animate(&sprite);
    sprite.y += static_cast<float>(-2 * v);
}

void Level2Player::jump() {
    // A contact of 2, with a ceiling overhead as well, allows no jump from the floor.
    if (floor_contact == 1) {
        sprite.vy = static_cast<float>(-5 * vertical_speed);
        if (sprites_collide(&sprite, water)) sprite.y -= 5.0f;
    } else if (on_barrel) {
        // The lift helps the player clear the barrel, as touching it again would replace the jump
        // speed with the wave's.
        sprite.y -= 30.0f;
        sprite.vy = static_cast<float>(-5 * vertical_speed);
    } else if (sprites_collide(&sprite, water)) {
        sprite.y -= 2.0f;
    }
}

// Throws to the right only after walking right; otherwise to the left.
void Level2Player::fire() {
    // The littles are reused in turn, so a new throw takes back the oldest one even if it is still
    // flying.
    if (next_little >= LITTLE_COUNT) next_little = 0;
    Sprite* little = &littles[next_little];
    const int half = sprite.width / 2;
    little->x = sprite.x + static_cast<float>(half);
    little->y = sprite.y + 10.0f;
    little->vy = 0;
    little->vx = sprite.animation == WALKING_RIGHT ? 7.0f : -7.0f;
    next_little += 1;
}

void Level2Player::draw() {
    sprite_move(&sprite);
    sprite_draw(&sprite, back_buffer);
    for (Sprite& little : littles) {
        // Drawn before moving, so a new little first appears at the place fire gave it.
        sprite_draw(&little, back_buffer);
        sprite_move(&little);
    }
}
