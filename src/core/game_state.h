// The game's stage (the intro, a level, the win screen) and the one way it moves between them:
// what the levels may ask of the game around them.
#pragma once
#include <cstdint>

enum GameState : int32_t {
    STATE_INTRO = 0,
    STATE_LEVEL1 = 1,
    STATE_LEVEL2 = 2,
    STATE_LEVEL3 = 3,
    STATE_WIN = 4,
};

extern int32_t game_state;
// The intro's track (loaded with the intro's pages), which Level 1's result screen plays too.
extern int intro_music;
// 0 while the stage waits behind its help page, 1 once it plays.
extern int32_t state_started;

// Moves to the stage: its help page comes up again (but the win screen's), and every sound and the
// music stop.
void enter_game_state(int32_t new_state);
