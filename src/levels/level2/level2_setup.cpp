// Level 2's objects and loading them once at start-up: the rooms' pictures, water, barrels,
// toilets, messages and sounds; the two ways back to a starting state; the shell's entry points.
#include <cstdio>
#include <cstdlib>
#include "audio/music.h"
#include "audio/sound.h"
#include "graphics/bitmap.h"
#include "levels/common/level_sprites.h"
#include "levels/level2/level2.h"
#include "levels/level2/level2_state.h"

// These objects point into one another: the plumber is given the addresses of the player's
// coordinates and the player that of the wave. As globals they keep their addresses for the whole
// run.
Level2 level2;
Level2Player level2_player;
Plumber plumber;
int level2_music = -1;

namespace {

// Toilet 0 stands in room 0, toilet 1 in room 5, toilet 2 in room 6, each on its base row.
constexpr int TOILET_X[TOILET_COUNT] = {555, 508, 500};
// The base is the row below the picture, so the top is the base less the height: 375 - 71 = 304
// for toilet 0.
constexpr int TOILET_BASE[TOILET_COUNT] = {375, 165, 160};

}  // namespace

// Fills the littles of one thrower, taking its frames from neighbouring cells starting at
// first_cell. They begin at -100, -100, off the screen, until they are thrown.
bool littles_load(Sprite (&littles)[LITTLE_COUNT], int frames, int first_cell) {
    level_picture_load("level2//littles.BMP");
    for (Sprite& little : littles) {
        if (!level_sprite_create(&little, -100, -100, 40, 17, frames, LEVEL2_ATTRIBUTES)) {
            // load_bitmap is reused for one picture after another, so each way out has to release
            // it.
            bitmap_unload(&load_bitmap);
            return false;
        }
        for (int f = 0; f < frames; f++)
            sprite_load_frame(&little, &load_bitmap, f, first_cell + f, 0, SPRITE_LOAD_CELLS);
    }
    bitmap_unload(&load_bitmap);
    return true;
}

void Level2::room_pictures_load() {
    for (int i = 1; i <= LEVEL2_ROOMS; i++) {
        char file_name[32];
        // The files count from 1 and the rooms from 0: room 0 uses 1.bmp.
        std::snprintf(file_name, sizeof file_name, "level2//scan//%d.bmp", i);
        image_load_screen(&scan_images[i - 1], file_name);
        std::snprintf(file_name, sizeof file_name, "level2//color//%d.BMP", i);
        image_load_screen(&color_images[i - 1], file_name);
    }
}

bool Level2::wave_and_barrels_load() {
    level_picture_load("level2//wave.BMP");
    const bool created = level_sprite_create(&wave, 0, 0, 640, 200, 1, LEVEL2_ATTRIBUTES);
    // The result is kept rather than returned at once, so the picture is released whether or not
    // the sprite was created.
    if (created) {
        sprite_load_frame(&wave, &load_bitmap, 0, 0, 0, SPRITE_LOAD_CELLS);
        sprite_set_position(&wave, 0, 380);
    }
    bitmap_unload(&load_bitmap);
    if (!created) return false;
    // Starting at 380, the wave first sinks by 3 a frame; update_water turns it once it is below
    // 445, and from then on it swings at half a pixel a frame.
    wave.vy = 3.0f;
    level_picture_load("level2//barel.BMP");
    // Their places are left at 0, 0 here because update_water sets them before each draw.
    for (Sprite& barrel : barrels) {
        if (!level_sprite_create(&barrel, 0, 0, 83, 83, 1, LEVEL2_ATTRIBUTES)) {
            bitmap_unload(&load_bitmap);
            return false;
        }
        sprite_load_frame(&barrel, &load_bitmap, 0, 0, 0, SPRITE_LOAD_CELLS);
    }
    bitmap_unload(&load_bitmap);
    return true;
}

