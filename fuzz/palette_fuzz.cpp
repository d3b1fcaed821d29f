// Palette text through the parser, then the palette saved and loaded back: the file the game
// writes must read back as the same entries, whatever text they came from.
#include <cstring>

#include "fuzz_support.h"
#include "graphics/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PaletteEntry palette[256], loaded[256] = {};
    for (int i = 0; i < 256; ++i)
        palette[i] = PaletteEntry{static_cast<uint8_t>(i), static_cast<uint8_t>(i ^ 0x55), 7, 4};
    palette_parse(reinterpret_cast<const char*>(data), size, palette);
    const std::string& path = scratch_file(nullptr, 0);
    require(palette_save_file(path.c_str(), palette) == 1, "the palette saves");
    require(palette_load_file(path.c_str(), loaded) == 1, "the saved palette loads");
    require(std::memcmp(palette, loaded, sizeof palette) == 0, "a saved palette loads as it was");
    return 0;
}
