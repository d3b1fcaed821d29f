/*
 * Holds the one table of the pictures, sounds and music the generator must make, with the sizes
 * and grids of the pictures. Small helpers fill in the fields for each kind, add_numbered expands
 * a numbered name into one entry per value, and build_manifest lists everything in the order in
 * which it is then made. asset_manifest builds the table on first use and hands out the same one
 * from then on. The AssetEntry methods turn a cell grid into pixel sizes and positions, and
 * asset_disk_path turns a game name into a relative file path.
 */
#include "manifest.h"

#include <cstdio>

namespace {

constexpr int PICTURE_DEPTH = 24;
constexpr int SAMPLE_DEPTH = 8;

// The pattern starts out equal to the name and the index is -1, which marks an entry that is not
// one of a numbered series. For a sprite, width and height are those of one cell; otherwise they
// are the whole picture's.
AssetEntry picture(AssetGroup group, PictureRole role, const std::string& name, int width, int height, int columns = 1,
                   int rows = 1) {
    return {name, name, -1, AssetKind::picture, group, role, width, height, columns, rows, PICTURE_DEPTH};
}

AssetEntry screen(AssetGroup group, const std::string& name) {
    return picture(group, PictureRole::screen, name, 640, 480);
}

AssetEntry sprite(AssetGroup group, const std::string& name, int width, int height, int columns = 1, int rows = 1) {
    return picture(group, PictureRole::sprite, name, width, height, columns, rows);
}

// Sounds have no picture, so their size and grid are zero; the last field is the sample depth
// instead of a colour depth.
AssetEntry sound(AssetGroup group, const std::string& name) {
    return {name, name, -1, AssetKind::sound, group, PictureRole::none, 0, 0, 0, 0, SAMPLE_DEPTH};
}

AssetEntry music(AssetGroup group, const std::string& name) {
    return {name, name, -1, AssetKind::music, group, PictureRole::none, 0, 0, 0, 0, 0};
}

// One entry per value of a numbered name, formatted as the game formats it.
void add_numbered(std::vector<AssetEntry>* table, const AssetEntry& entry, int first, int last) {
    // Both ends are included: 0 to 3 gives four entries, and equal ends give one.
    for (int i = first; i <= last; ++i) {
        char name[128];
        // The pattern is the format string, so it must hold exactly one %d and no other
        // conversion. A name longer than 127 characters would be cut.
        std::snprintf(name, sizeof name, entry.pattern.c_str(), i);
        // The copy keeps the pattern with its %d, which is the key for finding the maker; only
        // name and index differ within a series.
        AssetEntry numbered = entry;
        numbered.name = name;
        numbered.index = i;
        table->push_back(numbered);
    }
}

std::vector<AssetEntry> build_manifest() {
    std::vector<AssetEntry> t;
    using G = AssetGroup;

    // The shell's pages and tracks.
    t.push_back(music(G::shell, "menu_bgmusic.mid"));
    t.push_back(screen(G::shell, "menu.bmp"));
    t.push_back(screen(G::shell, "about.bmp"));
    add_numbered(&t, screen(G::shell, "help%d.bmp"), 0, 3);
    t.push_back(music(G::shell, "intro_bgmusic.mid"));
    add_numbered(&t, screen(G::shell, "intro%d.bmp"), 1, 3);
    t.push_back(screen(G::shell, "win.bmp"));

    // Level 1, the street.
    t.push_back(screen(G::level1, "lev1_win.bmp"));
    t.push_back(screen(G::level1, "lev1_lose.bmp"));
    t.push_back(screen(G::level1, "lev1_backgroundtile.bmp"));
    t.push_back(sprite(G::level1, "lev1_restaurant.bmp", 164, 136));
    t.push_back(sprite(G::level1, "lev1_houses.bmp", 164, 136, 7, 1));
    t.push_back(sprite(G::level1, "lev1_apartment.bmp", 164, 136));
    t.push_back(sprite(G::level1, "lev1_lawn.bmp", 94, 46));
    t.push_back(sprite(G::level1, "lev1_manhole.bmp", 42, 13));
    t.push_back(sprite(G::level1, "lev1_hydrant.bmp", 34, 47));
    add_numbered(&t, sprite(G::level1, "lev1_car%d.bmp", 90, 64, 2, 2), 0, 4);
    t.push_back(sprite(G::level1, "lev1_kivo.bmp", 34, 68, 5, 4));
    t.push_back(sprite(G::level1, "lev1_kivo_die.bmp", 104, 68, 1, 2));
    t.push_back(sprite(G::level1, "lev1_wheelchair.bmp", 69, 73, 4, 1));
    for (const char* name : {"lev1_boardloop.wav", "lev1_jump.wav", "lev1_death.wav", "lev1_car0.wav", "lev1_car1.wav",
                             "lev1_horn.wav", "lev1_brake.wav", "lev1_jackass.wav"})
        t.push_back(sound(G::level1, name));
    t.push_back(music(G::level1, "lev1_bgmusic.mid"));

    // Level 2, the flooding building.
    t.push_back(music(G::level2, "l2bg.mid"));
    t.push_back(sound(G::level2, "l2fall.wav"));
    // Names keep the game's own spelling, backslashes and doubled slashes included, because
    // find_asset compares them exactly; asset_disk_path tidies them for the disk.
    t.push_back(sound(G::level2, "level2\\water.wav"));
    t.push_back(sound(G::level2, "level2\\moan.wav"));
    // One number at a time, so that each room's collision picture is followed by its colour
    // picture in the table.
    for (int i = 1; i <= 9; ++i) {
        add_numbered(&t, picture(G::level2, PictureRole::collision, "level2//scan//%d.bmp", 640, 480), i, i);
        add_numbered(&t, screen(G::level2, "level2//color//%d.BMP"), i, i);
    }
    t.push_back(sprite(G::level2, "level2//wave.BMP", 640, 200));
    t.push_back(sprite(G::level2, "level2//barel.BMP", 83, 83));
    t.push_back(sprite(G::level2, "level2//toilets.BMP", 60, 71, 3, 1));
    add_numbered(&t, sprite(G::level2, "level2//kivo%d.BMP", 25, 64, 5, 1), 0, 3);
    t.push_back(sprite(G::level2, "level2//littles.BMP", 40, 17, 3, 1));
    t.push_back(sprite(G::level2, "level2//plumber.BMP", 73, 73, 4, 2));
    // One cell of 638 by 478 with its border makes a picture of 640 by 480, the size of a full
    // screen.
    add_numbered(&t, sprite(G::level2, "level2//message%d.bmp", 638, 478), 0, 6);

    // Level 3, the robot building.
    add_numbered(&t, screen(G::level3, "l3room%d.bmp"), 0, 10);
    add_numbered(&t, picture(G::level3, PictureRole::collision, "l3maskroom%d.bmp", 640, 480), 0, 10);
    add_numbered(&t, sprite(G::level3, "l3kivo%d.BMP", 25, 64, 3, 1), 0, 7);
    add_numbered(&t, sprite(G::level3, "l3wizard%d.BMP", 38, 56, 3, 1), 0, 3);
    add_numbered(&t, sprite(G::level3, "l3girl%d.BMP", 20, 44, 3, 1), 0, 3);
    t.push_back(sprite(G::level3, "l3janitor.BMP", 31, 59));
    t.push_back(sprite(G::level3, "l3cookies.BMP", 7, 7, 4, 1));
    t.push_back(sprite(G::level3, "l3box.BMP", 64, 64));
    t.push_back(sprite(G::level3, "l3maskbox.BMP", 64, 64));
    t.push_back(sprite(G::level3, "l3spinrobot.BMP", 23, 23, 2, 1));
    t.push_back(sprite(G::level3, "l3giantspinrobot.BMP", 46, 46, 2, 1));
    t.push_back(music(G::level3, "l3bg.mid"));
    t.push_back(sound(G::level3, "l3throw.wav"));
    t.push_back(sound(G::level3, "l3hurt.wav"));
    return t;
}

}  // namespace

