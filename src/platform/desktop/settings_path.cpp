// Where the player's settings file lives on Linux.
#include <cstdlib>

#include "platform/services/settings_file.h"

namespace platform {

std::string default_settings_path() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return std::string(config) + "/brindleway/brindleway.ini";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.config/brindleway/brindleway.ini";
}

}  // namespace platform
