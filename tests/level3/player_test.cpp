// The player's step: walking and its wall probes, the order of the keys, standing still, the
// room exits, throwing and the frames after a throw.
#include "level3_fixture.h"
#include "platform/services/keys.h"
#include "platform/testing.h"

namespace {

// Drives the player's step with held keys and checks the position, picture, room, cookies and
// dialogue that result. The open room the fixture prepares has no robots and no walls near the
// player, so a blocked step comes from a wall the test paints. Some tests run whole level frames,
// in which cookies move and the dialogue timer counts down; others call the player's update alone
// to see its direct result. Keys stay down until let go, so the table-driven tests release them
// before the next case, and the fixture's teardown releases the rest.
class PlayerTest : public OpenRoomTest {};

TEST_F(PlayerTest, HoldingAnArrowWalksFourPixelsAFrame) {
    hold("RIGHT");
    frames(10);
    EXPECT_EQ(l3_player.x, 340);
    EXPECT_EQ(l3_player.y, 200);
    EXPECT_EQ(l3_player.animation, DIR_RIGHT);
}

struct KeysCase {
    std::vector<const char*> keys;
    // The expected change of position after a single frame; one of the two is 0 in each case,
    // since held arrows never add up to a diagonal step.
    float dx, dy;
    int animation;
};

TEST_F(PlayerTest, WithSeveralArrowsHeldLeftWinsOverRightOverUpOverDown) {
    const KeysCase cases[] = {
        {{"LEFT", "RIGHT", "UP", "DOWN"}, -4, 0, DIR_LEFT},
        {{"RIGHT", "UP", "DOWN"}, 4, 0, DIR_RIGHT},
        {{"UP", "DOWN"}, 0, -4, DIR_UP},
        {{"DOWN"}, 0, 4, DIR_DOWN},
        {{"LEFT", "DOWN"}, -4, 0, DIR_LEFT},
    };
    for (const KeysCase& c : cases) {
        // Each case starts again from the same spot, because the step of the case before has moved
        // the player.
        player_at(5, 300, 200);
        for (const char* key : c.keys) hold(key);
        frames(1);
        for (const char* key : c.keys) let_go(key);
        EXPECT_EQ(l3_player.x, 300 + c.dx) << c.keys.front();
        EXPECT_EQ(l3_player.y, 200 + c.dy) << c.keys.front();
        EXPECT_EQ(l3_player.animation, c.animation) << c.keys.front();
    }
}

TEST_F(PlayerTest, StandingStillShowsTheMiddleWalkingPictureOfTheFacing) {
    // The expected pictures lie three apart, in the order down, up, right, left: 1, 4, 7 and 10.
    const std::pair<const char*, int> facings[] = {{"DOWN", 1}, {"UP", 4}, {"RIGHT", 7}, {"LEFT", 10}};
    for (auto [key, frame] : facings) {
        hold(key);
        frames(3);
        let_go(key);
        // The picture changes in the first frame without the key, so one frame is enough after the
        // three walked ones.
        frames(1);
        EXPECT_EQ(l3_player.frame, frame) << key;
    }
}

struct ProbeCase {
    const char* key;
    // Both walls are given as inclusive corners, x0, y0 to x1, y1; equal corners paint a single
    // pixel.
    int x0, y0, x1, y1;                      // a wall that stops the step
    int free_x0, free_y0, free_x1, free_y1;  // a wall just beyond the probe, which does not
};

TEST_F(PlayerTest, WallsStopTheStepOnlyWhereTheProbeOfItsSideLies) {
    // The player at (300, 200), 25 x 64: the lower half stops sideways steps, a strip at a third
    // of the body stops steps up and a strip under the feet steps down.
    const ProbeCase cases[] = {
        {"LEFT", 296, 235, 296, 235, 295, 234, 295, 234},  {"LEFT", 296, 264, 296, 264, 296, 234, 296, 234},
        {"RIGHT", 329, 264, 329, 264, 330, 264, 330, 264}, {"UP", 300, 221, 300, 221, 300, 226, 324, 226},
        {"UP", 325, 225, 325, 225, 326, 221, 326, 225},    {"DOWN", 300, 268, 300, 268, 300, 269, 325, 269},
    };
    for (const ProbeCase& c : cases) {
        for (int blocked = 1; blocked >= 0; blocked--) {
            // Clears the wall of the pass before, which would otherwise still block the free pass.
            open_room(5);
            if (blocked)
                wall(5, c.x0, c.y0, c.x1, c.y1);
            else
                wall(5, c.free_x0, c.free_y0, c.free_x1, c.free_y1);
            // Comes after the painting, because entering the room is what takes its mask in; a
            // wall painted later would go unnoticed.
            player_at(5, 300, 200);
            hold(c.key);
            frames(1);
            let_go(c.key);
            const bool moved = l3_player.x != 300 || l3_player.y != 200;
            EXPECT_EQ(moved, !blocked) << c.key << " wall at " << (blocked ? c.x0 : c.free_x0) << ","
                                       << (blocked ? c.y0 : c.free_y0);
        }
    }
}

struct ExitCase {
    int room;
    const char* key;
    int x, y;  // just inside the edge
    int next_room;
    float next_x, next_y;
    // Whether the step crosses the edge. The room number alone can't tell, since a side without an
    // exit leads back into the same room, and the line and the cookies are cleared there too.
    bool leaves;
};

TEST_F(PlayerTest, LeavingOverAnEdgeEntersTheRoomBeyondAtTheOppositeEdge) {
    // The edge is judged after the step of 4: from x 612 the player reaches 616 and stays, from
    // 613 he reaches 617 and leaves. Likewise y 413 ends on 417 and stays, while 414 ends on 418
    // and leaves; to the left and upwards, 0 stays and -1 leaves.
    const ExitCase cases[] = {
        {8, "LEFT", 0, 200, 7, 615, 200, true},
        {7, "LEFT", 3, 150, 10, 615, 150, true},
        {3, "RIGHT", 616, 200, 1, 5, 200, true},
        {8, "RIGHT", 613, 200, 9, 5, 200, true},
        {3, "UP", 300, 0, 4, 300, 416, true},
        {4, "UP", 300, 3, 7, 300, 416, true},
        {0, "DOWN", 300, 417, 1, 300, 5, true},
        {5, "DOWN", 300, 414, 6, 300, 5, true},
        {10, "RIGHT", 616, 150, 7, 5, 150, true},
        // Right on the edge the player is still in the room.
        {8, "LEFT", 4, 200, 8, 0, 200, false},
        {3, "RIGHT", 612, 200, 3, 616, 200, false},
        {3, "UP", 300, 4, 3, 300, 0, false},
        {0, "DOWN", 300, 413, 0, 300, 417, false},
        // No exit on that side: back into the same room from the other edge.
        {2, "RIGHT", 616, 200, 2, 5, 200, true},
        {6, "DOWN", 300, 417, 6, 300, 5, true},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.room) + " " + c.key + " from " + std::to_string(c.x) + ", " +
                     std::to_string(c.y));
        open_room(c.room);
        player_at(c.room, c.x, c.y);
        // A line on show and a cookie in flight are set up anew for each case, as a crossing wipes
        // both.
        std::strcpy(l3_dialogue_text, "Thank you so much!");
        l3_dialogue_timer = 40;
        l3_cookies[2].finished = 1;
        l3_cookie_life[2] = 20;
        hold(c.key);
        frames(1);
        let_go(c.key);
        EXPECT_EQ(l3_current_room, c.next_room);
        EXPECT_EQ(l3_player.x, c.next_x);
        EXPECT_EQ(l3_player.y, c.next_y);
        EXPECT_STREQ(l3_dialogue_text, c.leaves ? "" : "Thank you so much!");
        EXPECT_EQ(l3_dialogue_timer, 39) << "the line's time runs on";
        EXPECT_EQ(active_cookies(), c.leaves ? 0 : 1);
    }
}

