// The desktop's icons of the game, drawn from the window icon's figure: PNGs at the hicolor theme's
// sizes and one scalable SVG, written as a hicolor tree (48x48/apps/brindleway.png ...).
#pragma once
#include <filesystem>
#include <string>

bool write_icons(const std::filesystem::path& hicolor_dir, std::string* error);
// The web app's maskable icon (512 pixels, the figure inside the part every mask keeps), as a PNG.
bool write_maskable_icon(const std::filesystem::path& png, std::string* error);
