// Level 1's objects, and loading them once at start-up: pictures, the seeded street layout,
// cars, rider, wheelchair, sounds and track.
#include <cstdio>
#include <cstdlib>
#include "audio/music.h"
#include "audio/sound.h"
#include "core/random.h"
#include "graphics/bitmap.h"
#include "graphics/image.h"
#include "levels/common/level_sprites.h"
#include "levels/level1/level1.h"
#include "levels/level1/level1_state.h"

Sprite street_tiles[2];
Sprite restaurant;
Sprite houses[HOUSE_COUNT];
Sprite apartment;
Sprite house_lawns[HOUSE_COUNT];
Sprite restaurant_lawn, apartment_lawn;
StretchedFrame house_lawn_pictures[HOUSE_COUNT];
StretchedFrame restaurant_lawn_picture, apartment_lawn_picture;
Sprite manholes[MANHOLE_COUNT];
Sprite hydrants[HYDRANT_COUNT];
Sprite cars[CAR_COUNT];
// These point into cars and own nothing; level1_unload destroys the cars through the array alone.
Sprite* lane_car[LANE_COUNT];
Sprite rider;
Sprite rider_fallen;
Sprite wheelchair;

Image level1_win_image, level1_lose_image;

// Every id is -1 until sounds_load fills it in.
int board_sound = -1, jump_sound = -1, crash_sound = -1, car0_sound = -1, car1_sound = -1;
int horn_sound = -1, brake_sound = -1, shout_sound = -1;
int level1_music = -1;

// Each played frame takes 0.03 off, so 90 lasts about 3000 frames.
float time_remaining = 90.0f;
// Pixels the street has been scrolled left in this attempt; level1_reset uses it to shift
// everything back, so any other move of the whole street has to be counted here too.
int32_t scroll_total;
int32_t level1_result = LEVEL1_PLAYING;
int32_t pushing;
int32_t jumping;
int32_t jump_ticks;
int32_t jump_armed;
// While this is above 0, street_scroll follows rider_fallen instead of rider.
int32_t fall_ticks;
int32_t blink_ticks;
float car_cruise_speed[LANE_COUNT];
int32_t car_hit_rider[LANE_COUNT];
int32_t horn_played[LANE_COUNT];
int32_t brake_played[LANE_COUNT];
int32_t shout_state[LANE_COUNT];
int32_t engine_started[LANE_COUNT];
int32_t wheelchair_turned;

// Each call takes one draw from the shared sequence, so adding, dropping or reordering a call
// during loading changes everything laid out after it.
double level1_random() { return game_rand() * static_cast<double>(3.0518509e-5f); }

int lawn_width(const Sprite& building, double widening) { return static_cast<int>(building.width * widening); }

int lawn_height(const Sprite& building) {
    // The building's y cancels out against lawn_y, so lawns of 136-pixel buildings all end on the
    // same row. With y = 145 the lawn starts at 261 and is 52 tall, with y = 135 it starts at 251
    // and is 62 tall; both end at 313.
    const int half = building.height / 2;
    return static_cast<int>(265 - static_cast<double>(building.y) - half);
}

