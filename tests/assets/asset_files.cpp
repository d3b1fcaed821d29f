/*
 * Locates generated asset files and decodes them for the tests. Raw bytes feed the little-endian
 * readers, which wave_samples uses to walk a file's chunks. Pictures instead go through the game's
 * own loader and its global load_bitmap, with the working directory changed during the load.
 */
#include "asset_files.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "graphics/bitmap.h"

std::string asset_path(const AssetEntry& entry, const std::string& root) {
    return root + "/" + asset_disk_path(entry.name);
}

std::vector<uint8_t> asset_bytes(const AssetEntry& entry, const std::string& root) {
    std::ifstream in(asset_path(entry, root), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t read_le32(const std::vector<uint8_t>& b, size_t at) {
    // A read past the end gives 0 instead of failing.
    return at + 4 > b.size() ? 0
                             : static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
                                   static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t read_le16(const std::vector<uint8_t>& b, size_t at) {
    return at + 2 > b.size() ? 0 : static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

std::vector<uint8_t> wave_samples(const std::vector<uint8_t>& file) {
    // Chunks start after the 12-byte RIFF header, each with a four-byte name and a four-byte size.
    for (size_t at = 12; at + 8 <= file.size();) {
        uint32_t size = read_le32(file, at + 4);
        if (std::equal(file.begin() + at, file.begin() + at + 4, "data") && at + 8 + size <= file.size())
            return {file.begin() + at + 8, file.begin() + at + 8 + size};
        // Chunks are padded to even length: a size of 5 advances 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return {};
}

bool load_picture(const std::string& folder, const std::string& name, LoadedPicture* out) {
    char here[4096];
    if (!getcwd(here, sizeof here) || chdir(folder.c_str()) != 0) return false;
    const bool loaded = bitmap_load(&load_bitmap, name.c_str()) == 1;
    // Going back comes first in the test, so it happens even when the load failed.
    if (chdir(here) != 0 || !loaded) return false;
    const BitmapInfoHeader& info = load_bitmap.info_header;
    const uint16_t* p = reinterpret_cast<const uint16_t*>(load_bitmap.buffer);
    out->pixels.assign(p, p + static_cast<size_t>(info.width) * info.height);
    bitmap_unload(&load_bitmap);
    out->image.width = info.width;
    out->image.height = info.height;
    // The image points into out->pixels, so resizing that vector or copying the struct leaves it
    // pointing at the old pixels.
    out->image.buffer = reinterpret_cast<uint8_t*>(out->pixels.data());
    return true;
}

bool write_generator_checks(const std::string& folder) {
    const std::string command = std::string(BRINDLEWAY_ASSETGEN) + " --checks " + folder;
    return std::system(command.c_str()) == 0;
}
