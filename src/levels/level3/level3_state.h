// Level 3's objects and play state, shared by its setup, mask, player, robot, quest and drawing files.
#pragma once
#include <cstdint>
#include "graphics/display.h"
#include "graphics/image.h"
#include "sprites/sprite.h"

constexpr int L3_ROOMS = 11;
constexpr int L3_COOKIES = 10;
constexpr int L3_BOXES = 2;
constexpr int L3_GIANT = 10;  // the giant robot's room and slot
constexpr int L3_START_ROOM = 3;
constexpr int L3_DIALOGUE_SIZE = 82;  // the longest line, 81 characters, and its terminator
constexpr int L3_HUD_SIZE = 80;
constexpr int L3_LINE_FRAMES = 150;  // how long a dialogue line stays on screen
constexpr int L3_DIALOGUE_Y = 15;
constexpr int L3_HEALTH_X = 530, L3_HEALTH_Y = 460;  // the health display

enum Direction : int32_t { DIR_DOWN = 0, DIR_UP = 1, DIR_RIGHT = 2, DIR_LEFT = 3 };

enum RobotMode : int32_t {
    ROBOT_CHARGE_DOWN = 0,
    ROBOT_CHARGE_UP = 1,
    ROBOT_CHARGE_RIGHT = 2,
    ROBOT_CHARGE_LEFT = 3,
    ROBOT_CHASE = 5,
    ROBOT_REST = 6,
};

// Where each room's robot starts and with how much health; a room without one has 0 health and
// its robot waits off screen.
struct RobotStart {
    int x, y, health;
};
constexpr RobotStart ROBOT_STARTS[L3_ROOMS] = {
    {150, 240, 5}, {320, 140, 5}, {-100, -100, 0}, {-100, -100, 0}, {490, 240, 5},  {170, 440, 5},
    {170, 340, 5}, {320, 240, 5}, {320, 240, 5},   {220, 320, 5},   {320, 300, 10},
};

struct Spot {
    int x, y;
};
// Where the two boxes (and their twins in the mask) start.
constexpr Spot BOX_STARTS[L3_BOXES] = {{256, 25}, {320, 25}};

extern Image l3_room_images[L3_ROOMS];
extern Image l3_room_masks[L3_ROOMS];
extern Surface l3_mask_surface;
extern Sprite l3_player;
extern Sprite l3_wizard, l3_girl, l3_girl2, l3_janitor;
extern Sprite l3_cookies[L3_COOKIES];
extern Sprite l3_boxes[L3_BOXES];
extern Sprite l3_mask_boxes[L3_BOXES];
extern Sprite l3_robots[L3_ROOMS];
extern int l3_music;
extern int l3_throw_sound, l3_hurt_sound;

extern int32_t l3_cookie_life[L3_COOKIES];
extern int32_t l3_cookie_dir[L3_COOKIES];
extern int32_t l3_robot_mode[L3_ROOMS];
extern int32_t l3_robot_rest[L3_ROOMS];
extern int32_t l3_robot_health[L3_ROOMS];

extern int32_t l3_current_room;
extern int32_t l3_health;
extern int32_t l3_hurt_flash;
extern int32_t l3_throw_cooldown;
extern int32_t l3_next_cookie;
extern int32_t l3_dialogue_timer;
extern int32_t l3_dialogue_x;
extern int32_t l3_quest_stage;
extern uint8_t l3_food_delivered;
extern char l3_dialogue_text[L3_DIALOGUE_SIZE];
extern char l3_hud_text[L3_HUD_SIZE];

// Robots and cookies use the sprite's `finished` field as their active flag.
inline bool l3_active(const Sprite& sprite) { return sprite.finished == 1; }

// Setup (level3_setup.cpp) and the mask (level3_mask.cpp).
void level3_reset();
void l3_enter_room();
bool l3_mask_blocked(int x1, int y1, int x2, int y2);

// The frame's steps (level3_player.cpp, level3_robots.cpp, level3_play.cpp).
int l3_player_update();
void l3_cookies_update();
void l3_robot_update();
void l3_draw();

// Quest and dialogue (level3_quest.cpp).
void l3_talk();
void l3_draw_people();
void l3_win_check();
// Writes a line of dialogue: its text, its x and its 150 frames on screen.
void l3_say(const char* line, int x);

// Where a line of dialogue is drawn. It starts at its x while it fits before the right edge and
// further left when it would not; one wider than the screen is broken at the space that evens
// its two rows best, both rows starting at one x and without the padding in front.
constexpr int L3_DIALOGUE_RIGHT = 632;  // no row reaches past this column
struct DialogueRow {
    int x, y;
    int start, length;  // the characters of the line this row shows
};
int l3_dialogue_rows(const char* line, int x, DialogueRow rows[2]);  // the number of rows
