// The player's pictures folder, where the desktop keeps it: the environment's XDG_PICTURES_DIR, the
// one xdg-user-dirs writes into user-dirs.dirs, or ~/Pictures.
#pragma once
#include <string>

namespace platform {

// The folder an XDG_PICTURES_DIR line of user-dirs.dirs names: "$HOME/Path" or "/Path", in double
// quotes, a backslash taking the next character as it is. $HOME is the only expansion; a line with
// another (an unescaped $ or `), no quotes, a relative path or text after its closing quote is passed
// over. The last good line counts. Empty when there is none (or $HOME is needed and `home` is empty).
std::string pictures_dir_in(const std::string& user_dirs, const std::string& home);

// $XDG_PICTURES_DIR when it is an absolute path; else the folder named in
// $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config/user-dirs.dirs); else ~/Pictures.
std::string pictures_folder();

}  // namespace platform
