/*
 * Carries out the player's controls: each changes the given options or saves a screenshot, then
 * the volumes are applied and a notice tells the result. A screenshot takes the display's last
 * frame and writes it under a name built from the local time. Saving the settings is a separate
 * call, which works on the bound player settings and their last saved copy.
 */
#include "platform/desktop/player_controls.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/desktop/notices.h"
#include "platform/desktop/pictures_folder.h"
#include "platform/services/display_device.h"
#include "platform/services/log.h"
#include "platform/services/player_settings.h"
#include "platform/services/png_writer.h"
#include "platform/services/settings_file.h"

namespace platform {
namespace {

constexpr int VOLUME_STEP = 10;

// The result stays within 0 to 100: 95 stepped up gives 100, and 5 stepped down gives 0.
void step(int* volume, int by) { *volume = std::clamp(*volume + by, 0, 100); }

bool make_folder(const std::string& folder, std::string* error) {
    std::error_code failure;
    // Given an error_code, this reports failure without throwing. Missing parent folders are made
    // too, and a folder that already exists is no failure.
    std::filesystem::create_directories(folder, failure);
    if (!failure) return true;
    *error = "cannot make " + folder + ": " + failure.message();
    return false;
}

}  // namespace

bool save_changed_settings(const std::string& path, std::string* warning) {
    if (!save_settings(path, saved_player_settings(), player_settings(), warning)) return false;
    // The saved copy moves forward only after a successful write, so after a failure the
    // difference is still there for the next try.
    saved_player_settings() = player_settings();
    return true;
}

void player_control(PlayerControl control, Settings* options) {
    char notice[128];
    switch (control) {
        case PlayerControl::MUTE:
            options->mute = !options->mute;
            std::snprintf(notice, sizeof notice, "%s", options->mute ? "Sound off" : "Sound on");
            break;
        case PlayerControl::MUSIC_DOWN:
        case PlayerControl::MUSIC_UP:
        case PlayerControl::EFFECTS_DOWN:
        case PlayerControl::EFFECTS_UP: {
            bool music = control == PlayerControl::MUSIC_DOWN || control == PlayerControl::MUSIC_UP;
            bool up = control == PlayerControl::MUSIC_UP || control == PlayerControl::EFFECTS_UP;
            int* volume = music ? &options->music_volume : &options->effects_volume;
            step(volume, up ? VOLUME_STEP : -VOLUME_STEP);
            // Stepping a volume leaves mute as it is, so the notice says so: music at 50 raised
            // while muted reads "Music 60% (muted)".
            std::snprintf(notice, sizeof notice, "%s %d%%%s", music ? "Music" : "Effects", *volume,
                          options->mute ? " (muted)" : "");
            break;
        }
        case PlayerControl::SCREENSHOT: {
            std::string error;
            std::string path = save_screenshot(screenshot_folder(), &error);
            // An empty path means failure; the full reason goes to the log because the notice has
            // room for only a short line.
            if (path.empty()) {
                log_warning("no screenshot: %s", error.c_str());
                std::snprintf(notice, sizeof notice, "Screenshot failed (see the log)");
            } else {
                std::snprintf(notice, sizeof notice, "Saved %s", path.substr(path.rfind('/') + 1).c_str());
            }
            break;
        }
    }
    // This runs after a screenshot too, where the volumes have not changed.
    apply_volumes(*options);
    show_notice(notice);
}

std::string screenshot_folder() { return pictures_folder() + "/brindleway"; }

std::string save_screenshot(const std::string& folder, std::string* error) {
    int width = 0, height = 0, pitch = 0;
    const uint16_t* pixels = last_frame(&width, &height, &pitch);
    // Checked before the folder is made, so a failure here leaves no empty folder behind.
    if (!pixels) {
        *error = "no picture shown yet";
        return "";
    }
    if (!make_folder(folder, error)) return "";
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    std::string path;
    struct stat info {};
    // The search stops at the first name stat cannot find: no suffix for n = 1, then "-2", "-3"
    // and so on.
    for (int n = 1; n < 100; ++n) {  // a second one within the same second gets a number
        path = folder + "/brindleway-" + stamp + (n > 1 ? "-" + std::to_string(n) : "") + ".png";
        if (stat(path.c_str(), &info) != 0) break;
    }
    if (!write_png(path, pixels, width, height, pitch, display_pixel_format(), error)) return "";
    return path;
}

}  // namespace platform
