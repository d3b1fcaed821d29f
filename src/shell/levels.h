// The game's levels in the order they are played: each one's load, unload, frame and trace, so the
// shell walks one table instead of naming every level.
#pragma once
#include <cstdint>
#include "core/trace_writer.h"

struct Level {
    int32_t state;  // the game state it is played in
    void (*load)();
    void (*unload)();
    void (*frame)();
    // Adds the level's fields to the trace's line.
    void (*trace)(TraceWriter& out);
};

constexpr int LEVEL_COUNT = 3;
extern const Level levels[LEVEL_COUNT];

// The level played in the game state; null for the intro and the win screen.
const Level* level_in(int32_t state);
