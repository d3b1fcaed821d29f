// Level 3's part of the headless trace: its play state, the player and the robots, by their names.
#include "levels/level3/level3.h"
#include "levels/level3/level3_state.h"

namespace {

void json_string(std::FILE* out, const char* text) {
    std::fputc('"', out);
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c != 0; c++) {
        if (*c == '"' || *c == '\\')
            std::fprintf(out, "\\%c", *c);
        else if (*c < 0x20)
            std::fprintf(out, "\\u%04x", *c);
        else
            std::fputc(*c, out);
    }
    std::fputc('"', out);
}

void int_array(std::FILE* out, const char* name, const int32_t* values, int count) {
    std::fprintf(out, ",\"%s\":[", name);
    for (int i = 0; i < count; i++) std::fprintf(out, i == 0 ? "%d" : ",%d", values[i]);
    std::fputc(']', out);
}

}  // namespace

void level3_trace(std::FILE* out) {
    std::fprintf(out, ",\"l3_current_room\":%d,\"l3_health\":%d,\"l3_quest_stage\":%d,\"l3_food_delivered\":%d",
                 l3_current_room, l3_health, l3_quest_stage, l3_food_delivered);
    std::fprintf(out, ",\"l3_dialogue_timer\":%d,\"l3_hurt_flash\":%d,\"l3_dialogue_text\":", l3_dialogue_timer,
                 l3_hurt_flash);
    json_string(out, l3_dialogue_text);
    std::fprintf(out, ",\"l3_player\":{\"x\":%.9g,\"y\":%.9g,\"animation\":%d}", l3_player.x, l3_player.y,
                 l3_player.animation);
    int_array(out, "l3_robot_health", l3_robot_health, L3_ROOMS);
    int_array(out, "l3_robot_mode", l3_robot_mode, L3_ROOMS);
}
