// Level 2's part of the headless trace: its play state, the player and the plumber.
#include "levels/level2/level2.h"
#include "levels/level2/level2_state.h"

// Writes the level's own counters straight into the line and groups the player's and the plumber's
// values in named objects, so that x, y and health can appear in both. Each end_object must come
// before the next begin_object, or the groups would nest.
void level2_trace(TraceWriter& out) {
    out.field("room", level2.room);
    out.field("storey", level2.storey);
    out.field("flood_storey", level2.flood_storey);
    out.field("message_timer", level2.message_timer);
    out.field("exit_countdown", level2.exit_countdown);
    const Sprite& player = level2_player.sprite;
    out.begin_object("player");
    out.field("health", level2_player.health);
    out.field("x", player.x);
    out.field("y", player.y);
    out.field("vx", player.vx);
    out.field("vy", player.vy);
    out.end_object();
    out.begin_object("plumber");
    out.field("x", plumber.sprite.x);
    out.field("y", plumber.sprite.y);
    out.field("health", plumber.health);
    out.end_object();
}
