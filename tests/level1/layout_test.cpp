// The street laid out by level1_load from a seed: bounds of the houses, apartment, manholes and
// hydrants, the two lane cars, and the top random draw.
#include <cstdint>
#include <cstring>

#include "core/random.h"
#include "graphics/bitmap.h"
#include "level1_fixture.h"

namespace {

class LayoutTest : public Level1Test, public ::testing::WithParamInterface<uint32_t> {
protected:
    uint32_t seed() const override { return GetParam(); }
};

TEST_P(LayoutTest, BuildingsStandWhereTheStreetEnds) {
    const Sprite& last = houses[HOUSE_COUNT - 1];
    EXPECT_GE(last.x, 9844);
    EXPECT_LE(last.x, 9943);
    EXPECT_EQ(apartment.x, last.x + 414);
    EXPECT_GE(apartment.x, 10258);
    EXPECT_LE(apartment.x, 10357);
    EXPECT_EQ(apartment.y, 135);
    for (int i = 0; i < HOUSE_COUNT; i++) {
        EXPECT_GE(houses[i].x, 246 * i + 250) << "house " << i;
        EXPECT_LE(houses[i].x, 246 * i + 349) << "house " << i;
        EXPECT_GE(houses[i].y, 135) << "house " << i;
        EXPECT_LE(houses[i].y, 145) << "house " << i;
        EXPECT_EQ(house_lawns[i].x, houses[i].x - 5);
        EXPECT_EQ(house_lawns[i].y, houses[i].y + 116);
    }
    EXPECT_EQ(restaurant_lawn.x, 0);
    EXPECT_EQ(restaurant_lawn.y, 261);
    EXPECT_EQ(apartment_lawn.x, apartment.x - 5);
}

TEST_P(LayoutTest, ManholesEvery750WithTheGoalBeforeTheApartment) {
    for (int k = 0; k < GOAL_MANHOLE; k++) {
        EXPECT_GE(manholes[k].x, 750 * (k + 1)) << "manhole " << k;
        EXPECT_LE(manholes[k].x, 750 * (k + 1) + 39) << "manhole " << k;
        EXPECT_TRUE(manholes[k].y == 328 || manholes[k].y == 455) << "manhole " << k;
    }
    EXPECT_EQ(manholes[GOAL_MANHOLE].x, apartment.x + 82);
    EXPECT_EQ(manholes[GOAL_MANHOLE].y, 328);
}

TEST_P(LayoutTest, HydrantsBeyondTheApartmentGatherBeforeIt) {
    const float gather_x = apartment.x - 20;
    for (int k = 0; k < HYDRANT_COUNT; k++) {
        const int o = 1250 + 750 * k;
        const Sprite& hydrant = hydrants[k];
        if (o > gather_x) {
            EXPECT_EQ(hydrant.x, gather_x) << "hydrant " << k;
            EXPECT_EQ(hydrant.y, 298) << "hydrant " << k;
        } else if (hydrant.x == gather_x) {
            EXPECT_EQ(hydrant.y, 298) << "hydrant " << k << " clamped";
        } else {
            EXPECT_GE(hydrant.x, o) << "hydrant " << k;
            EXPECT_LT(hydrant.x, gather_x) << "hydrant " << k;
            EXPECT_LE(hydrant.x, o + 39) << "hydrant " << k;
            EXPECT_TRUE(hydrant.y == 298 || hydrant.y == 430) << "hydrant " << k;
        }
    }
    EXPECT_EQ(hydrants[13].x, gather_x);
    EXPECT_EQ(hydrants[14].x, gather_x);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LayoutTest, ::testing::Values(1u, 7u, 12u, 4242u, 20240611u, 987654321u));

// Layouts worked out by hand from the generator for a few seeds: the apartment (the last house's
// first draw) and hydrant 12 (offset 10,250, after 120 house, 30 manhole and 24 hydrant draws),
// which joins the gathered hydrants only when its jitter puts it beyond them.
struct Hydrant12Case {
    uint32_t seed;
    float apartment_x;
    float hydrant_x;
    bool gathers;
};

void PrintTo(const Hydrant12Case& c, std::ostream* os) { *os << "seed " << c.seed; }

class Hydrant12Test : public Level1Test, public ::testing::WithParamInterface<Hydrant12Case> {
protected:
    uint32_t seed() const override { return GetParam().seed; }
};

TEST_P(Hydrant12Test, GathersOnlyWhenJitteredBeyond) {
    const Hydrant12Case c = GetParam();
    EXPECT_EQ(apartment.x, c.apartment_x);
    EXPECT_EQ(hydrants[12].x, c.hydrant_x);
    EXPECT_EQ(hydrants[12].x == apartment.x - 20, c.gathers);
    if (c.gathers) {
        EXPECT_EQ(hydrants[12].y, 298);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Hydrant12Test,
                         ::testing::Values(Hydrant12Case{12, 10269, 10249, true},
                                           Hydrant12Case{20240611, 10270, 10250, true},
                                           Hydrant12Case{1, 10305, 10255, false},
                                           Hydrant12Case{7, 10331, 10282, false}));

// The generator's own golden draws: seed 1 gives the classic sequence, so every seed in these tests
// lays out the street it did when their expected values were worked out.
TEST(Level1Random, SeedOneGivesTheClassicSequence) {
    game_srand(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int value : expected) EXPECT_EQ(game_rand(), value);
}

TEST(Level1Random, TopDrawStaysBelowOne) {
    game_srand(seed_with_draw(1, 32767));
    EXPECT_LT(level1_random(), 1.0);
    game_srand(seed_with_draw(1, 32767));
    EXPECT_EQ(static_cast<int>(5 * level1_random()), 4);
}

// House 0's picture cell is trunc(7r) of its third draw, the product formed at full precision:
// 7 x 4681 = 32767, so draws 4681 and 9362 stay just under a whole cell (rounding r to single
// precision first would lift them into the next), and the top draw picks the last picture.
struct HouseCellCase {
    int draw;
    int cell;
};

void PrintTo(const HouseCellCase& c, std::ostream* os) { *os << "draw " << c.draw; }

class HouseCellTest : public Level1Test, public ::testing::WithParamInterface<HouseCellCase> {
protected:
    uint32_t seed() const override { return seed_with_draw(3, GetParam().draw); }
};

int matching_cell(const Sprite& house, const BitmapFile& sheet) {
    int pitch = 0;
    const uint8_t* memory = surface_lock(house.frame_surfaces[0], &pitch);
    int found = -1;
    for (int cell = 0; cell < 8 && found < 0; cell++) {
        const int x0 = cell * (house.width + 1) + 1;
        if (x0 + house.width > sheet.info_header.width) break;
        bool same = true;
        for (int row = 0; row < house.height && same; row++) {
            const uint16_t* frame_row = reinterpret_cast<const uint16_t*>(memory + row * pitch);
            const uint16_t* sheet_row =
                reinterpret_cast<const uint16_t*>(sheet.buffer) + (row + 1) * sheet.info_header.width + x0;
            same = std::memcmp(frame_row, sheet_row, house.width * 2) == 0;
        }
        if (same) found = cell;
    }
    surface_unlock(house.frame_surfaces[0]);
    return found;
}

TEST_P(HouseCellTest, EveryHouseShowsOneOfTheSevenPictures) {
    BitmapFile sheet{};
    ASSERT_EQ(bitmap_load(&sheet, "lev1_houses.bmp"), 1);
    ASSERT_GE(sheet.info_header.width, 7 * 165 + 1);
    for (int i = 0; i < HOUSE_COUNT; i++) {
        const int cell = matching_cell(houses[i], sheet);
        ASSERT_GE(cell, 0) << "house " << i << " matches no cell";
        ASSERT_LE(cell, 6) << "house " << i;
    }
    EXPECT_EQ(matching_cell(houses[0], sheet), GetParam().cell);
    bitmap_unload(&sheet);
}

INSTANTIATE_TEST_SUITE_P(Draws, HouseCellTest,
                         ::testing::Values(HouseCellCase{32767, 6}, HouseCellCase{4681, 0}, HouseCellCase{4682, 1},
                                           HouseCellCase{9362, 1}));

}  // namespace
