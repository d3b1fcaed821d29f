/*
 * Keeps two file-wide copies of the settings and hands out references into them, so a volume
 * changed through player_settings() reaches the mixer only when apply_volumes is called again.
 */
#include "platform/services/player_settings.h"

#include "platform/services/sound_device.h"

namespace platform {
namespace {

Settings bound;
Settings saved;

}  // namespace

void bind_player_settings(const Settings& settings) {
    bound = settings;
    saved = settings;
    apply_volumes(bound);
}

Settings& player_settings() { return bound; }

Settings& saved_player_settings() { return saved; }

void apply_volumes(const Settings& settings) {
    set_output_volumes(settings.mute ? 0 : settings.music_volume, settings.mute ? 0 : settings.effects_volume);
}

}  // namespace platform