namespace {

// A one-frame still sprite from cell (0, 0) of its own picture.
bool still_load(Sprite* sprite, const char* file_name, int x, int y, int width, int height) {
    level_picture_load(file_name);
    const bool created = level_sprite_create(sprite, x, y, width, height, 1, LEVEL1_STILL);
    if (created) sprite_load_frame(sprite, &load_bitmap, 0, 0, 0, SPRITE_LOAD_CELLS);
    // load_bitmap is shared by all the loaders, so it is released whether or not the sprite was
    // made, before the next picture is read into it.
    bitmap_unload(&load_bitmap);
    return created;
}

void pictures_and_tiles_load() {
    image_load_screen(&level1_win_image, "lev1_win.bmp");
    image_load_screen(&level1_lose_image, "lev1_lose.bmp");
    level_picture_load("lev1_backgroundtile.bmp");
    for (int k = 0; k < 2; k++) {
        // The tiles start side by side at 0 and 640. street_tiles_update moves a tile by 1280, the
        // width of the pair, and so relies on both being 640 wide.
        if (!level_sprite_create(&street_tiles[k], 640 * k, 0, 640, 480, 1, LEVEL1_STILL)) break;
        sprite_load_frame(&street_tiles[k], &load_bitmap, 0, 0, 0, SPRITE_LOAD_PIXELS);
    }
    bitmap_unload(&load_bitmap);
}

bool houses_load() {
    level_picture_load("lev1_houses.bmp");
    bool created = true;
    for (int i = 0; i < HOUSE_COUNT && created; i++) {
        Sprite* house = &houses[i];
        created = level_sprite_create(house, 0, 0, 164, 136, 1, LEVEL1_STILL);
        if (!created) break;
        // The draws sit in statements of their own because C++ leaves the order of evaluating
        // function arguments open, and the street's layout depends on that order: first x, then y,
        // then the picture.
        const double r1 = level1_random();
        const double r2 = level1_random();
        // Houses are 246 pixels apart (164 * 1.5) before the random 0..99 is added: house 0 lands
        // at 250..349, house 1 at 496..595. The row falls within 135..145.
        sprite_set_position(house, static_cast<int>(house->width * 1.5 * i + 250 + 100 * r1),
                            static_cast<int>(145 - 10 * r2));
        const double r3 = level1_random();
        // Since the random number stays below 1, the column is 0..6: one of seven house pictures
        // in the top row.
        sprite_load_frame(house, &load_bitmap, 0, static_cast<int>(7 * r3), 0, SPRITE_LOAD_CELLS);
    }
    bitmap_unload(&load_bitmap);
    return created;
}

// A lawn lies in front of its building, 20 pixels up into its bottom.
int lawn_y(const Sprite& building) { return static_cast<int>(building.height + static_cast<double>(building.y) - 20); }

// A lawn's picture stretched once to the size it is drawn at beside its building.
void lawn_picture_keep(StretchedFrame* picture, const Sprite& lawn, const Sprite& building, double widening) {
    // The lawn's frame must be loaded before this. One stretched copy serves the whole level
    // because scrolling changes only x, while the size depends on the building's width, height and
    // y; scenery_draw works out its size with the same two functions.
    stretched_frame_make(picture, &lawn, lawn_width(building, widening), lawn_height(building), LEVEL_COLOR_KEY);
}

void lawns_load() {
    level_picture_load("lev1_lawn.bmp");
    bool created = true;
    for (int i = 0; i < HOUSE_COUNT && created; i++) {
        created = level_sprite_create(&house_lawns[i], static_cast<int>(houses[i].x - 5.0), lawn_y(houses[i]), 94, 46,
                                      1, LEVEL1_STILL);
        if (created) sprite_load_frame(&house_lawns[i], &load_bitmap, 0, 0, 0, SPRITE_LOAD_CELLS);
        if (created) lawn_picture_keep(&house_lawn_pictures[i], house_lawns[i], houses[i], LAWN_WIDENING);
    }
    // One failed lawn skips all those after it, but the load bitmap is still released at the end.
    if (created) {
        created = level_sprite_create(&restaurant_lawn, static_cast<int>(restaurant.x - 25.0), lawn_y(restaurant), 94,
                                      46, 1, LEVEL1_STILL);
        if (created) sprite_load_frame(&restaurant_lawn, &load_bitmap, 0, 0, 0, SPRITE_LOAD_CELLS);
        if (created) lawn_picture_keep(&restaurant_lawn_picture, restaurant_lawn, restaurant, RESTAURANT_LAWN_WIDENING);
    }
    if (created && level_sprite_create(&apartment_lawn, static_cast<int>(apartment.x - 5.0), lawn_y(apartment), 94, 46,
                                       1, LEVEL1_STILL)) {
        sprite_load_frame(&apartment_lawn, &load_bitmap, 0, 0, 0, SPRITE_LOAD_CELLS);
        lawn_picture_keep(&apartment_lawn_picture, apartment_lawn, apartment, LAWN_WIDENING);
    }
    bitmap_unload(&load_bitmap);
}

// The order matters: the apartment is placed from the last house, and the lawns from the finished
// buildings. Any failure ends the chain, since the next step would have no building to measure
// from.
void scenery_load() {
    if (!still_load(&restaurant, "lev1_restaurant.bmp", 25, 145, 164, 136)) return;
    if (!houses_load()) return;
    const Sprite& last = houses[HOUSE_COUNT - 1];
    // The last house lies at 9844..9943, so adding its 164 pixels and a gap of 250 puts the
    // apartment at 10258..10357.
    const int apartment_x = static_cast<int>(last.width + static_cast<double>(last.x) + 250);
    if (!still_load(&apartment, "lev1_apartment.bmp", apartment_x, 135, 164, 136)) return;
    lawns_load();
}

void manholes_load() {
    level_picture_load("lev1_manhole.bmp");
    for (int k = 0; k < MANHOLE_COUNT; k++) {
        int x, y;
        // The goal manhole sits at the middle of the apartment, 82 pixels in, and takes no random
        // draws.
        if (k == GOAL_MANHOLE) {
            const int half = apartment.width / 2;
            x = static_cast<int>(half + static_cast<double>(apartment.x));
            y = 328;
        } else {
            // Hazards come every 750 pixels with up to 39 added: the first at 750..789, the second
            // at 1500..1539. A second draw then picks the row, the lower one about four times in
            // ten.
            const int o = 750 * (k + 1);
            x = static_cast<int>(40 * level1_random() + o);
            y = level1_random() > 0.6 ? 455 : 328;
        }
        if (!level_sprite_create(&manholes[k], x, y, 42, 13, 1, LEVEL1_STILL)) break;
        sprite_load_frame(&manholes[k], &load_bitmap, 0, 0, 0, SPRITE_LOAD_CELLS);
    }
    bitmap_unload(&load_bitmap);
}

void hydrants_load() {
    level_picture_load("lev1_hydrant.bmp");
    for (int k = 0; k < HYDRANT_COUNT; k++) {
        const int o = 1250 + 750 * k;
        int x = static_cast<int>(40 * level1_random() + o);
        int y;
        // With the apartment at 10258..10357, hydrants 13 and 14 (from 11000 and 11750) are always
        // pulled back, and hydrant 12 (10250..10289) only in some layouts. A hydrant pulled back
        // skips the draw for its row, so the number of draws used here varies with the layout.
        if (x > apartment.x - 20.0) {
            // Those that would stand beyond the apartment gather just before it.
            x = static_cast<int>(apartment.x - 20.0);
            y = 298;
        } else {
            y = level1_random() > 0.4 ? 430 : 298;
        }
        if (!level_sprite_create(&hydrants[k], x, y, 34, 47, 1, LEVEL1_STILL)) break;
        sprite_load_frame(&hydrants[k], &load_bitmap, 0, 0, 0, SPRITE_LOAD_CELLS);
    }
    bitmap_unload(&load_bitmap);
}

void cars_load() {
    static const int driving_left[] = {0, 1};
    static const int driving_right[] = {2, 3};
    for (int k = 0; k < CAR_COUNT; k++) {
        char file_name[32];
        std::snprintf(file_name, sizeof file_name, "lev1_car%d.bmp", k);
        if (!level_picture_load(file_name)) break;
        Sprite* car = &cars[k];
        // Column 641 is just past the right edge of the 640-pixel screen, so a new car starts out
        // of sight.
        const bool created = level_sprite_create(car, 641, 0, 90, 64, 4, LEVEL1_ANIMATED);
        if (created) {
            // The picture is a grid of two by two cells read row by row: frame 3 comes from column
            // 1, row 1. The top row thus serves driving left and the bottom row driving right.
            for (int frame = 0; frame < 4; frame++)
                sprite_load_frame(car, &load_bitmap, frame, frame % 2, frame / 2, SPRITE_LOAD_CELLS);
            sprite_load_animation(car, 0, 2, driving_left);
            sprite_load_animation(car, 1, 2, driving_right);
            sprite_set_anim_speed(car, 5);
        }
        bitmap_unload(&load_bitmap);
        if (!created) break;
    }
    // The lanes get their cars even when a car failed to load: traffic must always have two.
    const int a = static_cast<int>(5 * level1_random());
    int b;
    // Drawing again until the numbers differ keeps the two lanes from sharing one Sprite, where
    // moving one car would move the other. Each number is 0..4, an index into cars.
    do {
        b = static_cast<int>(5 * level1_random());
    } while (b == a);
    // street_shift uses both pointers without a null check, so they must be set before the first
    // frame.
    lane_car[0] = &cars[a];
    lane_car[1] = &cars[b];
}

void riders_load() {
    if (!level_sprite_create(&rider, 0, 0, 34, 68, 20, LEVEL1_ANIMATED)) return;
    level_picture_load("lev1_kivo.bmp");
    // Each picture row r gives five frames and two sequences: r for riding and r + 4 for pushing.
    // Row 1 rides through 5, 6, 7, 6 and pushes through 5, 8, 8, 8; its last frame, 9, is in
    // neither.
    for (int r = 0; r < 4; r++) {
        for (int c = 0; c < 5; c++) sprite_load_frame(&rider, &load_bitmap, 5 * r + c, c, r, SPRITE_LOAD_CELLS);
        const int ride[] = {5 * r, 5 * r + 1, 5 * r + 2, 5 * r + 1};
        const int push[] = {5 * r, 5 * r + 3, 5 * r + 3, 5 * r + 3};
        sprite_load_animation(&rider, r, 4, ride);
        sprite_load_animation(&rider, r + 4, 4, push);
    }
    sprite_set_position(&rider, 35, 250);
    sprite_set_anim_speed(&rider, 4);
    bitmap_unload(&load_bitmap);
    // The fallen rider is only ever placed and drawn: no sequences.
    if (!level_sprite_create(&rider_fallen, 0, 0, 104, 68, 2, LEVEL1_ANIMATED)) return;
    level_picture_load("lev1_kivo_die.bmp");
    for (int i = 0; i < 2; i++) sprite_load_frame(&rider_fallen, &load_bitmap, i, 0, i, SPRITE_LOAD_CELLS);
    bitmap_unload(&load_bitmap);
}

void wheelchair_load() {
    static const int rolling_left[] = {2, 3};
    static const int rolling_right[] = {0, 1};
    level_picture_load("lev1_wheelchair.bmp");
    // The starting column 1500 is the one level1_reset puts the wheelchair back to; keep the two
    // equal so that every attempt begins alike.
    if (level_sprite_create(&wheelchair, 1500, 410, 69, 73, 4, LEVEL1_ANIMATED)) {
        for (int i = 0; i < 4; i++) sprite_load_frame(&wheelchair, &load_bitmap, i, i, 0, SPRITE_LOAD_CELLS);
        sprite_set_velocity(&wheelchair, 2, 0);
        sprite_load_animation(&wheelchair, 0, 2, rolling_left);
        sprite_load_animation(&wheelchair, 1, 2, rolling_right);
        // Sequence 1 rolls right, to agree with the positive velocity set above. As with the cars,
        // 0 is left and 1 is right, though here the right-facing frames come first in the picture.
        sprite_set_animation(&wheelchair, 1);
        sprite_set_anim_speed(&wheelchair, 3);
    }
    bitmap_unload(&load_bitmap);
}

void sounds_load() {
    board_sound = sound_load_wav("lev1_boardloop.wav", SOUND_BUFFER_FLAGS);
    jump_sound = sound_load_wav("lev1_jump.wav", SOUND_BUFFER_FLAGS);
    crash_sound = sound_load_wav("lev1_death.wav", SOUND_BUFFER_FLAGS);
    car0_sound = sound_load_wav("lev1_car0.wav", SOUND_BUFFER_FLAGS);
    car1_sound = sound_load_wav("lev1_car1.wav", SOUND_BUFFER_FLAGS);
    // The volume is set through the id, so it has to follow the load that yields it.
    sound_set_volume(car0_sound, 65);
    sound_set_volume(car1_sound, 65);
    horn_sound = sound_load_wav("lev1_horn.wav", SOUND_BUFFER_FLAGS);
    brake_sound = sound_load_wav("lev1_brake.wav", SOUND_BUFFER_FLAGS);
    shout_sound = sound_load_wav("lev1_jackass.wav", SOUND_BUFFER_FLAGS);
    level1_music = music_load_midi("lev1_bgmusic.mid");
}

}  // namespace

