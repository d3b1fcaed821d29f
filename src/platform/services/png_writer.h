// PNG files of the headless run's captures: through libpng natively; the browser build, which has no
// libpng, writes the same pixels itself (web/png_writer_web.cpp).
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Writes 16-bit pixels (display format) as an RGB PNG. False with a reason.
bool write_png(const std::string& path, const uint16_t* pixels, int width, int height, int pitch, int pixel_format,
               std::string* error);

}  // namespace platform