bool Level2::toilets_load() {
    level_picture_load("level2//toilets.BMP");
    for (int i = 0; i < TOILET_COUNT; i++) {
        Sprite* toilet = &toilets[i];
        if (!level_sprite_create(toilet, 0, 0, 60, 71, 1, LEVEL2_ATTRIBUTES)) {
            bitmap_unload(&load_bitmap);
            return false;
        }
        // All toilets come from one picture, cell i for toilet i.
        sprite_load_frame(toilet, &load_bitmap, 0, i, 0, SPRITE_LOAD_CELLS);
        sprite_set_position(toilet, TOILET_X[i], TOILET_BASE[i] - toilet->height);
    }
    bitmap_unload(&load_bitmap);
    return true;
}

bool Level2::messages_load() {
    if (!level_sprite_create(&messages, 0, 0, 638, 478, MESSAGE_COUNT, LEVEL2_ATTRIBUTES)) return false;
    for (int i = 0; i < MESSAGE_COUNT; i++) {
        char file_name[32];
        std::snprintf(file_name, sizeof file_name, "level2//message%d.bmp", i);
        level_picture_load(file_name);
        sprite_load_frame(&messages, &load_bitmap, i, 0, 0, SPRITE_LOAD_CELLS);
        bitmap_unload(&load_bitmap);
    }
    return true;
}

// Stops with false at the first failed step it tests; what was created until then stays for
// level2_unload to release.
bool Level2::load(KeyboardDevice* keyboard) {
    exit_countdown = 75;
    sound_fall = sound_load_wav("l2fall.wav", SOUND_BUFFER_FLAGS);
    sound_water = sound_load_wav("level2\\water.wav", SOUND_BUFFER_FLAGS);
    sound_moan = sound_load_wav("level2\\moan.wav", SOUND_BUFFER_FLAGS);
    color_key = LEVEL_COLOR_KEY;
    room = 0;
    keys.init(keyboard);
    plumber.load(&level2_player.sprite.y, &level2_player.sprite.x);
    room_pictures_load();
    if (!wave_and_barrels_load()) return false;
    // Storeys run from 1 at the bottom to 3 at the top, so 0 means that none is flooded.
    flood_storey = 0;
    storey = 3;
    if (!toilets_load()) return false;
    message_timer = 0;
    drown_timer = 0;
    level2_player.load(&wave);
    if (!messages_load()) return false;
    sprite_set_position(&messages, 0, 0);
    // The welcome stays for the first 250 frames.
    message_timer = 250;
    messages.frame = MESSAGE_WELCOME;
    return true;
}

bool Level2::unload() { return true; }

// Used after a death: position, health and exit countdown start again, but the flood stays where
// it was. room and storey are set together because room 0 belongs to storey 3.
void Level2::restart() {
    exit_countdown = 75;
    level2_player.sprite.x = 40.0f;
    level2_player.sprite.y = 20.0f;
    room = 0;
    storey = 3;
    plumber.place_for_room(0);
    level2_player.health = 100;
}

// Used on leaving through the exit, so a later game begins dry.
void Level2::reset() {
    restart();
    flood_storey = 0;
}

bool level2_load(KeyboardDevice* keyboard) {
    // The handle is stored before the rest loads; level2_frame passes it on in each frame to keep
    // the music going.
    level2_music = music_load_midi("l2bg.mid");
    return level2.load(keyboard);
}

namespace {

void sprites_destroy(Sprite* sprites, int count) {
    for (int i = 0; i < count; i++) sprite_destroy(&sprites[i]);
}

}  // namespace

// Level2::unload holds on to everything; the pictures and sprites are let go here, at the
// program's end, so that a run (or a test's game) ends holding nothing.
bool level2_unload() {
    // Call this only after the last frame, since play_frame draws from everything released below.
    const bool unloaded = level2.unload();
    for (int i = 0; i < LEVEL2_ROOMS; i++) {
        image_destroy(&level2.scan_images[i]);
        image_destroy(&level2.color_images[i]);
    }
    sprite_destroy(&level2.wave);
    sprites_destroy(level2.barrels, BARREL_COUNT);
    sprites_destroy(level2.toilets, TOILET_COUNT);
    sprite_destroy(&level2.messages);
    sprite_destroy(&level2_player.sprite);
    sprites_destroy(level2_player.littles, LITTLE_COUNT);
    sprite_destroy(&plumber.sprite);
    sprites_destroy(plumber.littles, LITTLE_COUNT);
    return unloaded;
}
