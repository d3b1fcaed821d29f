// The generated rooms against the rules of play: their masks in exact colours, the building
// walked through by the player's own probes stage by stage, everyone and everything reachable.
#include <deque>
#include <unordered_set>
#include <vector>

#include "level3_fixture.h"
#include "sprites/collision.h"

namespace {

// Marks an edge with no room behind it in the table below, which has a row for each room. Every
// way leads back: room 3 has 4 above it, and room 4 has 3 below it.
constexpr int NO_EXIT = -1;
// left, right, up, down
constexpr int EXITS[L3_ROOMS][4] = {{-1, 2, -1, 1}, {3, -1, 0, -1},  {0, -1, -1, -1}, {-1, 1, 4, -1},
                                    {5, -1, 7, 3},  {-1, 4, -1, 6},  {-1, -1, 5, -1}, {10, 8, -1, 4},
                                    {7, 9, -1, -1}, {8, -1, -1, -1}, {-1, 7, -1, -1}};
// Indexed by quest stage, like BOX_SPOTS: at stage 1 both boxes are in room 7.
constexpr int BOX_ROOM[3] = {4, 7, 8};
constexpr int BOX_SPOTS[3][2][2] = {{{256, 25}, {320, 25}}, {{100, 128}, {63, 192}}, {{301, 152}, {175, 298}}};

struct Spot {
    int room, x, y;
};

// Every position the player can walk to from the start, at one stage of the quest.
class Building {
public:
    explicit Building(int stage) {
        for (int room = 0; room < L3_ROOMS; room++) {
            // The masks are copied so that the boxes stamped below stay inside this object and
            // leave the game's own masks as they were.
            const uint16_t* pixels = reinterpret_cast<const uint16_t*>(l3_room_masks[room].buffer);
            masks_[room].assign(pixels, pixels + 640 * 480);
        }
        for (const auto& box : BOX_SPOTS[stage])
            for (int y = box[1]; y < box[1] + 64; y++)
                for (int x = box[0]; x < box[0] + 64; x++) masks_[BOX_ROOM[stage]][y * 640 + x] = 0;
        walk_from({3, 320, 200});
    }
    const std::vector<Spot>& reached() const { return reached_; }
    bool reached_room(int room) const {
        for (const Spot& s : reached_)
            if (s.room == room) return true;
        return false;
    }
    bool left_by_a_wall() const { return left_by_a_wall_; }

private:
    bool blocked(int room, int x1, int y1, int x2, int y2) const {
        // Wall is exactly colour 0, as both ends of the colour range are 0. The last argument is
        // the length of a row in bytes, two for each pixel.
        return region_has_color16(x1, y1, x2, y2, 0, 0, masks_[room].data(), 640 * 2) == 1;
    }
    static int64_t key(const Spot& s) {
        // Packs room, x and y into separate bits, so different spots get different keys. The 1000
        // keeps a slightly negative coordinate from spilling into its neighbour. The start (3,
        // 320, 200) becomes 3, 1320 and 1200.
        return (static_cast<int64_t>(s.room) << 40) | (static_cast<int64_t>(s.x + 1000) << 20) | (s.y + 1000);
    }

    void walk_from(Spot start) {
        // A spot is marked when it is queued, not when it is taken out, so it enters the queue and
        // reached_ once. A blocked step returns the spot it came from, which is already marked,
        // and so ends there.
        std::unordered_set<int64_t> seen{key(start)};
        std::deque<Spot> queue{start};
        while (!queue.empty()) {
            const Spot s = queue.front();
            queue.pop_front();
            reached_.push_back(s);
            for (int side = 0; side < 4; side++) {
                Spot next = step(s, side);
                if (seen.insert(key(next)).second) queue.push_back(next);
            }
        }
    }
    // One step as the player takes it, sides in the order left, right, up, down.
    Spot step(Spot s, int side) {
        // The probes must match the player's own or the walk proves nothing. Sideways they cover
        // only rows y + 35 to y + 64, so his upper body may overlap a wall.
        const int x = s.x, y = s.y;
        Spot n = s;
        bool out = false;
        switch (side) {
            case 0:
                if (!blocked(s.room, x - 4, y + 35, x, y + 64)) n.x = x - 4;
                // The assignment inside the condition is intended: it records that he left and
                // moves him to the far side. From x 0 a step gives -4, so he arrives at 615.
                // Because 615 and 5 are not multiples of 4 from the start, later spots fall on
                // other grids, which is why whole positions are searched.
                if ((out = n.x < 0)) n.x = 615;
                break;
            case 1:
                if (!blocked(s.room, x + 25, y + 35, x + 29, y + 64)) n.x = x + 4;
                if ((out = n.x > 616)) n.x = 5;
                break;
            case 2:
                if (!blocked(s.room, x, y + 21, x + 25, y + 25)) n.y = y - 4;
                if ((out = n.y < 0)) n.y = 416;
                break;
            case 3:
                if (!blocked(s.room, x, y + 64, x + 25, y + 68)) n.y = y + 4;
                if ((out = n.y > 417)) n.y = 5;
                break;
        }
        if (out) {
            // Without an exit he wraps round inside the same room and the flag stays set, so one
            // gap in an outer wall is enough to fail the stage test.
            if (EXITS[s.room][side] == NO_EXIT)
                left_by_a_wall_ = true;
            else
                n.room = EXITS[s.room][side];
        }
        return n;
    }

