// The page's settings file is the native one, read and saved by the same code, in a folder the
// page's script mounts on the browser's IndexedDB (web/page.js) and fills from it before the game
// starts. Writing the file syncs it (Emscripten's fsync stores the folder in IndexedDB, the game
// waiting for it by Asyncify), and after the file is renamed into place the page stores it again.
#include "platform/web/settings_web.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>

#include "platform/desktop/player_controls.h"
#include "platform/services/log.h"
#include "platform/services/settings_file.h"

namespace platform {
namespace {

bool changed = false;
std::string last_warning;

EM_JS(void, page_store_settings, (), { Module.brindleway.storeSettings(); });

}  // namespace

// The folder is page.js's SETTINGS_FOLDER.
std::string default_settings_path() { return "/settings/brindleway.ini"; }

void start_keeping_settings() {
    changed = false;
    last_warning.clear();
}

void player_settings_changed() { changed = true; }

void write_changed_settings() {
    if (!changed) return;
    changed = false;
    std::string warning;
    if (!save_changed_settings(default_settings_path(), &warning)) {
        if (warning != last_warning) log_warning("%s", warning.c_str());
        last_warning = warning;
        return;
    }
    page_store_settings();
}

}  // namespace platform
