/*
 * Switches the game's state, silencing all sound effects and the current music at each change.
 */
#include "core/game_state.h"

#include "audio/music.h"
#include "audio/sound.h"

int32_t game_state = STATE_INTRO;
int32_t state_started = 0;
int intro_music = -1;

void enter_game_state(int32_t new_state) {
    game_state = new_state;
    if (new_state != STATE_WIN) state_started = 0;
    sound_stop_all();
    music_stop(current_music);
}
