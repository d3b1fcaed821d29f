// One frame of Level 2: the room's scan and colour pictures, the characters, the keys, the room
// changes, the toilets and the flood, the water and its barrels, the messages and the exit.
#include <cstdio>
#include "audio/music.h"
#include "audio/sound.h"
#include "core/game_state.h"
#include "graphics/display.h"
#include "graphics/text.h"
#include "levels/level2/level2.h"
#include "levels/level2/level2_state.h"
#include "sprites/collision.h"

namespace {

constexpr int EXIT_ROOM = 2;
constexpr int FREE_MOVE_STEP = 5;

// The toilet standing in a room, or none.
int toilet_of_room(int room) {
    switch (room) {
        case 0: return 0;
        case 5: return 1;
        case 6: return 2;
        default: return -1;
    }
}

// The rooms form a grid of three columns, numbered row by row from the top left; these are the
// middle column.
bool barrel_room(int room) { return room == 1 || room == 4 || room == 7; }

}  // namespace

void level2_frame() {
    music_keep_playing(level2_music);
    if (!level2.play_frame()) enter_game_state(STATE_LEVEL3);
}

// The scan picture goes into the back buffer first because the wall checks read its pixels there;
// the colour picture then covers it before anything is shown. Both need back_buffer_memory, hence
// the lock around them. Returns false once the player has left through the exit.
bool Level2::play_frame() {
    plumber.think();
    back_buffer_lock();
    image_draw(&scan_images[room], back_buffer_memory, back_buffer_pitch, color_key);
    level2_player.check_walls();
    plumber.check_walls();
    check_collisions();
    image_draw(&color_images[room], back_buffer_memory, back_buffer_pitch, color_key);
    char text[32];
    std::snprintf(text, sizeof text, "HEALTH: %d", level2_player.health);
    draw_text(text, LEVEL2_HEALTH_X, LEVEL2_HEALTH_Y, 0xFFFFFF, back_buffer);
    back_buffer_unlock();
    if (message_timer != 0) {
        sprite_draw(&messages, back_buffer);
        message_timer -= 1;
    }
    const int toilet = toilet_of_room(room);
    if (toilet >= 0) sprite_draw(&toilets[toilet], back_buffer);
    plumber.draw();
    // The water is moved and its barrels drawn behind the player; the wave itself is drawn last,
    // over the player. handle_input may change the storey in between, so the test is made again
    // there.
    if (flood_storey == storey) update_water();
    level2_player.draw();
    const bool going_on = handle_input();
    if (flood_storey == storey) sprite_draw(&wave, back_buffer);
    return going_on;
}

bool Level2::handle_input() {
    Sprite& player = level2_player.sprite;
    keys.read();
    if (keys.q_held()) {
        player.vy = 0;
        // The axis is positive upwards while screen rows grow downwards, hence the minus.
        player.y += static_cast<float>(-FREE_MOVE_STEP * keys.vertical_axis());
        player.x += static_cast<float>(FREE_MOVE_STEP * keys.horizontal_axis());
    } else if (level2_player.health <= 0) {
        message_timer = 100;
        messages.frame = MESSAGE_DIED;
        // restart leaves flood_storey alone, so a death does not undo the toilets already flushed.
        restart();
    } else {
        // Called with 0 as well, since that is what stops the player when no arrow is held.
        level2_player.walk(keys.horizontal_axis());
        if (keys.space_pressed()) {
            level2_player.jump();
        } else if (const int v = keys.vertical_axis(); v != 0) {
            level2_player.climb(v);
        }
        if (keys.c_pressed()) level2_player.fire();
    }
    // The outer walls keep the player inside the grid of rooms; where one is passed all the same
    // (free movement ignores walls), the player stays at that edge of the room.
    if (player.x + 20.0f > 640.0f) {
        if (room % 3 == 2) {
            player.x = 620.0f;
        } else {
            room += 1;
            player.x = 0;
            plumber.place_for_room(room);
        }
    } else if (player.x + 20.0f < 0) {
        if (room % 3 == 0) {
            player.x = -20.0f;
        } else {
            room -= 1;
            player.x = 614.0f;
            plumber.place_for_room(room);
        }
    }
    // A flooded storey has no way down. Elsewhere the room below is three numbers on and one
    // storey lower, as from room 1 on storey 3 to room 4 on storey 2; room and storey must change
    // together.
    if (player.y > 480.0f && flood_storey != storey) {
        if (room >= 6) {
            player.y = 480.0f;
            return true;
        }
        room += 3;
        storey -= 1;
        player.y = 0;
        plumber.place_for_room(room);
        return true;
    }
    if (player.y < 0) {
        if (room == EXIT_ROOM) {
            // Counts frames spent above the top edge. They need not follow one another, as only
            // restart sets the count back to 75.
            exit_countdown -= 1;
            message_timer = 90;
            messages.frame = MESSAGE_LEAVING;
            if (exit_countdown == 0) {
                reset();
                return false;
            }
        } else if (room < 3) {
            player.y = 0;
        } else {
            room -= 3;
            // Exactly 480 does not pass the test for falling, which asks for more than 480.
            player.y = 480.0f;
            storey += 1;
            plumber.place_for_room(room);
        }
    }
    return true;
}

