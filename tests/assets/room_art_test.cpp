// The robot building's rooms as art: nothing stands or hangs where the mask lets the player
// through, and no flat colour covers much of a room (the street's largest covers under a tenth of
// its picture), so each room's floor has texture, shading and shadows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "asset_files.h"
#include "audio_fixtures.h"
#include "headless_display.h"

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

}  // namespace
