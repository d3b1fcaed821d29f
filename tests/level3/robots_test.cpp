// Cookies in flight and their hits; the robot's chase, charge and rest; the harm of its touch and
// the player's death.
#include "audio/sound.h"
#include "level3_fixture.h"

namespace {

// Most tests here call the cookie or robot update directly, which leaves out the rest of the
// frame. Those that use frames() also get the drawing, and that is where l3_hurt_flash counts
// down.
class RobotTest : public OpenRoomTest {
protected:
    // Cookie k in flight from (x, y) in direction d, as a throw leaves it.
    static void cookie_throw(int k, float x, float y, int d) {
        l3_cookies[k].finished = 1;
        l3_cookies[k].x = x;
        l3_cookies[k].y = y;
        l3_cookie_dir[k] = d;
        // The life counts updates, the last of which only puts the cookie away: 25 gives 24 steps
        // of 4 pixels, from x 100 to 196.
        l3_cookie_life[k] = 25;
    }
};

TEST_F(RobotTest, ACookieMakes24StepsOf4PixelsAndIsPutAwayInThe25thFrame) {
    cookie_throw(0, 100, 100, DIR_RIGHT);
    for (int frame = 1; frame <= 24; frame++) {
        l3_cookies_update();
        ASSERT_TRUE(l3_active(l3_cookies[0])) << "frame " << frame;
    }
    EXPECT_EQ(l3_cookies[0].x, 196);
    EXPECT_EQ(l3_cookies[0].y, 100);
    l3_cookies_update();
    EXPECT_FALSE(l3_active(l3_cookies[0]));
    EXPECT_EQ(l3_cookies[0].x, 196) << "the last frame moves it no more";
}

TEST_F(RobotTest, CookiesPassThroughWalls) {
    wall(5, 104, 0, 200, 479);
    l3_enter_room();
    cookie_throw(0, 100, 100, DIR_RIGHT);
    // Ten steps of 4 pixels end at x 140, well inside the wall that covers columns 104 to 200.
    for (int frame = 0; frame < 10; frame++) l3_cookies_update();
    EXPECT_EQ(l3_cookies[0].x, 140);
}

struct HitCase {
    int room;
    int health;
    int cookies_to_destroy;
};

TEST_F(RobotTest, EveryRobotNeedsFiveHitsAndTheGiantTen) {
    const HitCase cases[] = {{5, 5, 5}, {0, 5, 5}, {10, 10, 10}};
    for (const HitCase& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room));
        open_room(c.room);
        player_at(c.room, 100, 100);
        robot_place(c.room, 400, 300, c.health);
        for (int hit = 1; hit <= c.cookies_to_destroy; hit++) {
            // The cookie starts 4 pixels left of the robot, so its one step brings it to the
            // robot's x of 400. The slots are used in turn, so hits are tried from different
            // cookies. The robot itself is never updated here and stays where it was placed.
            cookie_throw(hit % L3_COOKIES, 396, 302, DIR_RIGHT);
            l3_cookies_update();
            EXPECT_FALSE(l3_active(l3_cookies[hit % L3_COOKIES])) << "a hit puts the cookie away";
            EXPECT_EQ(l3_robot_health[c.room], c.health - hit);
            EXPECT_EQ(l3_active(l3_robots[c.room]), hit < c.cookies_to_destroy) << "hit " << hit;
        }
        // A destroyed robot is parked off the screen, at the same spot where those of rooms 2 and
        // 3 begin.
        EXPECT_EQ(l3_robots[c.room].x, -100);
        EXPECT_EQ(l3_robots[c.room].y, -100);
    }
}

TEST_F(RobotTest, ACookieHitsOnlyTheRobotOfTheCurrentRoom) {
    // Robot 4 stands right in the cookie's way, but the current room is 5, so the cookie must fly
    // on and the robot keep its health.
    robot_place(4, 400, 300);
    cookie_throw(0, 396, 302, DIR_RIGHT);
    l3_cookies_update();
    EXPECT_EQ(l3_robot_health[4], 5);
    EXPECT_TRUE(l3_active(l3_cookies[0]));
}

