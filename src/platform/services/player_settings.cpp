#include "platform/services/player_settings.h"

#include "platform/services/sound_device.h"

namespace platform {
namespace {

Options bound;

}  // namespace

void bind_player_settings(const Options& options) {
    bound = options;
    apply_volumes(bound);
}

Options& player_settings() { return bound; }

void apply_volumes(const Options& options) {
    set_output_volumes(options.mute ? 0 : options.music_volume, options.mute ? 0 : options.effects_volume);
}

}  // namespace platform
