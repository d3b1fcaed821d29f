// Level 3's part of the headless trace: its play state, the player and the robots, by their names.
#include "levels/level3/level3.h"
#include "levels/level3/level3_state.h"

void level3_trace(TraceWriter& out) {
    out.field("l3_current_room", l3_current_room);
    out.field("l3_health", l3_health);
    out.field("l3_quest_stage", l3_quest_stage);
    out.field("l3_food_delivered", int{l3_food_delivered});
    out.field("l3_dialogue_timer", l3_dialogue_timer);
    out.field("l3_hurt_flash", l3_hurt_flash);
    out.field("l3_dialogue_text", l3_dialogue_text);
    out.begin_object("l3_player");
    out.field("x", l3_player.x);
    out.field("y", l3_player.y);
    out.field("animation", l3_player.animation);
    out.end_object();
    out.field("l3_robot_health", l3_robot_health, L3_ROOMS);
    out.field("l3_robot_mode", l3_robot_mode, L3_ROOMS);
}
