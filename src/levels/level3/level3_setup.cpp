// Level 3's objects, loading them once at start-up, putting them back after a win, unloading.
#include <cstdio>
#include <cstdlib>
#include "audio/music.h"
#include "audio/sound.h"
#include "graphics/bitmap.h"
#include "levels/common/level_sprites.h"
#include "levels/level3/level3.h"
#include "levels/level3/level3_state.h"

// Builds level 3's pictures, sprites and sounds, and holds the play state that the level's code
// shares through level3_state.h. Loading comes first: each sprite loader reads a picture into the
// shared load_bitmap, cuts frames out of it and unloads it before the next picture is read. A
// reset then rewrites the play state and moves sprites that loading created, so it must not run
// before the load. Unloading destroys the images and sprites and releases the mask surface.
Image l3_room_images[L3_ROOMS];
Image l3_room_masks[L3_ROOMS];
Surface l3_mask_surface;
Sprite l3_player;
Sprite l3_wizard, l3_girl, l3_girl2, l3_janitor;
Sprite l3_cookies[L3_COOKIES];
Sprite l3_boxes[L3_BOXES];
Sprite l3_mask_boxes[L3_BOXES];
Sprite l3_robots[L3_ROOMS];
// The sound handles hold -1 until level3_load() stores what the loaders return.
int l3_music = -1;
int l3_throw_sound = -1, l3_hurt_sound = -1;

// Entry k of the cookie arrays belongs to l3_cookies[k], and entry r of the robot arrays to
// l3_robots[r], the robot of room r.
int32_t l3_cookie_life[L3_COOKIES];
int32_t l3_cookie_dir[L3_COOKIES];
int32_t l3_robot_mode[L3_ROOMS];
int32_t l3_robot_rest[L3_ROOMS];
int32_t l3_robot_health[L3_ROOMS];

// The start values from here to l3_food_delivered are the ones level3_reset() writes back after a
// win, so a change to one needs the same change there.
int32_t l3_current_room = L3_START_ROOM;
int32_t l3_health = 100;
int32_t l3_hurt_flash = -1;
int32_t l3_throw_cooldown;
int32_t l3_next_cookie;
int32_t l3_dialogue_timer;
int32_t l3_dialogue_x = 15;
int32_t l3_quest_stage;
uint8_t l3_food_delivered;
char l3_dialogue_text[L3_DIALOGUE_SIZE];
char l3_hud_text[L3_HUD_SIZE];

