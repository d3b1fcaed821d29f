// What Level 2's room pictures hang on their walls, against the rooms' scan pictures as the game
// reads them: nothing where a piece or a ladder is, nothing where the player (64 rows tall) or
// the plumber (73) stands or walks on a piece, windows only above ground and never touching, and
// lamps lighting the cellar.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "asset_files.h"
#include "audio_fixtures.h"
#include "headless_display.h"

namespace {

constexpr uint16_t WALL = 0xFFFF, LADDER = 0x001F;
constexpr int FIGURE_ROWS = 74;  // the plumber's 73 rows and one

struct Hung {
    int room;
    std::string what;
    int x0, y0, x1, y1;  // inclusive
};

std::vector<Hung> read_walls(const std::string& path) {
    std::vector<Hung> all;
    std::ifstream in(path);
    Hung h;
    while (in >> h.room >> h.what >> h.x0 >> h.y0 >> h.x1 >> h.y1) all.push_back(h);
    return all;
}

TEST(Level2Walls, NothingHangsWhereSomeoneWalksOrOnAPieceOrALadder) {
    HeadlessDisplay display;
    TempDir dir;
    ASSERT_TRUE(write_generator_checks(dir.path("checks")));
    const std::vector<Hung> all = read_walls(dir.path("checks/level2-walls.txt"));
    ASSERT_GT(all.size(), 40u);
    for (int room = 0; room < 9; room++) {
        SCOPED_TRACE("room " + std::to_string(room));
        LoadedPicture scan;
        ASSERT_TRUE(load_picture(BRINDLEWAY_ASSET_DIR, "level2//scan//" + std::to_string(room + 1) + ".bmp", &scan));
        auto at = [&](int x, int y) { return scan.pixels[static_cast<size_t>(y) * 640 + x]; };
        // Where a figure stands on a piece: the rows above each top of white.
        std::vector<bool> walked(640 * 480, false);
        for (int x = 0; x < 640; x++)
            for (int y = 1; y < 480; y++)
                if (at(x, y) == WALL && at(x, y - 1) != WALL)
                    for (int up = std::max(0, y - FIGURE_ROWS); up < y; up++) walked[up * 640 + x] = true;
        int windows = 0, lamps = 0;
        for (const Hung& h : all) {
            if (h.room != room) continue;
            windows += h.what == "window";
            lamps += h.what == "lamp";
            bool on_piece = false, on_ladder = false, on_walk = false;
            for (int y = std::max(0, h.y0); y <= std::min(479, h.y1); y++)
                for (int x = std::max(0, h.x0); x <= std::min(639, h.x1); x++) {
                    on_piece = on_piece || at(x, y) == WALL;
                    on_ladder = on_ladder || at(x, y) == LADDER;
                    on_walk = on_walk || walked[y * 640 + x];
                }
            EXPECT_FALSE(on_piece) << h.what << " at " << h.x0 << "," << h.y0;
            EXPECT_FALSE(on_ladder) << h.what << " at " << h.x0 << "," << h.y0;
            EXPECT_FALSE(on_walk) << h.what << " at " << h.x0 << "," << h.y0 << " where a figure walks";
            for (const Hung& other : all) {
                if (&other == &h || other.room != room || h.what != "window" || other.what != "window") continue;
                EXPECT_TRUE(h.x1 < other.x0 - 1 || other.x1 < h.x0 - 1 || h.y1 < other.y0 - 1 || other.y1 < h.y0 - 1)
                    << "two windows touch at " << h.x0 << " and " << other.x0;
            }
        }
        if (room >= 6) {
            EXPECT_EQ(windows, 0) << "a cellar window";
            EXPECT_GE(lamps, 2) << "a cellar is lit by lamps";
        } else {
            EXPECT_EQ(lamps, 0);
        }
    }
}

}  // namespace