    std::vector<uint16_t> masks_[L3_ROOMS];
    std::vector<Spot> reached_;
    bool left_by_a_wall_ = false;
};

class RoomsTest : public Level3Test {};

TEST_F(RoomsTest, MasksHoldOnlyWallAndFloorAndWallAtTheTopLeftPixel) {
    for (int room = 0; room < L3_ROOMS; room++) {
        const uint16_t* pixels = reinterpret_cast<const uint16_t*>(l3_room_masks[room].buffer);
        ASSERT_NE(pixels, nullptr) << "room " << room;
        EXPECT_EQ(pixels[0], 0) << "destroyed robots are parked where they read pixel (0, 0), room " << room;
        int other = 0;
        // Probes look for exactly 0, so a pixel that is almost black would look like wall yet let
        // the player through.
        for (int i = 0; i < 640 * 480; i++) other += pixels[i] != 0 && pixels[i] != 0xFFFF;
        EXPECT_EQ(other, 0) << "pixels neither wall nor floor in room " << room;
    }
}

struct StageCase {
    int stage;
    std::vector<int> open_rooms;
};

TEST_F(RoomsTest, TheBoxesOpenTheBuildingStageByStage) {
    const StageCase cases[] = {
        {0, {0, 1, 2, 3, 4, 5, 6}},
        {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const StageCase& c : cases) {
        const Building building(c.stage);
        std::vector<int> open;
        // Rooms are gathered in rising order, so the lists in the cases must be sorted too.
        for (int room = 0; room < L3_ROOMS; room++)
            if (building.reached_room(room)) open.push_back(room);
        EXPECT_EQ(open, c.open_rooms) << "stage " << c.stage;
        EXPECT_FALSE(building.left_by_a_wall()) << "an edge without an exit is open at stage " << c.stage;
    }
}

struct ReachCase {
    const char* who;
    int stage, room;
    const Sprite* person;
};

TEST_F(RoomsTest, EveryoneCanBeTalkedToWhenTheyMatter) {
    // Each person is tried at the first stage where the quest needs them: the janitor at 1, once
    // the wizard has sent him, and the second girl at 2, once room 10 is open.
    const ReachCase cases[] = {{"girl", 0, 6, &l3_girl},
                               {"wizard", 0, 2, &l3_wizard},
                               {"janitor", 1, 9, &l3_janitor},
                               {"second girl", 2, 10, &l3_girl2}};
    for (const ReachCase& c : cases) {
        const Building building(c.stage);
        bool near = false;
        // The same strict limit of 100 pixels on each axis that a conversation uses.
        for (const Spot& s : building.reached())
            near = near || (s.room == c.room && std::abs(s.x - c.person->x) < 100 && std::abs(s.y - c.person->y) < 100);
        EXPECT_TRUE(near) << c.who;
    }
}

TEST_F(RoomsTest, TheStartTheRespawnAndTheWizardsCornerAreWalkable) {
    const Building building(0);
    bool start = false, respawn = false, corner = false;
    for (const Spot& s : building.reached()) {
        start = start || (s.room == 3 && s.x == 320 && s.y == 200);
        // The respawn is 40 pixels below the start, which is ten whole steps, so it can be met
        // exactly.
        respawn = respawn || (s.room == 3 && s.x == 320 && s.y == 240);
        corner = corner || (s.room == 2 && s.x > 400 && s.y < 180);
    }
    EXPECT_TRUE(respawn);
    EXPECT_TRUE(start);
    EXPECT_TRUE(corner) << "the floor where the wizard turns to look";
}

TEST_F(RoomsTest, EveryRobotStartsOnFloor) {
    // Rooms 2 and 3 are left out because their robots start destroyed, off the screen.
    for (int r : {0, 1, 4, 5, 6, 7, 8, 9, 10}) {
        const Sprite& robot = l3_robots[r];
        // The mask check reads the current room, so the player has to be moved there first.
        player_at(r, 0, 0);
        const int x = static_cast<int>(robot.x), y = static_cast<int>(robot.y), size = robot.width;
        // Only the lower half of the robot has to be on floor; its upper half may overlap a wall.
        EXPECT_FALSE(l3_mask_blocked(x, y + size / 2, x + size - 1, y + size - 1)) << "robot " << r;
    }
}

}  // namespace
