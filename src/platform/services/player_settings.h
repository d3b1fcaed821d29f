// The settings the player may change while the game runs (volumes, mute, full screen): bound from
// the options at start-up, sent on to the mixer, and kept here, beside the copy the settings file
// has, until they are saved.
#pragma once
#include "platform/settings_types.h"

namespace platform {

void bind_player_settings(const Settings& settings);
// As they are now.
Settings& player_settings();
// As the settings file has them (as bound, or as last saved).
Settings& saved_player_settings();

// Sends the volumes (or silence, muted) to the mixer.
void apply_volumes(const Settings& settings);

}  // namespace platform
