// Who makes each file: every group registers a maker per manifest name (or name pattern).
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kit/picture.h"
#include "manifest.h"

using PictureMaker = std::function<Picture(const AssetEntry&)>;
using SoundMaker = std::function<std::vector<float>(const AssetEntry&)>;    // samples in -1..1 at 22,050 Hz
using MusicMaker = std::function<std::vector<uint8_t>(const AssetEntry&)>;  // a whole MIDI file

struct Catalogue {
    std::map<std::string, PictureMaker> pictures;  // keyed by AssetEntry::pattern
    std::map<std::string, SoundMaker> sounds;
    std::map<std::string, MusicMaker> music;
};

void add_shell_pictures(Catalogue* catalogue);
void add_level1_pictures(Catalogue* catalogue);
void add_level2_pictures(Catalogue* catalogue);
void add_level3_pictures(Catalogue* catalogue);
void add_sounds(Catalogue* catalogue);
void add_music(Catalogue* catalogue);
