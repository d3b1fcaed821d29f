// Reading the generated asset folder: where an entry lives and its bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "manifest.h"

std::string asset_path(const AssetEntry& entry, const std::string& root = BRINDLEWAY_ASSET_DIR);
std::vector<uint8_t> asset_bytes(const AssetEntry& entry, const std::string& root = BRINDLEWAY_ASSET_DIR);
uint32_t read_le32(const std::vector<uint8_t>& bytes, size_t at);
uint16_t read_le16(const std::vector<uint8_t>& bytes, size_t at);
// The unsigned 8-bit samples of a generated wave file (its data chunk).
std::vector<uint8_t> wave_samples(const std::vector<uint8_t>& file);
