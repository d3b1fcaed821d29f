// The page's settings, kept as they change: the page may be closed at any moment, so it cannot
// save them on the way out as a window does.
#pragma once
namespace platform {

// The page started, with the settings of the file and the address.
void start_keeping_settings();
// The player changed a setting: the next write_changed_settings writes it.
void player_settings_changed();
// Between animation frames (the game waits there while the browser stores the file): writes the
// player's settings that changed since the last write into the settings file, then has the page
// copy its settings folder into the browser's storage. A write that fails says why once (on the
// console and under the picture), and leaves the file as it was.
void write_changed_settings();

}  // namespace platform