TEST_F(RobotTest, ADestroyedRobotIsNeitherDrawnNorStepped) {
    // Rooms 2 and 3 start with theirs destroyed; a mask floor at pixel (0, 0) does not wake them.
    open_room(3);
    uint16_t* pixels = reinterpret_cast<uint16_t*>(l3_room_masks[3].buffer);
    // Probes of a robot parked off the screen read pixel (0, 0). With floor there no wall holds it
    // back, so it stays put only if the update skips destroyed robots.
    pixels[0] = 0xFFFF;
    player_at(3, 40, 10);
    level3_reset();
    l3_enter_room();
    // The player is put near the parked robot, so a robot that was stepped would move or change
    // its mode within the 30 frames.
    sprite_set_position(&l3_player, 0, 0);
    frames(30);
    EXPECT_EQ(l3_robots[3].x, -100);
    EXPECT_EQ(l3_robots[3].y, -100);
    EXPECT_EQ(l3_robot_mode[3], ROBOT_CHASE);
    EXPECT_EQ(l3_health, 100);
}

struct ChaseCase {
    const char* what;
    int rx, ry;  // the robot, the player standing at (300, 200): his line is at y 221
    float next_x, next_y;
    int mode;
};

TEST_F(RobotTest, AChasingRobotLinesUpTwoPixelsAFrameAndChargesOnceWithin15) {
    // The robot first closes the shorter of its two distances, then charges along the other. At
    // (340, 400) it is 40 off sideways and 179 off the player's line at y 221, so it steps to x
    // 338. At (500, 260) it is 200 and 39 off, so it goes up to 258. At exactly 15 off it already
    // charges, and the frame that decides this takes no step.
    const ChaseCase cases[] = {
        {"below and right: sideways first", 340, 400, 338, 400, ROBOT_CHASE},
        {"below and left", 260, 400, 262, 400, ROBOT_CHASE},
        {"below, lined up within 15", 315, 400, 315, 400, ROBOT_CHARGE_UP},
        {"above, lined up", 285, 100, 285, 100, ROBOT_CHARGE_DOWN},
        {"right and below: up first", 500, 260, 500, 258, ROBOT_CHASE},
        {"right and above: down first", 500, 190, 500, 192, ROBOT_CHASE},
        {"right, lined up within 15", 500, 236, 500, 236, ROBOT_CHARGE_LEFT},
        {"left, lined up", 100, 206, 100, 206, ROBOT_CHARGE_RIGHT},
    };
    for (const ChaseCase& c : cases) {
        // Placing the robot also returns it to the chase, which each row needs because the one
        // before may have left it charging. Tests that want another mode must therefore set it
        // after this call.
        robot_place(5, c.rx, c.ry);
        l3_robot_update();
        EXPECT_EQ(l3_robots[5].x, c.next_x) << c.what;
        EXPECT_EQ(l3_robots[5].y, c.next_y) << c.what;
        EXPECT_EQ(l3_robot_mode[5], c.mode) << c.what;
    }
}

TEST_F(RobotTest, ABlockedChaseStepLeavesTheRobotChasing) {
    robot_place(5, 340, 400);
    // For the robot at (340, 400) the probe covers columns 338 to 340 and rows 414 to 423, so this
    // two-pixel wall touches only its top left corner. Unlike a charge, a blocked chase step does
    // not lead to a rest.
    wall(5, 338, 414, 339, 414);  // the left probe: rows y + 14 .. y + 23, columns x - 2 .. x
    l3_enter_room();
    l3_robot_update();
    EXPECT_EQ(l3_robots[5].x, 340);
    EXPECT_EQ(l3_robot_mode[5], ROBOT_CHASE);
}

// One charge from start to rest. A wall given as a single point stands for no wall, because the
// test draws one only when it is longer than a pixel in some direction.
struct ChargeCase {
    const char* what;
    int mode;
    int rx, ry;
    int wall_x0, wall_y0, wall_x1, wall_y1;  // a wall across its way
    int frames_moving;                       // 6-pixel steps before it stops
    float stop_x, stop_y;
};

