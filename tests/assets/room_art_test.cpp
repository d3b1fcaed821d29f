// The robot building's rooms as art: nothing stands or hangs where the mask lets the player
// through, no flat colour covers much of a room (the street's largest covers under a tenth of
// its picture), so each room's floor has texture, shading and shadows; and its robots and cookies
// stand apart from every floor, the giant filling its cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "asset_files.h"
#include "audio_fixtures.h"
#include "headless_display.h"
#include "text_contrast.h"

namespace {

double largest_colour_share(const LoadedPicture& picture) {
    std::map<uint16_t, int> counts;
    for (uint16_t p : picture.pixels) ++counts[p];
    int largest = 0;
    for (const auto& [colour, count] : counts) largest = std::max(largest, count);
    return static_cast<double>(largest) / static_cast<double>(picture.pixels.size());
}

uint16_t at(const LoadedPicture& p, int x, int y) { return p.pixels[static_cast<size_t>(y) * p.image.width + x]; }

// Between the shade under the back wall and the footboard, every pixel the player can walk on
// shows the floor alone (rugs and markings are part of it), but for the soft shadows a piece of
// furniture casts on the floor within a few pixels right of and below its block.
TEST(RoomArt, Level3FurnitureAndWallThingsStayWhereTheMasksBlock) {
    HeadlessDisplay display;
    TempDir dir;
    ASSERT_TRUE(write_generator_checks(dir.path("checks")));
    constexpr int FIRST_ROW = 120, LAST_ROW = 451, SHADOW = 16;
    for (int room = 0; room < 11; ++room) {
        SCOPED_TRACE("room " + std::to_string(room));
        LoadedPicture picture, mask, floor;
        ASSERT_TRUE(load_picture(BRINDLEWAY_ASSET_DIR, "l3room" + std::to_string(room) + ".bmp", &picture));
        ASSERT_TRUE(load_picture(BRINDLEWAY_ASSET_DIR, "l3maskroom" + std::to_string(room) + ".bmp", &mask));
        ASSERT_TRUE(load_picture(dir.path("checks"), "floor-" + std::to_string(room) + ".bmp", &floor));
        // A walkable pixel may be shaded when a blocked pixel lies within SHADOW up and left of it.
        auto shaded = [&](int x, int y) {
            for (int dy = 0; dy <= SHADOW; ++dy)
                for (int dx = 0; dx <= SHADOW; ++dx)
                    if (x - dx >= 0 && y - dy >= 0 && at(mask, x - dx, y - dy) != 0xFFFF) return true;
            return false;
        };
        int walkable = 0, differing = 0;
        for (int y = FIRST_ROW; y <= LAST_ROW; ++y)
            for (int x = 0; x < 640; ++x) {
                if (at(mask, x, y) != 0xFFFF) continue;
                ++walkable;
                if (at(picture, x, y) != at(floor, x, y) && !shaded(x, y)) {
                    ++differing;
                    if (differing <= 5)
                        ADD_FAILURE() << "something drawn on the open floor at (" << x << ", " << y << ")";
                }
            }
        EXPECT_GT(walkable, 100000);
        EXPECT_EQ(differing, 0);
    }
}

TEST(RoomArt, NoFlatColourCoversMoreThanAFifthOfAnyRoom) {
    HeadlessDisplay display;
    for (int room = 0; room < 11; room++) {
        const std::string name = "l3room" + std::to_string(room) + ".bmp";
        LoadedPicture picture;
        ASSERT_TRUE(load_picture(BRINDLEWAY_ASSET_DIR, name, &picture)) << name;
        EXPECT_LE(largest_colour_share(picture), 0.20) << name;
    }
}

uint32_t colour_of(uint16_t p) {
    return (p >> 11) * 255 / 31 | ((p >> 5) & 63) * 255 / 63 << 8 | (p & 31) * 255 / 31 << 16;
}

struct Figure {
    std::vector<uint32_t> edge;  // the colours of the outer three pixels of its first cell
    int width = 0, height = 0;   // of what it covers in that cell
};

Figure first_cell(const std::string& name) {
    const AssetEntry* e = find_asset(name);
    LoadedPicture sheet;
    EXPECT_TRUE(e && load_picture(BRINDLEWAY_ASSET_DIR, name, &sheet)) << name;
    Figure f;
    if (!e || sheet.pixels.empty()) return f;
    constexpr uint16_t KEY = 0xF81F;
    auto key = [&](int x, int y) {
        return x < 0 || y < 0 || x >= e->cell_width || y >= e->cell_height ||
               at(sheet, e->cell_x(0) + x, e->cell_y(0) + y) == KEY;
    };
    int x0 = e->cell_width, x1 = -1, y0 = e->cell_height, y1 = -1;
    for (int y = 0; y < e->cell_height; y++)
        for (int x = 0; x < e->cell_width; x++) {
            if (key(x, y)) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            bool near_key = false;
            for (int dy = -3; dy <= 3; dy++)
                for (int dx = -3; dx <= 3; dx++) near_key = near_key || key(x + dx, y + dy);
            if (near_key) f.edge.push_back(colour_of(at(sheet, e->cell_x(0) + x, e->cell_y(0) + y)));
        }
    f.width = x1 - x0 + 1;
    f.height = y1 - y0 + 1;
    return f;
}

// Over any floor pixel, some colour of the figure's edge differs from it by 3:1 or more (WCAG's
// ratio for shapes that must be told apart).
TEST(RoomArt, RobotsAndCookiesStandApartFromEveryFloor) {
    HeadlessDisplay display;
    TempDir dir;
    ASSERT_TRUE(write_generator_checks(dir.path("checks")));
    for (const char* name : {"l3spinrobot.BMP", "l3giantspinrobot.BMP", "l3cookies.BMP"}) {
        const Figure figure = first_cell(name);
        ASSERT_FALSE(figure.edge.empty()) << name;
        for (int room = 0; room < 11; room++) {
            LoadedPicture floor;
            ASSERT_TRUE(load_picture(dir.path("checks"), "floor-" + std::to_string(room) + ".bmp", &floor));
            std::map<uint16_t, bool> seen;
            int unclear = 0;
            for (uint16_t p : floor.pixels) {
                if (!seen.emplace(p, true).second) continue;
                double best = 1;
                for (uint32_t c : figure.edge) best = std::max(best, contrast_ratio(c, colour_of(p)));
                unclear += best < 3.0;
            }
            EXPECT_EQ(unclear, 0) << name << " over the floor of room " << room;
        }
    }
    const Figure robot = first_cell("l3spinrobot.BMP"), giant = first_cell("l3giantspinrobot.BMP");
    EXPECT_GE(giant.width, 44) << "the giant fills its 46 x 46 cell";
    EXPECT_GE(giant.height, 44);
    EXPECT_GE(giant.width * giant.height, 3.5 * robot.width * robot.height) << "and looks giant next to the others";
}

}  // namespace