void Level2::check_collisions() {
    Sprite& player = level2_player.sprite;
    for (int k = 0; k < LITTLE_COUNT; k++) {
        Sprite& thrown_at_player = plumber.littles[k];
        if (sprites_collide(&player, &thrown_at_player)) {
            // The mark 3 makes a little hurt only once, however long it touches; it then takes on
            // the player's speed and moves along.
            if (thrown_at_player.finished != 3) {
                sound_play(sound_fall, 0);
                level2_player.health -= 5;
            }
            thrown_at_player.finished = 3;
            thrown_at_player.vx = player.vx;
            thrown_at_player.vy = player.vy;
        }
        Sprite& thrown_at_plumber = level2_player.littles[k];
        if (sprites_collide(&plumber.sprite, &thrown_at_plumber)) {
            plumber.health -= 20;
            sound_play(sound_moan, 0);
            if (plumber.health <= 0) plumber.place_for_room(-1);
            // Parked above the screen without speed, so the same throw cannot hit again on the
            // next frame.
            thrown_at_plumber.x = 400.0f;
            thrown_at_plumber.y = -100.0f;
            thrown_at_plumber.vx = 0;
            thrown_at_plumber.vy = 0;
        }
    }
    // Barrels float only in the flooded middle rooms: anywhere else the player stands on none,
    // whatever room it stood on one in last.
    level2_player.on_barrel = 0;
    if (flood_storey == storey) {
        if (barrel_room(room)) {
            for (Sprite& barrel : barrels) {
                if (sprites_collide(&player, &barrel)) {
                    // jump reads this later in the same frame, check_walls at the start of the
                    // next. Taking the wave's speed makes the player rise and sink with the
                    // barrel.
                    level2_player.on_barrel = 1;
                    player.vy = wave.vy;
                }
            }
        }
        if (sprites_collide(&player, &wave)) {
            player.y = wave.y - 25.0f;
            // The timer runs only during contact: 5 health go at 0, then 30 touching frames count
            // it down, so a loss comes every 31 such frames.
            if (drown_timer == 0) {
                level2_player.health -= 5;
                drown_timer = 30;
            } else {
                drown_timer -= 1;
            }
        }
    }
    toilet_check();
}

// Flushing floods the toilet's own storey; the order is room 6, room 5, room 0.
void Level2::toilet_check() {
    // Touching is enough, no key is needed. flood_storey goes 0, 1, 2, 3, and each toilet acts
    // only on the value just below its own storey. The 5-frame messages are renewed while the
    // contact lasts.
    const Sprite& player = level2_player.sprite;
    const int toilet = toilet_of_room(room);
    if (toilet < 0 || !sprites_collide(&player, &toilets[toilet])) return;
    switch (toilet) {
        case 0:
            if (flood_storey == 2) {
                sound_play(sound_water, 0);
                flood_storey = 3;
            } else if (flood_storey != storey) {
                message_timer = 5;
                messages.frame = MESSAGE_TOILET0_NOT_YET;
            }
            break;
        case 1:
            if (flood_storey == 1) {
                flood_storey = 2;
                sound_play(sound_water, 0);
            } else {
                message_timer = 5;
                messages.frame = flood_storey == 2 ? MESSAGE_TOILET1_FLUSHED : MESSAGE_TOILET1_NOT_YET;
            }
            break;
        default:
            if (flood_storey == 0) {
                sound_play(sound_water, 0);
                flood_storey = 1;
            } else {
                messages.frame = MESSAGE_TOILET2_FLUSHED;
                message_timer = 5;
            }
            break;
    }
}

void Level2::update_water() {
    // The direction is tested too, so a wave beyond a limit but already returning is not turned
    // again.
    if (wave.y > 445.0f && wave.vy > 0) {
        wave.vy = -0.5f;
    } else if (wave.y < 415.0f && wave.vy < 0) {
        wave.vy = 0.5f;
    }
    sprite_move(&wave);
    if (!barrel_room(room)) return;
    static constexpr float BARREL_X[BARREL_COUNT] = {130.0f, 275.0f, 437.0f};
    // Since one storey at most is flooded, a single set of barrels serves every middle room. They
    // are placed after the wave has moved, so they keep 35 rows above its top.
    for (int i = 0; i < BARREL_COUNT; i++) {
        barrels[i].x = BARREL_X[i];
        barrels[i].y = wave.y - 35.0f;
        sprite_draw(&barrels[i], back_buffer);
    }
}
