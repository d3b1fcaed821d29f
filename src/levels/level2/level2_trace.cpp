// Level 2's part of the headless trace: its play state, the player and the plumber.
#include "levels/level2/level2.h"
#include "levels/level2/level2_state.h"

void level2_trace(std::FILE* out) {
    std::fprintf(out, ",\"room\":%d,\"storey\":%d,\"flood_storey\":%d,\"message_timer\":%d,\"exit_countdown\":%d",
                 level2.room, level2.storey, level2.flood_storey, level2.message_timer, level2.exit_countdown);
    const Sprite& player = level2_player.sprite;
    std::fprintf(out, ",\"player\":{\"health\":%d,\"x\":%.9g,\"y\":%.9g,\"vx\":%.9g,\"vy\":%.9g}", level2_player.health,
                 player.x, player.y, player.vx, player.vy);
    std::fprintf(out, ",\"plumber\":{\"x\":%.9g,\"y\":%.9g,\"health\":%d}", plumber.sprite.x, plumber.sprite.y,
                 plumber.health);
}