// The order of the steps is the order of the random draws that lay out the street.
void level1_load() {
    pictures_and_tiles_load();
    scenery_load();
    // Manholes and hydrants are placed by the apartment's position, so the scenery must be loaded
    // before them.
    manholes_load();
    hydrants_load();
    cars_load();
    riders_load();
    wheelchair_load();
    sounds_load();
}

void level1_unload() {
    image_destroy(&level1_win_image);
    image_destroy(&level1_lose_image);
    sprite_destroy(&street_tiles[0]);
    sprite_destroy(&street_tiles[1]);
    for (int i = 0; i < HOUSE_COUNT; i++) {
        sprite_destroy(&houses[i]);
        sprite_destroy(&house_lawns[i]);
        // The stretched picture is held apart from the lawn sprite and needs a release of its own.
        stretched_frame_release(&house_lawn_pictures[i]);
    }
    sprite_destroy(&wheelchair);
    for (Sprite& manhole : manholes) sprite_destroy(&manhole);
    for (Sprite& hydrant : hydrants) sprite_destroy(&hydrant);
    for (Sprite& car : cars) sprite_destroy(&car);
    sprite_destroy(&restaurant);
    sprite_destroy(&apartment);
    sprite_destroy(&restaurant_lawn);
    sprite_destroy(&apartment_lawn);
    stretched_frame_release(&restaurant_lawn_picture);
    stretched_frame_release(&apartment_lawn_picture);
    sprite_destroy(&rider);
    sprite_destroy(&rider_fallen);
}
