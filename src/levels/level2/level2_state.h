// Level 2's three objects and its key reader, shared by the level's setup, play and character files.
#pragma once
#include <cstdint>
#include "graphics/image.h"
#include "input/keyboard.h"
#include "sprites/sprite.h"

constexpr int LEVEL2_ROOMS = 9;
constexpr int LITTLE_COUNT = 10;
constexpr int BARREL_COUNT = 3;
constexpr int TOILET_COUNT = 3;
constexpr int MESSAGE_COUNT = 7;
constexpr int LEVEL2_HEALTH_X = 8, LEVEL2_HEALTH_Y = 8;  // the health display, white

// Messages, by frame of the message sprite.
enum Level2Message : int32_t {
    MESSAGE_DIED = 0,
    MESSAGE_WELCOME = 1,
    MESSAGE_TOILET0_NOT_YET = 2,
    MESSAGE_TOILET1_FLUSHED = 3,
    MESSAGE_TOILET2_FLUSHED = 4,
    MESSAGE_LEAVING = 5,
    MESSAGE_TOILET1_NOT_YET = 6,
};

class KeyReader {
public:
    KeyboardDevice* device;
    uint8_t keys[KEYBOARD_STATE_SIZE];
    int32_t horizontal;
    int32_t vertical;
    static int32_t space_count;
    static int32_t c_count;

    bool init(KeyboardDevice* keyboard);
    void read();
    int horizontal_axis();
    int vertical_axis();
    bool space_pressed();
    bool c_pressed();
    bool q_held() const;

private:
    bool held(uint8_t scan_code) const;
};

class Level2 {
public:
    uint16_t color_key;
    Image scan_images[LEVEL2_ROOMS];
    Image color_images[LEVEL2_ROOMS];
    Sprite wave;
    Sprite barrels[BARREL_COUNT];
    int32_t room;
    KeyReader keys;
    int32_t sound_fall;
    int32_t flood_storey;
    int32_t storey;
    Sprite toilets[TOILET_COUNT];
    Sprite messages;
    int32_t message_timer;
    int32_t exit_countdown;
    int32_t drown_timer;
    int32_t sound_water;
    int32_t sound_moan;

    bool load(KeyboardDevice* keyboard);
    bool unload();
    void restart();
    void reset();
    bool play_frame();
    bool handle_input();
    void check_collisions();
    void update_water();

private:
    void toilet_check();
    void room_pictures_load();
    bool wave_and_barrels_load();
    bool toilets_load();
    bool messages_load();
};

class Level2Player {
public:
    Sprite sprite;
    Sprite littles[LITTLE_COUNT];
    uint8_t on_barrel;
    int32_t health;
    Sprite* water;
    uint16_t color_key;
    uint16_t wall_color;
    uint16_t ladder_color;
    int32_t walk_speed;
    int32_t vertical_speed;
    int32_t wall_contact;
    int32_t floor_contact;
    uint8_t on_ladder;
    int32_t next_little;

    bool load(Sprite* water_surface);
    void check_walls();
    void draw();
    void walk(int h);
    void jump();
    void climb(int v);
    void fire();
};

class Plumber {
public:
    Sprite littles[LITTLE_COUNT];
    int32_t health;
    Sprite sprite;
    uint16_t color_key;
    uint16_t wall_color;
    int32_t speed;
    float* player_y;
    float* player_x;
    int32_t fire_timer;
    int32_t direction;
    int32_t next_little;

    bool load(float* y_of_player, float* x_of_player);
    void place_for_room(int room);
    void think();
    void check_walls();
    void draw();
};

extern Level2 level2;
extern Level2Player level2_player;
extern Plumber plumber;
extern int level2_music;

// Every sprite of the level shares these.
constexpr uint32_t LEVEL2_ATTRIBUTES = SPRITE_ATTR_SEQUENCE | SPRITE_ATTR_VISIBLE;
// Makes the littles someone throws, off screen, with `frames` frames from the cells of the littles
// picture starting at first_cell; false when one could not be made.
bool littles_load(Sprite (&littles)[LITTLE_COUNT], int frames, int first_cell);
// Whether the locked back buffer (holding the room's scan picture) has the colour in the rectangle.
bool scan_has(int x1, int y1, int x2, int y2, uint16_t colour);