TEST_F(RobotTest, AChargeMovesSixPixelsAFrameUntilAWallOrTheEdgeThenRests) {
    // Each stop is the start plus or minus 6 for each step: up from 300, 27 steps end at 138. At y
    // 144 the probe reads rows 151 to 159 and misses the wall at row 150, at 138 it reads 145 to
    // 153 and stops. At an edge the last step may overshoot: 32 less 36 is -4, and 40 less 42 is
    // -2.
    const ChargeCase cases[] = {
        // Up: the probe spans rows y + 7 .. y + 15, so a wall at row 150 first shows in it from y 138.
        {"up into a wall", ROBOT_CHARGE_UP, 300, 300, 0, 150, 639, 150, 27, 300, 138},
        {"up to the top edge", ROBOT_CHARGE_UP, 300, 32, 0, 479, 0, 479, 6, 300, -4},
        {"down to the bottom edge", ROBOT_CHARGE_DOWN, 300, 400, 0, 0, 0, 0, 10, 300, 460},
        {"right into a wall", ROBOT_CHARGE_RIGHT, 100, 300, 200, 0, 200, 479, 12, 172, 300},
        {"left to the edge", ROBOT_CHARGE_LEFT, 40, 300, 639, 0, 639, 0, 7, -2, 300},
    };
    for (const ChargeCase& c : cases) {
        SCOPED_TRACE(c.what);
        open_room(5);
        if (c.wall_x1 > c.wall_x0 || c.wall_y1 > c.wall_y0) wall(5, c.wall_x0, c.wall_y0, c.wall_x1, c.wall_y1);
        // The player stands off all five paths, so no touch mixes into the charge.
        player_at(5, 600, 20);
        robot_place(5, c.rx, c.ry);
        l3_robot_mode[5] = c.mode;
        int moving = 0;
        while (l3_robot_mode[5] == c.mode && moving < 100) {
            const float x = l3_robots[5].x, y = l3_robots[5].y;
            l3_robot_update();
            // Only updates that change the position are counted, so the one that merely turns the
            // charge into a rest does not add to the steps.
            if (l3_robots[5].x != x || l3_robots[5].y != y) {
                EXPECT_EQ(std::abs(l3_robots[5].x - x) + std::abs(l3_robots[5].y - y), 6);
                moving++;
            }
        }
        EXPECT_EQ(moving, c.frames_moving);
        EXPECT_EQ(l3_robots[5].x, c.stop_x);
        EXPECT_EQ(l3_robots[5].y, c.stop_y);
        EXPECT_EQ(l3_robot_mode[5], ROBOT_REST);
        EXPECT_EQ(l3_robot_rest[5], 25);
    }
}

TEST_F(RobotTest, ARestLasts25FramesWithoutSpinningThenTheChaseResumes) {
    robot_place(5, 100, 400);
    l3_robot_mode[5] = ROBOT_REST;
    l3_robot_rest[5] = 25;
    const int frame = l3_robots[5].frame;
    // A rest of 25 holds for 24 updates. The 25th brings the counter to 0 and switches to the
    // chase, but leaves the first step to the next update.
    for (int i = 1; i <= 24; i++) {
        l3_robot_update();
        ASSERT_EQ(l3_robot_mode[5], ROBOT_REST) << i;
        ASSERT_EQ(l3_robots[5].frame, frame) << "resting robots do not spin";
    }
    l3_robot_update();
    EXPECT_EQ(l3_robot_mode[5], ROBOT_CHASE);
    EXPECT_EQ(l3_robot_rest[5], 0);
    EXPECT_EQ(l3_robots[5].x, 100) << "the frame the rest ends takes no step";
    // Four chasing updates must show both frames of the animation. A set is used because the order
    // and the pace do not matter.
    std::set<int> shown;
    for (int i = 0; i < 4; i++) {
        l3_robot_update();
        shown.insert(l3_robots[5].frame);
    }
    EXPECT_EQ(shown, (std::set<int>{0, 1})) << "chasing robots spin";
}

TEST_F(RobotTest, ATouchCosts10OnceAndHurtsAgainFromThe16thFrameAfterTheLastContact) {
    robot_place(5, 300, 230);
    l3_robot_mode[5] = ROBOT_REST;  // it stays put
    // Far longer than the 52 frames this test runs, so the robot moves only when the test moves
    // it.
    l3_robot_rest[5] = 1000;
    frames(1);
    EXPECT_EQ(l3_health, 90);
    EXPECT_EQ(sound_status(l3_hurt_sound) & 1, 1) << "the hurt sound plays";
    // Each contact renews the cover, otherwise these 20 frames would outlast it and cost another
    // 10.
    frames(20);
    EXPECT_EQ(l3_health, 90) << "a lasting contact costs nothing more";
    sprite_set_position(&l3_robots[5], 500, 230);
    // A contact sets l3_hurt_flash to 15 and that frame's drawing takes it to 14. After 14 frames
    // apart it is 0, which still protects, so the next touch is free and starts the cover afresh.
    // After 15 frames apart it is -1, and the touch costs 10.
    frames(14);
    sprite_set_position(&l3_robots[5], 300, 230);
    frames(1);
    EXPECT_EQ(l3_health, 90) << "in the 15th frame after the last contact the player is still covered";
    sprite_set_position(&l3_robots[5], 500, 230);
    frames(15);
    sprite_set_position(&l3_robots[5], 300, 230);
    frames(1);
    EXPECT_EQ(l3_health, 80) << "in the 16th frame after the last contact he is hurt again";
}