// A sprite sheet has a one-pixel line before each cell and one after the last. Five columns of 34
// give 5 * 35 + 1 = 176; any other picture is just its own width.
int AssetEntry::picture_width() const {
    return role == PictureRole::sprite ? columns * (cell_width + 1) + 1 : cell_width;
}

// Counted as the width is: four rows of 68 give 4 * 69 + 1 = 277.
int AssetEntry::picture_height() const {
    return role == PictureRole::sprite ? rows * (cell_height + 1) + 1 : cell_height;
}

// The first pixel inside the cell, past its border line: column 2 of 34-wide cells starts at 2 *
// 35 + 1 = 71. The column is not checked against the grid.
int AssetEntry::cell_x(int column) const { return role == PictureRole::sprite ? column * (cell_width + 1) + 1 : 0; }

int AssetEntry::cell_y(int row) const { return role == PictureRole::sprite ? row * (cell_height + 1) + 1 : 0; }

const std::vector<AssetEntry>& asset_manifest() {
    // Built once and never changed, so references and pointers to its entries stay valid until the
    // program ends.
    static const std::vector<AssetEntry> table = build_manifest();
    return table;
}

// Searches by the full name, such as help2.bmp, not by the pattern, and matches case. Gives null
// for an unknown name, which the caller must check.
const AssetEntry* find_asset(const std::string& name) {
    for (const AssetEntry& entry : asset_manifest())
        if (entry.name == name) return &entry;
    return nullptr;
}

// Makes each run of slashes or backslashes a single slash and drops leading ones, so the result
// stays relative: level2//scan//1.bmp becomes level2/scan/1.bmp, and level2\water.wav becomes
// level2/water.wav. Letter case is kept.
std::string asset_disk_path(const std::string& game_name) {
    std::string path;
    for (char c : game_name) {
        bool separator = c == '/' || c == '\\';
        if (!separator)
            path += c;
        else if (!path.empty() && path.back() != '/')
            path += '/';
    }
    return path;
}

const char* group_name(AssetGroup group) {
    switch (group) {
        case AssetGroup::shell: return "shell";
        case AssetGroup::level1: return "level1";
        case AssetGroup::level2: return "level2";
        case AssetGroup::level3: return "level3";
    }
    // Reached only by a value outside the enumerators above.
    return "";
}
