/*
 * Holds the one table of levels and finds a level's row by its game state.
 */
#include "shell/levels.h"

#include "core/game_state.h"
#include "input/keyboard.h"
#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"

// The lambdas fit differing signatures; level 2's reads keyboard_device when called, so the
// keyboard must be set up before loading.
const Level levels[LEVEL_COUNT] = {
    {STATE_LEVEL1, level1_load, level1_unload, [] { level1_frame(); }, level1_trace},
    {STATE_LEVEL2, [] { level2_load(keyboard_device); }, [] { level2_unload(); }, level2_frame, level2_trace},
    {STATE_LEVEL3, level3_load, level3_unload, [] { level3_frame(); }, level3_trace},
};

const Level* level_in(int32_t state) {
    for (const Level& level : levels)
        if (level.state == state) return &level;
    return nullptr;
}
