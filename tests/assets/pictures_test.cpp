// Every picture as the game loads it: size, depth, the key colour rules, and where things stand.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "asset_files.h"
#include "graphics/bitmap.h"
#include "headless_game.h"
#include "manifest.h"

namespace {

// Pure magenta in 5:6:5: red 31, green 0, blue 31. Sprites are compared with this exact value, so
// a shade only one step away counts as drawn.
constexpr uint16_t KEY = 0xF81F;

// A loaded picture, top row first, in 5:6:5.
struct Loaded {
    int width = 0, height = 0;
    std::vector<uint16_t> pixels;
    // Does no range check: x must be below width and y below height.
    uint16_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Loads through the game's own loader, by the name the game passes, from the asset folder.
class PictureTest : public ::testing::Test {
protected:
    // The old folder is saved before the change, because TearDown needs it to put the process back
    // for the tests that follow. A failed assertion here keeps the test body from running.
    void SetUp() override {
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previous_ = here;
        ASSERT_EQ(chdir(BRINDLEWAY_ASSET_DIR), 0) << "no asset folder";
    }
    void TearDown() override { EXPECT_EQ(chdir(previous_.c_str()), 0); }

    // Passes through the game's one shared load_bitmap, so a picture must be copied and unloaded
    // before the next is loaded. Returns false, leaving `out` untouched, when the loader refuses
    // the file. The 16-bit cast holds only while the display is 5:6:5.
    static bool load(const AssetEntry& e, Loaded* out) {
        if (bitmap_load(&load_bitmap, e.name.c_str()) != 1) return false;
        const BitmapInfoHeader& info = load_bitmap.info_header;
        out->width = info.width;
        out->height = info.height;
        const uint16_t* p = reinterpret_cast<const uint16_t*>(load_bitmap.buffer);
        out->pixels.assign(p, p + static_cast<size_t>(info.width) * info.height);
        bitmap_unload(&load_bitmap);
        return true;
    }

