// PNG files through libpng: the headless run's captures.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Writes 16-bit pixels (display format) as an RGB PNG. False with a reason.
bool write_png(const std::string& path, const uint16_t* pixels, int width, int height, int pitch, int pixel_format,
               std::string* error);

}  // namespace platform