namespace {

constexpr uint32_t L3_ANIMATED = SPRITE_ATTR_SEQUENCE | SPRITE_ATTR_VISIBLE;

// Box b and its twin in the mask both start at BOX_STARTS[b].
void box_place(Sprite* box, int b) { sprite_set_position(box, BOX_STARTS[b].x, BOX_STARTS[b].y); }

bool create(Sprite* sprite, int width, int height, int frames) {
    return level_sprite_create(sprite, 0, 0, width, height, frames, L3_ANIMATED);
}

// The pattern holds one %d for the room number: "l3room%d.bmp" with room 10 gives "l3room10.bmp".
// The name, with its terminator, has to fit in 32 characters, or snprintf cuts it short.
void room_picture_load(Image* image, const char* pattern, int room) {
    char file_name[32];
    std::snprintf(file_name, sizeof file_name, pattern, room);
    image_load_screen(image, file_name);
}

// A character whose frames come three to a file, one file per animation: file i gives frames
// 3i..3i+2 and animation i, whose entries sequence(i, entry) names. False when it was not created.
bool walker_load(Sprite* sprite, const char* pattern, int files, int width, int height, int entries,
                 int (*sequence)(int file, int entry)) {
    // Leaving here needs no clean-up, because no picture has been read yet.
    if (!create(sprite, width, height, 3 * files)) return false;
    for (int i = 0; i < files; i++) {
        char file_name[32];
        std::snprintf(file_name, sizeof file_name, pattern, i);
        level_picture_load(file_name);
        for (int cell = 0; cell < 3; cell++)
            sprite_load_frame(sprite, &load_bitmap, 3 * i + cell, cell, 0, SPRITE_LOAD_CELLS);
        // Room for four entries, so callers must not pass a larger count; the wizard uses 3, the
        // player and the girls 4.
        int frames[4];
        for (int entry = 0; entry < entries; entry++) frames[entry] = sequence(i, entry);
        sprite_load_animation(sprite, i, entries, frames);
        bitmap_unload(&load_bitmap);
    }
    return true;
}

// Walking: middle, left step, middle, right step; the throws (files 4..7) start on the wind-up.
int player_frame(int file, int entry) {
    static const int WALK[4] = {1, 0, 1, 2};
    static const int THROW[4] = {0, 0, 1, 2};
    // Walking file 2 plays frames 7, 6, 7, 8; throwing file 4 plays 12, 12, 13, 14.
    return 3 * file + (file < 4 ? WALK[entry] : THROW[entry]);
}

int wizard_frame(int file, int entry) { return 3 * file + entry; }

int girl_frame(int file, int entry) {
    static const int STEP[4] = {0, 1, 0, 2};
    // The standing frame comes between the two steps: file 1 plays frames 3, 4, 3, 5.
    return 3 * file + STEP[entry];
}

void girl_load(Sprite* girl, int x, int y) {
    if (!walker_load(girl, "l3girl%d.BMP", 4, 20, 44, 4, girl_frame)) return;
    sprite_set_anim_speed(girl, 9);
    sprite_set_position(girl, x, y);
}

void people_load() {
    if (walker_load(&l3_player, "l3kivo%d.BMP", 8, 25, 64, 4, player_frame)) {
        sprite_set_anim_speed(&l3_player, 3);
        sprite_set_position(&l3_player, 320, 200);
    }
    if (walker_load(&l3_wizard, "l3wizard%d.BMP", 4, 38, 56, 3, wizard_frame)) {
        sprite_set_anim_speed(&l3_wizard, 5);
        sprite_set_position(&l3_wizard, 540, 350);
        sprite_set_animation(&l3_wizard, 3);
    }

    girl_load(&l3_girl, 440, 150);

    level_picture_load("l3janitor.BMP");
    // The janitor has a single frame and gets no animation. The unload below stays outside this
    // block, so the picture is released even when the sprite could not be created.
    if (create(&l3_janitor, 31, 59, 1)) {
        sprite_load_frame(&l3_janitor, &load_bitmap, 0, 0, 0, SPRITE_LOAD_CELLS);
        sprite_set_position(&l3_janitor, 222, 226);
    }
    bitmap_unload(&load_bitmap);

    girl_load(&l3_girl2, 101, 46);
}

void cookies_load() {
    static const int SPIN[4] = {0, 1, 2, 3};
    level_picture_load("l3cookies.BMP");
    for (int k = 0; k < L3_COOKIES; k++) {
        Sprite* cookie = &l3_cookies[k];
        // One picture serves all the cookies, so a failed one is skipped and the loop goes on to
        // the unload after it.
        if (!create(cookie, 7, 7, 4)) continue;
        for (int frame = 0; frame < 4; frame++)
            sprite_load_frame(cookie, &load_bitmap, frame, frame, 0, SPRITE_LOAD_CELLS);
        sprite_load_animation(cookie, 0, 4, SPIN);
        sprite_set_anim_speed(cookie, 3);
        sprite_set_velocity(cookie, 0, 0);
        l3_cookie_dir[k] = 0;
        l3_cookie_life[k] = 0;
        // Marks the cookie inactive for l3_active(), so none is in flight when loading ends.
        cookie->finished = 0;
    }
    bitmap_unload(&load_bitmap);
}

void boxes_load(Sprite* boxes, const char* file_name) {
    level_picture_load(file_name);
    for (int b = 0; b < L3_BOXES; b++) {
        if (!create(&boxes[b], 64, 64, 1)) continue;
        sprite_load_frame(&boxes[b], &load_bitmap, 0, 0, 0, SPRITE_LOAD_CELLS);
        box_place(&boxes[b], b);
    }
    bitmap_unload(&load_bitmap);
}

// Puts robot r back to its start from ROBOT_STARTS, both while loading and on a reset. It touches
// position, health, mode and rest, but not frames or animation.
void robot_place(int r) {
    sprite_set_position(&l3_robots[r], ROBOT_STARTS[r].x, ROBOT_STARTS[r].y);
    l3_robot_health[r] = ROBOT_STARTS[r].health;
    // l3_active() tests for exactly 1. Room 2 has 0 health, so its robot is inactive at (-100,
    // -100); room 10's giant starts active with 10.
    l3_robots[r].finished = ROBOT_STARTS[r].health > 0 ? 1 : 0;
    l3_robot_mode[r] = ROBOT_CHASE;
    l3_robot_rest[r] = 0;
}

void robots_load() {
    static const int SPIN[2] = {0, 1};
    // A sprite is created even for rooms whose robot has no health, which lets the room number
    // serve as the index throughout.
    for (int r = 0; r < L3_ROOMS; r++) {
        const bool giant = r == L3_GIANT;
        level_picture_load(giant ? "l3giantspinrobot.BMP" : "l3spinrobot.BMP");
        const int size = giant ? 46 : 23;
        if (create(&l3_robots[r], size, size, 2)) {
            sprite_load_frame(&l3_robots[r], &load_bitmap, 0, 0, 0, SPRITE_LOAD_CELLS);
            sprite_load_frame(&l3_robots[r], &load_bitmap, 1, 1, 0, SPRITE_LOAD_CELLS);
            sprite_load_animation(&l3_robots[r], 0, 2, SPIN);
            sprite_set_anim_speed(&l3_robots[r], 2);
            sprite_set_velocity(&l3_robots[r], 0, 0);
            robot_place(r);
        }
        bitmap_unload(&load_bitmap);
    }
}

// Moves each box together with its twin in the mask; moving one without the other would leave the
// mask out of step with the picture.
void boxes_place() {
    for (int b = 0; b < L3_BOXES; b++) {
        box_place(&l3_boxes[b], b);
        box_place(&l3_mask_boxes[b], b);
    }
}

}  // namespace