TEST_F(PlayerTest, HoldingSpaceThrowsEverySeventhFrameAndTheEleventhThrowReusesCookieZero) {
    hold("SPACE");
    std::vector<int> throw_frames;
    int last_next = l3_next_cookie;
    for (int frame = 1; frame <= 71; frame++) {
        level3_frame();
        // A throw shows as a change of the next cookie's index, which moves on by one and wraps to
        // 0 after the last.
        if (l3_next_cookie != last_next) throw_frames.push_back(frame);
        last_next = l3_next_cookie;
    }
    const std::vector<int> expected = {1, 8, 15, 22, 29, 36, 43, 50, 57, 64, 71};
    EXPECT_EQ(throw_frames, expected);
    // Eleven throws over ten cookies bring the index round to 1, so cookie 0 was the last one
    // thrown.
    EXPECT_EQ(l3_next_cookie, 1);
    // Thrown again on the eleventh throw, and moved once in that same frame.
    EXPECT_EQ(l3_cookie_life[0], 24);
    // Thrown downwards from half the body's height, 200 + 32, then moved 4 by the frame.
    EXPECT_EQ(l3_cookies[0].y, 200 + 32 + 4);
}

struct ThrowCase {
    const char* facing_key;
    int direction;
    float x, y;  // of the cookie, the player being at (300, 200)
};

