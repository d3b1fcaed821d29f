// The manifest: the game's file list, and the paths its names resolve to.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "audio_fixtures.h"
#include "manifest.h"
#include "platform/services/files.h"

namespace {

TEST(Manifest, ResolvesGameNamesAsThePlatformDoes) {
    struct Case {
        const char* game_name;
        const char* path;
    };
    // Backslashes become slashes and runs of separators shrink to one, while letter case is kept.
    const Case cases[] = {
        {"lev1_kivo.bmp", "lev1_kivo.bmp"},
        {"level2//scan//3.bmp", "level2/scan/3.bmp"},
        {"level2//color//3.BMP", "level2/color/3.BMP"},
        {"level2\\water.wav", "level2/water.wav"},
        {"a\\/\\b//c", "a/b/c"},
        {"L3Room1.BMP", "L3Room1.BMP"},
    };
    // The platform, run where none of these exist, falls back to the cleaned name too.
    TempDir empty;
    auto here = std::filesystem::current_path();
    // The working directory belongs to the whole process, so it is saved above and put back after
    // the loop. The checks between are EXPECTs, which don't leave the test early and skip that
    // step.
    std::filesystem::current_path(empty.path(""));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game_name);
        EXPECT_EQ(asset_disk_path(c.game_name), c.path);
        EXPECT_EQ(platform::resolve_path(c.game_name), c.path);
    }
    std::filesystem::current_path(here);
}

// Counts entries per group and kind, so an added or dropped file must be matched in the table
// below.
TEST(Manifest, ListsEveryFileOfEveryGroupOnce) {
    // Pictures, sounds and tracks per group, as the shell and the three levels load them.
    std::map<std::pair<AssetGroup, AssetKind>, int> counts;
    std::set<std::string> names, paths;
    for (const AssetEntry& e : asset_manifest()) {
        ++counts[{e.group, e.kind}];
        EXPECT_TRUE(names.insert(e.name).second) << e.name << " listed twice";
        // Different names can still meet on disk: a//b and a\b both resolve to a/b.
        EXPECT_TRUE(paths.insert(asset_disk_path(e.name)).second) << e.name << " shares a path";
    }
    using G = AssetGroup;
    using K = AssetKind;
    const std::map<std::pair<G, K>, int> expected = {
        {{G::shell, K::picture}, 10}, {{G::shell, K::music}, 2},  {{G::level1, K::picture}, 17},
        {{G::level1, K::sound}, 8},   {{G::level1, K::music}, 1}, {{G::level2, K::picture}, 34},
        {{G::level2, K::sound}, 3},   {{G::level2, K::music}, 1}, {{G::level3, K::picture}, 44},
        {{G::level3, K::sound}, 2},   {{G::level3, K::music}, 1},
    };
    // Comparing whole maps also catches a pair the table lacks, such as a shell sound.
    EXPECT_EQ(counts, expected);
}

TEST(Manifest, SheetsHaveBorderedCellsOfTheSpriteSize) {
    struct Case {
        const char* name;
        int width, height, last_cell_x, last_cell_y;
    };
    // Bordered sheets end with one line after the last cell. The plumber's last cell starts at 3 *
    // 74 + 1 = 223, and 223 + 73 + 1 gives the width of 297. The two full-screen pictures with
    // corner 0, 0 have no border.
    const Case cases[] = {
        {"lev1_houses.bmp", 1156, 138, 991, 1},      {"lev1_kivo.bmp", 176, 277, 141, 208},
        {"lev1_car3.bmp", 183, 131, 92, 66},         {"lev1_kivo_die.bmp", 106, 139, 1, 70},
        {"level2//message4.bmp", 640, 480, 1, 1},    {"level2//plumber.BMP", 297, 149, 223, 75},
        {"lev1_backgroundtile.bmp", 640, 480, 0, 0}, {"l3maskroom10.bmp", 640, 480, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AssetEntry* e = find_asset(c.name);
        // Asserted because the entry is dereferenced just below.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->picture_width(), c.width);
        EXPECT_EQ(e->picture_height(), c.height);
        EXPECT_EQ(e->cell_x(e->columns - 1), c.last_cell_x);
        EXPECT_EQ(e->cell_y(e->rows - 1), c.last_cell_y);
    }
}

}  // namespace
