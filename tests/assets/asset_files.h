// Reading the generated asset folder: where an entry lives and its bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/image.h"
#include "manifest.h"

std::string asset_path(const AssetEntry& entry, const std::string& root = BRINDLEWAY_ASSET_DIR);
std::vector<uint8_t> asset_bytes(const AssetEntry& entry, const std::string& root = BRINDLEWAY_ASSET_DIR);
uint32_t read_le32(const std::vector<uint8_t>& bytes, size_t at);
uint16_t read_le16(const std::vector<uint8_t>& bytes, size_t at);
// The unsigned 8-bit samples of a generated wave file (its data chunk).
std::vector<uint8_t> wave_samples(const std::vector<uint8_t>& file);

// A picture as the game loads it (5:6:5, top row first), as an Image over its own pixels.
struct LoadedPicture {
    std::vector<uint16_t> pixels;
    Image image{};
};
// Loads the file of that name in the folder through the game's loader; false when it cannot.
bool load_picture(const std::string& folder, const std::string& name, LoadedPicture* out);
// Runs the generator's `--checks` into the folder: the texts with what lies under them, and the
// robot building's floors alone. False when it fails.
bool write_generator_checks(const std::string& folder);