void level3_load() {
    l3_mask_surface = surface_create(640, 480, 0, 0);
    for (int i = 0; i < L3_ROOMS; i++) room_picture_load(&l3_room_images[i], "l3room%d.bmp", i);
    for (int i = 0; i < L3_ROOMS; i++) room_picture_load(&l3_room_masks[i], "l3maskroom%d.bmp", i);
    people_load();
    cookies_load();
    boxes_load(l3_boxes, "l3box.BMP");
    boxes_load(l3_mask_boxes, "l3maskbox.BMP");
    robots_load();
    // Entering the room comes after the room pictures, masks, boxes and robots are loaded, so it
    // finds them ready.
    l3_enter_room();
    l3_music = music_load_midi("l3bg.mid");
    l3_throw_sound = sound_load_wav("l3throw.wav", SOUND_BUFFER_FLAGS);
    l3_hurt_sound = sound_load_wav("l3hurt.wav", SOUND_BUFFER_FLAGS);
}

// Puts the level back to its start values without loading the sprites again, which is why it sets
// positions and the player's animation itself.
void level3_reset() {
    l3_current_room = L3_START_ROOM;
    l3_throw_cooldown = 0;
    l3_next_cookie = 0;
    l3_hurt_flash = -1;
    l3_dialogue_timer = 0;
    l3_dialogue_x = 15;
    l3_health = 100;
    l3_quest_stage = 0;
    l3_food_delivered = 0;
    // This call takes no room number, so l3_current_room has to hold the start room before it.
    l3_enter_room();
    sprite_set_position(&l3_player, 320, 200);
    sprite_set_animation(&l3_player, 0);
    sprite_set_anim_speed(&l3_player, 3);
    boxes_place();
    for (int r = 0; r < L3_ROOMS; r++) robot_place(r);
}

// Robots share the first loop with the room pictures because there is one robot slot per room.
void level3_unload() {
    for (int i = 0; i < L3_ROOMS; i++) {
        image_destroy(&l3_room_images[i]);
        image_destroy(&l3_room_masks[i]);
        sprite_destroy(&l3_robots[i]);
    }
    for (Sprite* person : {&l3_player, &l3_wizard, &l3_girl, &l3_janitor, &l3_girl2}) sprite_destroy(person);
    for (Sprite& cookie : l3_cookies) sprite_destroy(&cookie);
    for (int b = 0; b < L3_BOXES; b++) {
        sprite_destroy(&l3_boxes[b]);
        sprite_destroy(&l3_mask_boxes[b]);
    }
    surface_release(l3_mask_surface);
    // Clears the handle so that no released surface stays reachable through the shared variable.
    l3_mask_surface = nullptr;
}
