// Every file the game reads, as one table: the generator writes from it and the tests check
// against it, so a name, size or sheet layout cannot drift between the two.
#pragma once
#include <string>
#include <vector>

enum class AssetKind { picture, sound, music };
enum class AssetGroup { shell, level1, level2, level3 };

// What a picture holds, which decides the rules its pixels follow.
enum class PictureRole {
    none,       // sounds and music
    screen,     // opaque picture taken from pixel (0, 0)
    sprite,     // frames on the magenta key, cut from a sheet of bordered cells
    collision,  // hidden picture read for contact: exact colours only, no smoothing
};

struct AssetEntry {
    std::string name;     // exactly as the game passes it, separators and case included
    std::string pattern;  // the printf pattern the name comes from (equal to name when not indexed)
    int index;            // the value formatted into pattern, -1 when not indexed
    AssetKind kind;
    AssetGroup group;
    PictureRole role;
    int cell_width, cell_height;  // sprite: one frame; screen and collision: the whole picture
    int columns, rows;            // sprite: the cell grid; otherwise 1 x 1
    int depth;                    // bits per pixel (pictures) or per sample (sounds); 0 for music

    // A sprite sheet has one-pixel border lines between and around its cells.
    int picture_width() const;
    int picture_height() const;
    int cell_x(int column) const;
    int cell_y(int row) const;
};

const std::vector<AssetEntry>& asset_manifest();
const AssetEntry* find_asset(const std::string& name);

// The relative path a game name resolves to: '\' and '/' both separate folders, repeated
// separators collapse, letter case is kept.
std::string asset_disk_path(const std::string& game_name);

const char* group_name(AssetGroup group);
