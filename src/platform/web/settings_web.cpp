// The browser build keeps no settings file yet: the settings are read with inih natively, and
// Debian ships inih only as a native library. The page starts with the default settings each time.
#include "platform/adapters/settings.h"

namespace platform {

std::string default_settings_path() { return {}; }

void read_settings(const std::string& path, Options*, std::vector<std::string>* warnings) {
    warnings->push_back(path + ": the browser build reads no settings file; using the default settings");
}

bool save_settings(const std::string& path, const Options&, const Options&, std::string* warning) {
    *warning = "the browser build saves no settings file, so " + path + " is left as it was";
    return false;
}

}  // namespace platform