    // As a member it is built before SetUp runs, so the display mode is in place before any
    // picture is loaded.
    HeadlessDisplay display;  // 5:6:5, as the game runs
    std::string previous_;
};

// Catches blends of a sprite's edge with the key: strong red and blue with little green. 0xF01E
// (30, 0, 30) counts, while the key itself does not, nor does anything with green above 16.
bool near_key(uint16_t p) {
    int r = p >> 11, g = (p >> 5) & 63, b = p & 31;
    return p != KEY && r >= 24 && g <= 16 && b >= 24;
}

// The list holds pointers to the manifest's entries, not copies, so those entries must outlive it.
std::vector<const AssetEntry*> pictures() {
    std::vector<const AssetEntry*> list;
    for (const AssetEntry& e : asset_manifest())
        if (e.kind == AssetKind::picture) list.push_back(&e);
    return list;
}

TEST_F(PictureTest, EveryPictureLoadsAtItsSizeFromA24BitFile) {
    for (const AssetEntry* e : pictures()) {
        SCOPED_TRACE(e->name);
        std::vector<uint8_t> file = asset_bytes(*e);
        // A BMP's two headers take 14 + 40 bytes, so this also guards the field reads at offsets
        // 28 (bits per pixel) and 34 (image size).
        ASSERT_GE(file.size(), 54u) << "not written";
        EXPECT_EQ(read_le16(file, 28), e->depth);
        // The pixels must fill the file right after the headers. A 640 x 480 picture at 24 bits
        // has 921600 bytes of them in a file of 921654.
        EXPECT_EQ(read_le32(file, 34), file.size() - 54) << "image size field";
        Loaded picture;
        ASSERT_TRUE(load(*e, &picture));
        EXPECT_EQ(picture.width, e->picture_width());
        EXPECT_EQ(picture.height, e->picture_height());
    }
}

TEST_F(PictureTest, SpritesSitOnTheKeyWithoutAPinkFringeAndOpaquePicturesNeverUseIt) {
    for (const AssetEntry* e : pictures()) {
        SCOPED_TRACE(e->name);
        Loaded picture;
        ASSERT_TRUE(load(*e, &picture));
        int fringe = 0, keyed = 0;
        // near_key leaves out the key itself, so no pixel is counted in both totals.
        for (uint16_t p : picture.pixels) fringe += near_key(p), keyed += p == KEY;
        EXPECT_EQ(fringe, 0) << "colours close to the key show as pink edges";
        if (e->role != PictureRole::sprite) {
            EXPECT_EQ(keyed, 0);
            continue;
        }
        // Each cell holds a drawing, and only inside itself: the border lines carry no key.
        for (int row = 0; row < e->rows; ++row)
            for (int column = 0; column < e->columns; ++column) {
                int drawn = 0;
                for (int y = 0; y < e->cell_height; ++y)
                    for (int x = 0; x < e->cell_width; ++x)
                        drawn += picture.at(e->cell_x(column) + x, e->cell_y(row) + y) != KEY;
                // More than a twentieth of the cell must be drawn. For a 46 x 46 cell the limit is
                // 2116 / 20 = 105 in whole numbers, so 106 pixels pass.
                EXPECT_GT(drawn, e->cell_width * e->cell_height / 20) << "cell " << column << "," << row;
            }
        for (int x = 0; x < picture.width; ++x) EXPECT_NE(picture.at(x, 0), KEY);
    }
}

TEST_F(PictureTest, CollisionPicturesHoldOnlyTheirMeaningfulColours) {
    for (const AssetEntry* e : pictures()) {
        if (e->role != PictureRole::collision) continue;
        SCOPED_TRACE(e->name);
        Loaded picture;
        ASSERT_TRUE(load(*e, &picture));
        // Level 2's masks may also hold pure blue (0x001F); the others only black and white.
        std::set<uint16_t> allowed = e->group == AssetGroup::level2 ? std::set<uint16_t>{0x0000, 0xFFFF, 0x001F}
                                                                    : std::set<uint16_t>{0x0000, 0xFFFF};
        // Reduced to distinct colours, so a stray colour is reported once and not for each pixel.
        std::set<uint16_t> seen(picture.pixels.begin(), picture.pixels.end());
        for (uint16_t c : seen) EXPECT_TRUE(allowed.count(c)) << std::hex << c;
        if (e->group == AssetGroup::level3) {
            EXPECT_EQ(picture.at(0, 0), 0) << "parked robots read pixel (0, 0)";
        }
    }
}

TEST_F(PictureTest, StreetTileJoinsItselfSideBySide) {
    Loaded tile;
    ASSERT_TRUE(load(*find_asset("lev1_backgroundtile.bmp"), &tile));
    // Mean difference per row between two columns. Green has twice the steps of red and blue, so
    // its difference is halved: differences of 1, 10 and 1 add 1 + 5 + 1 = 7.
    auto distance = [&](int xa, int xb) {
        long sum = 0;
        for (int y = 0; y < 480; ++y) {
            uint16_t a = tile.at(xa, y), b = tile.at(xb, y);
            sum += std::abs((a >> 11) - (b >> 11)) + std::abs(((a >> 5) & 63) - ((b >> 5) & 63)) / 2 +
                   std::abs((a & 31) - (b & 31));
        }
        return static_cast<double>(sum) / 480;
    };
    // The seam (last column to first) differs no more than the same place of the pattern does
    // inside the tile: the pavement repeats every 64 columns.
    double inside = 0;
    // The joints inside the tile are at x = 64, 128 up to 576, nine in all, so dividing each by 9
    // gives their mean.
    for (int x = 64; x < 640; x += 64) inside += distance(x - 1, x) / 9;
    double seam = distance(639, 0);
    EXPECT_LE(seam, inside + 1.0);
}

TEST_F(PictureTest, WheelsAndFeetReachTheGroundWhereTheGameTestsContact) {
    // The lowest drawn row of each frame: cars stand on their lane's row, the board on the
    // bottom of the rider's cell, so what the player sees meets what the game tests.
    struct Case {
        const char* name;
        // Counted from 0 at the cell's own top, so 61 asks for something drawn in the 62nd row or
        // below.
        int lowest_at_least;
    };
    const Case cases[] = {
        {"lev1_car0.bmp", 61},        {"lev1_car1.bmp", 61},    {"lev1_car2.bmp", 61},       {"lev1_car3.bmp", 61},
        {"lev1_car4.bmp", 61},        {"lev1_kivo.bmp", 60},    {"lev1_wheelchair.bmp", 69}, {"lev1_hydrant.bmp", 44},
        {"lev1_restaurant.bmp", 133}, {"lev1_houses.bmp", 133}, {"lev1_apartment.bmp", 133},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AssetEntry* e = find_asset(c.name);
        Loaded picture;
        ASSERT_TRUE(load(*e, &picture));
        for (int row = 0; row < e->rows; ++row)
            for (int column = 0; column < e->columns; ++column) {
                // Rows are scanned downwards, so the last drawn pixel found gives the lowest row.
                // An empty cell stays at -1 and fails.
                int lowest = -1;
                for (int y = 0; y < e->cell_height; ++y)
                    for (int x = 0; x < e->cell_width; ++x)
                        if (picture.at(e->cell_x(column) + x, e->cell_y(row) + y) != KEY) lowest = y;
                EXPECT_GE(lowest, c.lowest_at_least) << "cell " << column << "," << row;
            }
    }
}

}  // namespace
