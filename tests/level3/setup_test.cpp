// Level 3 as loading leaves it and as the reset after a win puts it back; the mask surface and
// its probe.
#include "level3_fixture.h"
#include "sprites/collision.h"

namespace {

// Compares Level 3's global state with one shared set of start values, first on a newly built game
// and then after level3_reset() has had to undo a played level. The remaining tests drive room
// changes and collision queries through the same globals, and compare the mask surface row by row
// with the mask a room holds in memory. Because the state is global, each test puts the player,
// robots or walls in place before it calls the function under test.
class SetupTest : public Level3Test {};

void expect_start_state() {
    EXPECT_EQ(l3_current_room, 3);
    EXPECT_EQ(l3_health, 100);
    EXPECT_EQ(l3_hurt_flash, -1);
    EXPECT_EQ(l3_quest_stage, 0);
    EXPECT_EQ(l3_food_delivered, 0);
    EXPECT_EQ(l3_throw_cooldown, 0);
    EXPECT_EQ(l3_next_cookie, 0);
    EXPECT_EQ(l3_dialogue_timer, 0);
    EXPECT_EQ(l3_dialogue_x, 15);
    EXPECT_EQ(l3_player.x, 320);
    EXPECT_EQ(l3_player.y, 200);
    EXPECT_EQ(l3_player.animation, 0);
    EXPECT_EQ(l3_player.anim_ticks_per_frame, 3);
    for (int b = 0; b < L3_BOXES; b++) {
        EXPECT_EQ(l3_boxes[b].x, BOX_STARTS[b].x);
        EXPECT_EQ(l3_boxes[b].y, BOX_STARTS[b].y);
        // The mask boxes are sprites of their own, so a reset that moves back one set and forgets
        // the other fails here.
        EXPECT_EQ(l3_mask_boxes[b].x, BOX_STARTS[b].x);
        EXPECT_EQ(l3_mask_boxes[b].y, BOX_STARTS[b].y);
    }
    for (int room = 0; room < L3_ROOMS; room++) {
        SCOPED_TRACE("robot " + std::to_string(room));
        EXPECT_EQ(l3_robots[room].x, ROBOT_STARTS[room].x);
        EXPECT_EQ(l3_robots[room].y, ROBOT_STARTS[room].y);
        EXPECT_EQ(l3_robot_health[room], ROBOT_STARTS[room].health);
        // Only a robot with health is in play.
        EXPECT_EQ(l3_robots[room].finished, ROBOT_STARTS[room].health > 0 ? 1 : 0);
        EXPECT_EQ(l3_robot_mode[room], ROBOT_CHASE);
        EXPECT_EQ(l3_robot_rest[room], 0);
    }
}

// What the level's rooms ask of the start table: rooms 2 and 3 (the start) have no robot, the
// giant has twice the health, every other room has one robot on the screen.
TEST(RobotStarts, LeaveTheStartRoomsFreeAndGiveTheGiantTwiceTheHealth) {
    for (int room = 0; room < L3_ROOMS; room++) {
        SCOPED_TRACE("room " + std::to_string(room));
        const RobotStart& start = ROBOT_STARTS[room];
        if (room == 2 || room == L3_START_ROOM) {
            // A room without a robot carries two marks in the table: zero health and an x left of
            // the screen.
            EXPECT_EQ(start.health, 0);
            EXPECT_LT(start.x, 0);
        } else {
            EXPECT_EQ(start.health, room == L3_GIANT ? 10 : 5);
            EXPECT_GE(start.x, 0);
            EXPECT_LT(start.x, 640);
            EXPECT_GE(start.y, 0);
            EXPECT_LT(start.y, 480);
        }
    }
}

// The mask of the current room, pixel for pixel, is in the mask surface.
bool mask_surface_holds(int room) {
    int pitch = 0;
    const uint8_t* memory = surface_lock(l3_mask_surface, &pitch);
    const uint16_t* mask = reinterpret_cast<const uint16_t*>(l3_room_masks[room].buffer);
    // A null pointer on either side makes same false from the start, and the loop condition then
    // keeps memcmp from running.
    bool same = memory != nullptr && mask != nullptr;
    // Rows are compared one at a time because the surface's pitch may exceed the 1280 bytes of a
    // row. The pitch counts bytes but the mask pointer counts 16-bit pixels, so row 2 starts at
    // memory + 2 * pitch and at mask + 1280.
    for (int y = 0; y < 480 && same; y++) same = std::memcmp(memory + y * pitch, mask + y * 640, 640 * 2) == 0;
    surface_unlock(l3_mask_surface);
    return same;
}

TEST_F(SetupTest, LoadingLeavesTheStartOfTheLevel) {
    // A fresh game, before the fixture's reset has touched anything.
    game_.reset();
    game_ = std::make_unique<HeadlessGame>();
    expect_start_state();
    EXPECT_TRUE(mask_surface_holds(3));
    EXPECT_EQ(active_cookies(), 0);
    EXPECT_EQ(l3_wizard.animation, 3);
    EXPECT_EQ(l3_wizard.x, 540);
    EXPECT_EQ(l3_janitor.x, 222);
    EXPECT_EQ(l3_girl.x, 440);
    EXPECT_EQ(l3_girl2.y, 46);
    EXPECT_EQ(l3_player.frame_count, 24);
    EXPECT_EQ(l3_robots[10].width, 46);
    EXPECT_EQ(l3_robots[9].width, 23);
}

TEST_F(SetupTest, ResetAfterAWinPutsEverythingBack) {
    robots_destroyed();
    player_at(8, 100, 300);
    // From here on each value set differs from its start value, so a field the reset leaves out
    // shows up as a mismatch.
    l3_health = 30;
    l3_quest_stage = 2;
    l3_food_delivered = 1;
    l3_hurt_flash = 7;
    l3_throw_cooldown = 4;
    l3_next_cookie = 6;
    l3_dialogue_timer = 20;
    l3_dialogue_x = 230;
    l3_robot_mode[7] = ROBOT_REST;
    l3_robot_rest[7] = 12;
    sprite_set_animation(&l3_player, 6);
    sprite_set_position(&l3_boxes[0], 301, 152);
    sprite_set_position(&l3_mask_boxes[1], 175, 298);
    level3_reset();
    expect_start_state();
    // The player was in room 8, so the surface has to be filled again with the mask of room 3.
    EXPECT_TRUE(mask_surface_holds(3));
}

TEST_F(SetupTest, ARoomChangeWipesTheStampedBoxesAndPutsTheCookiesAway) {
    player_at(4, 100, 300);
    robots_destroyed();
    frames(1);  // the boxes of stage 0 stand in room 4 and are stamped into its mask
    // Proves that a box was stamped at (266, 35). Without this the check after the room change
    // would also pass if nothing had been there to wipe.
    EXPECT_EQ(mask_pixel(256 + 10, 25 + 10), 0);
    // On a cookie, as on a robot, finished = 1 means in play.
    for (Sprite& cookie : l3_cookies) cookie.finished = 1;
    l3_enter_room();
    EXPECT_TRUE(mask_surface_holds(4));
    EXPECT_EQ(active_cookies(), 0);
}

struct ProbeCase {
    const char* what;
    int x1, y1, x2, y2;
    bool blocked;
};

TEST_F(SetupTest, TheProbeAnswersByTheClippedRectangle) {
    open_room(5);
    wall(5, 630, 470, 639, 479);
    wall(5, 300, 200, 300, 200);
    player_at(5, 100, 100);
    // Corners are pulled into the 640 x 480 screen before pixels are read: (635, 475)-(900, 900)
    // becomes (635, 475)-(639, 479), inside the corner wall. The swapped corners enclose the wall
    // pixel at (300, 200), yet the expected answer is false, as x from 310 to 290 spans no pixels.
    const ProbeCase cases[] = {
        {"wholly above and left: pixel (0, 0) only", -100, -100, -77, -75, true},
        {"reaching left of the screen onto open floor", -50, 100, 10, 120, false},
        {"one wall pixel inside", 290, 190, 310, 210, true},
        {"just beside that pixel", 301, 190, 320, 210, false},
        {"past the bottom right corner, cut to the edge", 635, 475, 900, 900, true},
        {"wholly right of the screen reads the last column", 700, 100, 720, 120, false},
        {"corners given the wrong way round", 310, 210, 290, 190, false},
    };
    for (const ProbeCase& c : cases) EXPECT_EQ(l3_mask_blocked(c.x1, c.y1, c.x2, c.y2), c.blocked) << c.what;
}

TEST_F(SetupTest, WithoutAMaskSurfaceNothingBlocksAndRoomsStillChange) {
    player_at(4, 100, 300);
    Surface kept = l3_mask_surface;
    l3_mask_surface = nullptr;
    EXPECT_FALSE(l3_mask_blocked(-100, -100, 700, 700));
    // A cookie in play beforehand shows that entering a room still puts cookies away when there is
    // no surface to fill.
    l3_cookies[3].finished = 1;
    l3_current_room = 5;
    l3_enter_room();
    EXPECT_EQ(active_cookies(), 0);
    // The checks above are EXPECTs, which do not end the test, so the surface is put back even
    // when one fails.
    l3_mask_surface = kept;
}

}  // namespace