TEST_F(RobotTest, AfterATouchThePlayerBlinksOutOnEveryThirdFrame) {
    robot_place(5, 500, 230);
    l3_hurt_flash = 15;  // as the touch leaves it, before the frame's drawing
    std::vector<int> hidden;
    // The value expected after each drawing, since l3_draw counts down itself. He is missing when
    // it is a multiple of 3, from 12 to 0, and at -1 he is back for good.
    for (int counter = 14; counter >= -1; counter--) {
        // Cleared each time, so any pixel that is not black in the player's 25 by 64 box was put
        // there by this drawing.
        surface_fill(back_buffer, 0, nullptr);
        l3_draw();
        ASSERT_EQ(l3_hurt_flash, counter);
        int pitch = 0;
        const uint8_t* memory = surface_lock(back_buffer, &pitch);
        bool drawn = false;
        for (int y = 200; y < 264 && !drawn; y++)
            for (int x = 300; x < 325 && !drawn; x++)
                drawn = reinterpret_cast<const uint16_t*>(memory + y * pitch)[x] != 0;
        surface_unlock(back_buffer);
        if (!drawn) hidden.push_back(counter);
    }
    EXPECT_EQ(hidden, (std::vector<int>{12, 9, 6, 3, 0}));
}

TEST_F(RobotTest, TheTenthCostlyTouchSendsThePlayerBackToRoom3) {
    robot_place(5, 300, 230);
    l3_robot_mode[5] = ROBOT_REST;
    l3_robot_rest[5] = 1000;
    l3_quest_stage = 1;
    for (int touch = 1; touch <= 9; touch++) {
        // Ends the cover by hand so that the next update hurts at once. Nine touches take 100 down
        // to 10, and the tenth uses up the rest.
        l3_hurt_flash = -1;
        l3_robot_update();
        ASSERT_EQ(l3_current_room, 5);
    }
    EXPECT_EQ(l3_health, 10);
    l3_hurt_flash = -1;
    l3_robot_update();
    EXPECT_EQ(l3_health, 100);
    EXPECT_EQ(l3_current_room, 3);
    EXPECT_EQ(l3_player.x, 320);
    EXPECT_EQ(l3_player.y, 240);
    EXPECT_STREQ(l3_dialogue_text, "You Have Died.");
    EXPECT_EQ(l3_dialogue_x, 525);
    // Still the full 150, because the update is called alone and no frame has counted the line
    // down.
    EXPECT_EQ(l3_dialogue_timer, 150);
    // The respawned player is covered like after any other touch.
    EXPECT_EQ(l3_hurt_flash, 15);
    EXPECT_EQ(l3_quest_stage, 1) << "the quest is kept";
    EXPECT_EQ(l3_robot_health[5], 5) << "and so are the robots";
}

TEST_F(RobotTest, TheHealthDisplayShowsTheFormatFilledIn) {
    l3_health = 70;
    l3_draw();
    // The trailing spaces are part of the text and are compared as well.
    EXPECT_STREQ(l3_hud_text, "HEALTH: 70     ");
    int pitch = 0;
    const uint8_t* memory = surface_lock(back_buffer, &pitch);
    bool drawn = false;
    // One white pixel in this box is enough, so the check does not depend on the shapes of the
    // letters. The pitch is in bytes, so the row is added before the cast to 16-bit pixels.
    for (int y = 460; y < 476 && !drawn; y++)
        for (int x = 530; x < 600 && !drawn; x++)
            drawn = reinterpret_cast<const uint16_t*>(memory + y * pitch)[x] == 0xFFFF;
    surface_unlock(back_buffer);
    EXPECT_TRUE(drawn) << "white text at (530, 460)";
}

}  // namespace
