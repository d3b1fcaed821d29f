// Level 1's objects and play state, shared by its setup, play, rider, wheelchair and traffic files.
#pragma once
#include <cstdint>
#include "graphics/image.h"
#include "sprites/sprite.h"

constexpr int HOUSE_COUNT = 40;
constexpr int MANHOLE_COUNT = 16;
constexpr int GOAL_MANHOLE = 15;  // the one in front of the apartment; 0..14 are hazards
constexpr int HYDRANT_COUNT = 15;
constexpr int CAR_COUNT = 5;
constexpr int LANE_COUNT = 2;
constexpr int LANE_BOTTOM[LANE_COUNT] = {395, 440};  // row of a car's bottom edge per lane

// Every sprite of the level shares these.
constexpr uint32_t LEVEL1_STILL = SPRITE_ATTR_STILL | SPRITE_ATTR_VISIBLE;
constexpr uint32_t LEVEL1_ANIMATED = SPRITE_ATTR_SEQUENCE | SPRITE_ATTR_VISIBLE;

enum Level1Result : int32_t { LEVEL1_PLAYING = 0, LEVEL1_WON = 1, LEVEL1_LOST = -1 };

extern Sprite street_tiles[2];
extern Sprite restaurant;
extern Sprite houses[HOUSE_COUNT];
extern Sprite apartment;
extern Sprite house_lawns[HOUSE_COUNT];
extern Sprite restaurant_lawn, apartment_lawn;
extern Sprite manholes[MANHOLE_COUNT];
extern Sprite hydrants[HYDRANT_COUNT];
extern Sprite cars[CAR_COUNT];
extern Sprite* lane_car[LANE_COUNT];
extern Sprite rider;
extern Sprite rider_fallen;
extern Sprite wheelchair;

extern Image level1_win_image, level1_lose_image;

extern int board_sound, jump_sound, crash_sound, car0_sound, car1_sound, horn_sound, brake_sound, shout_sound;
extern int level1_music;

extern float time_remaining;
extern int32_t scroll_total;
extern int32_t level1_result;
extern int32_t pushing;
extern int32_t jumping;
extern int32_t jump_ticks;
extern int32_t jump_armed;
extern int32_t fall_ticks;
extern int32_t blink_ticks;
extern float car_cruise_speed[LANE_COUNT];
extern int32_t car_hit_rider[LANE_COUNT];
extern int32_t horn_played[LANE_COUNT];
extern int32_t brake_played[LANE_COUNT];
extern int32_t shout_state[LANE_COUNT];
extern int32_t engine_started[LANE_COUNT];
extern int32_t wheelchair_turned;

// A fresh random number in [0, 1): the 15-bit draw times the single-precision 1/32767, the product
// kept at full precision (in single precision the top draw would round up to exactly 1).
double level1_random();

// The steps of a frame, in the order level1_frame runs them.
void street_tiles_update();
void scenery_draw();
void manholes_draw();
void rider_update();
void traffic_update();
void cars_draw();
void rider_draw();
void hydrants_draw();
void wheelchair_update();
void street_scroll();

void level1_reset();
void rider_fall(float v);
void car_respawn(int lane);
int car_check_rider(int lane);