TEST_F(PlayerTest, ACookieStartsBesideThePlayerOnTheSideHeFaces) {
    // The offsets come from the player's 25 x 64 size, halved in whole numbers to 12 and 32.
    const ThrowCase cases[] = {
        {"DOWN", DIR_DOWN, 300 + 12 + 5, 200 + 32},
        {"UP", DIR_UP, 300 + 12 - 5, 200 - 5},
        {"RIGHT", DIR_RIGHT, 300 + 25 - 5, 200 + 32 - 5},
        {"LEFT", DIR_LEFT, 300, 200 + 32 - 5},
    };
    for (const ThrowCase& c : cases) {
        player_at(5, 300, 200);
        l3_player.animation = c.direction;
        // The throw of the case before leaves the cooldown at 7, which would hold this one back.
        l3_throw_cooldown = 0;
        hold("SPACE");
        // The player's update alone, not a whole frame, so that the cookie is still where it
        // started.
        l3_player_update();
        let_go("SPACE");
        // The cookie just thrown is the one before the next index; adding L3_COOKIES first keeps
        // the remainder from going negative when that index is 0.
        const int k = (l3_next_cookie + L3_COOKIES - 1) % L3_COOKIES;
        EXPECT_EQ(l3_cookies[k].x, c.x) << c.facing_key;
        EXPECT_EQ(l3_cookies[k].y, c.y) << c.facing_key;
        EXPECT_EQ(l3_cookie_dir[k], c.direction);
        EXPECT_EQ(l3_player.animation, c.direction + 4);
        EXPECT_EQ(l3_throw_cooldown, 7);
    }
}

TEST_F(PlayerTest, AfterAThrowThreeFramesIgnoreEveryKeyAndThreeMoreOnlyTurn) {
    hold("SPACE");
    frames(1);
    let_go("SPACE");
    ASSERT_EQ(l3_player.animation, DIR_DOWN + 4);
    hold("LEFT");
    hold("RETURN");
    // Set directly, without entering the room, so the open mask of room 5 stays in force and no
    // wall of room 6 can stop the step at the end.
    l3_current_room = 6;  // the girl is in reach, and keeps silent while the throw lasts
    sprite_set_position(&l3_player, 440, 150);
    for (int frame = 1; frame <= 3; frame++) {
        l3_player_update();
        EXPECT_EQ(l3_player.animation, DIR_DOWN + 4) << "frame " << frame << " after the throw";
    }
    for (int frame = 4; frame <= 6; frame++) {
        l3_player_update();
        EXPECT_EQ(l3_player.animation, DIR_LEFT) << "turned on the spot, frame " << frame;
        EXPECT_EQ(l3_player.x, 440);
        EXPECT_EQ(l3_dialogue_timer, 0);
    }
    l3_player_update();
    EXPECT_EQ(l3_player.x, 436) << "free again in the seventh frame";
    EXPECT_EQ(l3_dialogue_timer, 150);
}

TEST_F(PlayerTest, AThrowEndsOnTheWalkingAnimationOfItsDirection) {
    l3_player.animation = DIR_UP;
    hold("SPACE");
    frames(1);
    let_go("SPACE");
    EXPECT_EQ(l3_player.animation, DIR_UP + 4);
    // The seven frames use up the cooldown; with no key held the player then shows the standing
    // picture for up, 4.
    frames(7);
    EXPECT_EQ(l3_player.animation, DIR_UP);
    EXPECT_EQ(l3_player.frame, 4);
}

TEST_F(PlayerTest, AnUnreadableKeyboardLeavesThePlayerAsHeIs) {
    hold("RIGHT");
    // Values that an ordinary update would disturb: the cooldown would count down, and 2 is none
    // of the standing pictures.
    l3_throw_cooldown = 5;
    l3_player.frame = 2;
    platform::set_keys_lost(true);
    EXPECT_EQ(l3_player_update(), 0);
    // Restored before the remaining checks, so that the lost keyboard doesn't carry over into
    // later tests.
    platform::set_keys_lost(false);
    EXPECT_EQ(l3_player.x, 300);
    EXPECT_EQ(l3_throw_cooldown, 5);
    EXPECT_EQ(l3_player.frame, 2);
}

}  // namespace
