// The settings the player may change while the game runs (volumes, mute, full screen): bound from
// the options at start-up, sent on to the mixer, and read back at exit to be saved.
#pragma once
#include "platform/backend.h"

namespace platform {

void bind_player_settings(const Options& options);
Options& player_settings();

// Sends the volumes (or silence, muted) to the mixer.
void apply_volumes(const Options& options);

}  // namespace platform
