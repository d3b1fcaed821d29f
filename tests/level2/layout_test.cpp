// The rooms' scan pictures as the game loaded them, against what the level's probes need:
// exact colours, outer walls, ladders that meet between rooms, floors under the toilets, and
// plumbers that turn back inside their rooms.
#include <set>

#include "level2_fixture.h"

namespace {

constexpr uint16_t WALL = 0xFFFF, LADDER = 0x001F;

uint16_t scan_at(int room, int x, int y) {
    const Image& scan = level2.scan_images[room];
    return reinterpret_cast<const uint16_t*>(scan.buffer)[y * scan.width + x];
}

class LayoutTest : public Level2Test {};

TEST_F(LayoutTest, ScansHoldOnlyTheirThreeColoursAndColourPicturesNoTransparentPixel) {
    for (int room = 0; room < LEVEL2_ROOMS; room++) {
        std::set<uint16_t> colours;
        const Image& colour = level2.color_images[room];
        ASSERT_NE(colour.buffer, nullptr);
        int transparent = 0;
        for (int y = 0; y < 480; y++) {
            for (int x = 0; x < 640; x++) {
                colours.insert(scan_at(room, x, y));
                transparent += reinterpret_cast<const uint16_t*>(colour.buffer)[y * 640 + x] == 0;
            }
        }
        for (uint16_t colour : colours) {
            EXPECT_TRUE(colour == 0 || colour == WALL || colour == LADDER) << "room " << room << ": " << colour;
        }
        EXPECT_EQ(transparent, 0) << "room " << room << ": the scan would show through";
    }
}

TEST_F(LayoutTest, OuterWallsCloseTheGridAndFloorsCloseTheBottom) {
    for (int y = 0; y < 480; y++) {
        for (int room : {0, 3, 6}) ASSERT_EQ(scan_at(room, 0, y), WALL) << "room " << room << " row " << y;
        for (int room : {2, 5, 8}) ASSERT_EQ(scan_at(room, 639, y), WALL) << "room " << room << " row " << y;
    }
    // The feet probe spans 5 columns: the drains are narrower, so no one falls through them.
    for (int room : {6, 7, 8}) {
        for (int x = 0; x + 4 < 640; x++) {
            bool floor = false;
            for (int c = x; c < x + 5; c++) floor = floor || scan_at(room, c, 470) == WALL;
            EXPECT_TRUE(floor) << "room " << room << " columns " << x << ".." << x + 4;
        }
    }
}

struct LadderLink {
    int lower, upper, x0, x1;
};

TEST_F(LayoutTest, LaddersThroughTheTopOfARoomGoOnInTheRoomAbove) {
    const LadderLink links[] = {{7, 4, 450, 480}, {4, 1, 285, 315}};
    for (const LadderLink& link : links) {
        for (int x = link.x0; x <= link.x1; x++) {
            EXPECT_EQ(scan_at(link.lower, x, 0), LADDER) << "room " << link.lower << " column " << x;
            EXPECT_EQ(scan_at(link.upper, x, 479), LADDER) << "room " << link.upper << " column " << x;
        }
    }
    for (int x = 555; x <= 585; x++) EXPECT_EQ(scan_at(2, x, 0), LADDER) << "the exit, column " << x;
}

TEST_F(LayoutTest, EveryToiletStandsOnAFloor) {
    const int rooms[TOILET_COUNT] = {0, 5, 6};
    for (int i = 0; i < TOILET_COUNT; i++) {
        const Sprite& toilet = level2.toilets[i];
        const int base = static_cast<int>(toilet.y) + toilet.height;
        for (int x = static_cast<int>(toilet.x) + 10; x < toilet.x + 50; x++) {
            EXPECT_EQ(scan_at(rooms[i], x, base), WALL) << "toilet " << i << " column " << x;
        }
    }
}

// Each plumber walks its floor between walls and floor ends without ever leaving the room: with
// the player never level with it, and with the player coming level and going again every so
// often, so that throws and their counts begin and end while it walks (as a player jumping near it
// does).
struct Visits {
    const char* name;
    int level_frames, away_frames;  // 0 level frames: never level
};

void PrintTo(const Visits& v, std::ostream* os) { *os << v.name; }

class PatrolTest : public LayoutTest, public ::testing::WithParamInterface<Visits> {};

TEST_P(PatrolTest, PlumbersPatrolInsideTheirRooms) {
    const Visits visits = GetParam();
    for (int room : {0, 2, 3, 5, 6, 7, 8}) {
        plumber.place_for_room(room);
        plumber.fire_timer = 0;
        const float y = plumber.sprite.y;
        float lowest = plumber.sprite.x, highest = plumber.sprite.x;
        int turns = 0, last_direction = plumber.direction;
        for (int i = 0; i < 1500; i++) {
            const bool level = i % (visits.level_frames + visits.away_frames) < visits.level_frames;
            level2_player.sprite.x = 20;
            level2_player.sprite.y = level ? y + plumber.sprite.height / 2 - 30 : 2000;
            back_buffer_lock();
            image_draw(&level2.scan_images[room], back_buffer_memory, back_buffer_pitch, 1);
            plumber.check_walls();
            back_buffer_unlock();
            plumber.think();
            plumber.draw();
            turns += plumber.direction != last_direction;
            last_direction = plumber.direction;
            lowest = std::min(lowest, plumber.sprite.x);
            highest = std::max(highest, plumber.sprite.x);
        }
        if (visits.level_frames == 0) {
            EXPECT_GE(turns, 2) << "room " << room;
        }
        EXPECT_GE(lowest, 0) << "room " << room;
        EXPECT_LE(highest + plumber.sprite.width, 640) << "room " << room;
        EXPECT_EQ(plumber.sprite.y, y) << "room " << room;
    }
}

INSTANTIATE_TEST_SUITE_P(Player, PatrolTest,
                         ::testing::Values(Visits{"NeverLevel", 0, 1}, Visits{"LevelNowAndThen", 20, 15},
                                           Visits{"LevelBriefly", 3, 40}),
                         [](const ::testing::TestParamInfo<Visits>& info) { return info.param.name; });

}  // namespace
