// One frame of Level 3: the room picture, the steps of the player, cookies and robot, and the
// drawing of everything over the room with the dialogue line and the health display.
#include <cstdio>
#include <cstring>
#include "audio/music.h"
#include "graphics/text.h"
#include "levels/level3/level3.h"
#include "levels/level3/level3_state.h"

namespace {

constexpr uint32_t TEXT_WHITE = 0xFFFFFF;

void draw_dialogue() {
    DialogueRow rows[2];
    char row[L3_DIALOGUE_SIZE];
    const int count = l3_dialogue_rows(l3_dialogue_text, l3_dialogue_x, rows);
    for (int i = 0; i < count; i++) {
        std::memcpy(row, l3_dialogue_text + rows[i].start, rows[i].length);
        row[rows[i].length] = '\0';
        draw_text(row, rows[i].x, rows[i].y, TEXT_WHITE, back_buffer);
    }
}

}  // namespace

int level3_frame() {
    music_keep_playing(l3_music);
    back_buffer_lock();
    image_draw(&l3_room_images[l3_current_room], back_buffer_memory, back_buffer_pitch, 0);
    back_buffer_unlock();
    if (l3_food_delivered == 0) l3_player_update();
    l3_cookies_update();
    l3_robot_update();
    l3_draw();
    l3_win_check();
    return 1;
}

void l3_draw() {
    l3_draw_people();
    // After a touch the player blinks: every third frame of the count leaves him out.
    if (l3_hurt_flash > -1) l3_hurt_flash--;
    if (l3_hurt_flash % 3 != 0) sprite_draw(&l3_player, back_buffer);
    for (Sprite& cookie : l3_cookies) {
        if (!l3_active(cookie)) continue;
        sprite_animate(&cookie);
        sprite_draw(&cookie, back_buffer);
    }
    if (l3_robot_health[l3_current_room] > 0) sprite_draw(&l3_robots[l3_current_room], back_buffer);
    if (l3_dialogue_timer > 0) {
        l3_dialogue_timer--;
        draw_dialogue();
    }
    std::snprintf(l3_hud_text, sizeof l3_hud_text, "HEALTH: %d     ", l3_health);
    draw_text(l3_hud_text, L3_HEALTH_X, L3_HEALTH_Y, TEXT_WHITE, back_buffer);
}
