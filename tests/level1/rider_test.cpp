// The rider: steering, the scroll that keeps it left of the middle, jumps, falls and protection.
#include <cmath>

#include "level1_fixture.h"

namespace {

// Steers the rider frame by frame with simulated keys and compares its place, speed, animation and
// counters with worked-out values. The tests share global state: rider_place and a few direct
// assignments set the starting point, and the street is cleared first so that an obstacle stands
// only where a test puts it. rider_update handles keys, movement, jumps and collisions, while
// rider_draw counts the fallen and protected frames and moves the fallen picture. A loop that
// waits for a fall to end therefore has to draw, or fall_ticks would not come down.
class RiderTest : public Level1Test {
protected:
    void SetUp() override {
        Level1Test::SetUp();
        street_clear();
    }
};

struct ScrollCase {
    float x;
    float expected_x;
    int expected_scroll;
};

// GoogleTest calls this to describe a case; without it the struct would be printed as raw bytes.
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << "rider at " << c.x; }

class RiderScrollTest : public RiderTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(RiderScrollTest, StreetScrollsOnlyPastTheMiddle) {
    const ScrollCase c = GetParam();
    const float restaurant_x = restaurant.x;
    rider_place(c.x, 265, 6.4f);
    hold(DIK_RIGHT);
    rider_update();
    // The scroll has to follow the update, since it judges the position the rider has just moved
    // to.
    street_scroll();
    EXPECT_NEAR(rider.x, c.expected_x, 1e-3);
    EXPECT_FLOAT_EQ(rider.vx, 6.4f) << "at full speed Right adds nothing";
    EXPECT_EQ(scroll_total, c.expected_scroll);
    EXPECT_EQ(restaurant.x, restaurant_x - c.expected_scroll);
}

// 318 + 6.4 = 324.4 is past column 320, so the street moves by 4 whole columns and the rider keeps
// the fraction at 320.4. 300 + 6.4 = 306.4 is short of it, so nothing scrolls.
INSTANTIATE_TEST_SUITE_P(Examples, RiderScrollTest,
                         ::testing::Values(ScrollCase{300, 306.4f, 0}, ScrollCase{318, 320.4f, 4}));

TEST_F(RiderTest, LeftWhileRollingRightBrakesWithoutPushing) {
    rider_place(100, 265, 3);
    hold(DIK_LEFT);
    rider_update();
    EXPECT_FLOAT_EQ(rider.vx, 2.6f);
    EXPECT_EQ(pushing, 0);
    EXPECT_EQ(rider.animation, 2) << "still travelling right, riding";
}

TEST_F(RiderTest, RightFromRestPushes) {
    rider_place(100, 265);
    hold(DIK_RIGHT);
    rider_update();
    EXPECT_EQ(pushing, 1);
    EXPECT_EQ(rider.animation, 6);
    EXPECT_FLOAT_EQ(rider.vx, 0.4f);
}

TEST_F(RiderTest, SpeedsStayWithinLimits) {
    rider_place(100, 300);
    hold(DIK_LEFT);
    hold(DIK_DOWN);
    for (int i = 0; i < 40; i++) {
        rider.x = 300;  // away from the edges
        rider.y = 300;
        rider_update();
    }
    // Steps of 0.4 stop once past 6 and steps of 0.5 once at 2.
    EXPECT_LT(rider.vx, -6);
    // Fifteen steps of 0.4 come to about 6, so rounding decides whether a sixteenth is taken; the
    // range accepts both. Steps of 0.5 are exact in binary, so vy can be compared exactly.
    EXPECT_GE(rider.vx, -6.4f);
    EXPECT_EQ(rider.vy, 2);
    const float top_speed = rider.vx;
    let_go(DIK_LEFT);
    let_go(DIK_DOWN);
    rider_update();
    EXPECT_EQ(rider.vx, top_speed * 0.952381f) << "released, the speed decays";
    EXPECT_EQ(rider.vy, 2 * 0.952381f);
}

TEST_F(RiderTest, RowsKeepTheTopEdgeWithin265And412) {
    rider_place(100, 266);
    // 266 - 2.5 would pass 265, so the row is held there and the speed dropped; below, 411 + 2.5
    // would pass 412 in the same way.
    rider.vy = -2.5f;
    rider_update();
    EXPECT_EQ(rider.y, 265);
    EXPECT_EQ(rider.vy, 0);
    rider_place(100, 411);
    rider.vy = 2.5f;
    hold(DIK_DOWN);
    rider_update();
    EXPECT_EQ(rider.y, 412);
    EXPECT_EQ(rider.vy, 0);
}

TEST_F(RiderTest, PushingIntoTheRightEdgeStopsAndRides) {
    rider_place(600, 265, 6.4f);
    hold(DIK_RIGHT);
    rider_update();
    // The first update would carry the rider to 606.4, past the limit of 606. The second begins at
    // the edge with Right still held, where a new push must not leave the push animation running.
    rider_update();
    EXPECT_EQ(rider.x, 606);
    EXPECT_EQ(rider.vx, 0);
    EXPECT_EQ(pushing, 0);
    EXPECT_EQ(rider.animation, 2) << "the push sequence is lowered to the ride sequence";
}

TEST_F(RiderTest, SpaceHeldFromTheStartDoesNotJumpUntilPressedAgain) {
    rider_place(100, 265);
    hold(DIK_SPACE);
    rider_update();
    rider_update();
    EXPECT_EQ(jumping, 0);
    EXPECT_EQ(rider.y, 265);
    let_go(DIK_SPACE);
    // An update that sees Space up is what arms the next jump; without it the new press would pass
    // for the old hold.
    rider_update();
    hold(DIK_SPACE);
    rider_update();
    EXPECT_EQ(jumping, 1);
    EXPECT_EQ(rider.y, 245);
}

TEST_F(RiderTest, JumpLastsTwentyFramesAndRepeatsWhileHeld) {
    rider_place(100, 265);
    jump_armed = 1;
    hold(DIK_SPACE);
    int lifted = 0;
    for (int frame = 1; frame <= 20; frame++) {
        rider_update();
        if (rider.y == 245) lifted++;
        EXPECT_EQ(jumping, frame < 20 ? 1 : 0) << "frame " << frame;
    }
    EXPECT_EQ(lifted, 19);
    EXPECT_EQ(rider.y, 265);
    rider_update();
    EXPECT_EQ(jumping, 1) << "Space still held: the next jump starts at once";
}

TEST_F(RiderTest, JumpClearsAManholeButTheLandingOnItFalls) {
    rider_place(100, 265);
    manholes[0].x = 110;
    manholes[0].y = 328;  // rows 328..341 meet the feet band 319..332 on the ground
    jump_armed = 1;
    hold(DIK_SPACE);
    rider_update();
    // The jump runs on its own count after the release, and with Space up no second jump can begin
    // on landing.
    let_go(DIK_SPACE);
    for (int frame = 2; frame < 20; frame++) {
        rider_update();
        ASSERT_EQ(fall_ticks, 0) << "jumping over it, frame " << frame;
    }
    rider_update();
    EXPECT_EQ(jumping, 0);
    EXPECT_EQ(fall_ticks, 1) << "the landing frame is tested";
}

TEST_F(RiderTest, JumpDoesNotClearAHydrant) {
    rider_place(100, 290);  // lifted to 270, the feet band is 324..337
    hydrants[0].x = 110;
    hydrants[0].y = 298;  // bottom third 329..344
    jump_armed = 1;
    hold(DIK_SPACE);
    // The lift of 20 rows is not enough here: rows 329 to 337 are shared, so the fall comes on the
    // jump's first frame.
    rider_update();
    EXPECT_EQ(jumping, 1);
    EXPECT_EQ(fall_ticks, 1);
}

TEST_F(RiderTest, FeetBandEdgesTouchingCount) {
    // Band 319..332 against a manhole starting at row 332 (touching) and 333 (clear).
    rider_place(100, 265);
    manholes[0].x = 134;  // its left column is the rider's right column
    // The clear case goes first, because a rider already down cannot be knocked down again.
    manholes[0].y = 333;
    rider_update();
    EXPECT_EQ(fall_ticks, 0);
    manholes[0].y = 332;
    rider_update();
    EXPECT_EQ(fall_ticks, 1);
}

TEST_F(RiderTest, WheelchairKnocksTheRiderBackward) {
    // In a jump the speed is held at 5; lifted to 400, the band 454..467 meets the wheelchair's
    // bottom half 446..482.
    rider_place(200, 400, 5);
    jumping = 1;
    jump_ticks = 5;
    wheelchair.x = 230;
    wheelchair.y = 410;
    rider_update();
    ASSERT_EQ(fall_ticks, 1);
    EXPECT_EQ(rider.vx, -5);
    EXPECT_EQ(rider_fallen.frame, 0) << "fallen toward the left";
    const float start = rider_fallen.x;
    EXPECT_NEAR(start, rider.x - 104, 1e-3);
    wheelchair.x = 5000;
    jumping = 0;  // a jump holds the speed; end it to see the drift decay
    rider_draw();
    EXPECT_NEAR(rider_fallen.x, start - 5, 1e-3);
    float expected_speed = -5;
    float x = rider_fallen.x;
    for (int frame = 0; frame < 5; frame++) {
        // The update decays the speed and the draw then moves the picture by it, so the first pair
        // moves it by 5 * 0.952381 = 4.7619 and not by 5.
        rider_update();
        rider_draw();
        expected_speed *= 0.952381f;
        EXPECT_FLOAT_EQ(rider_fallen.vx, expected_speed);
        EXPECT_NEAR(rider_fallen.x, x + expected_speed, 1e-3);
        x = rider_fallen.x;
    }
}

TEST_F(RiderTest, FallLasts200FramesThenProtectsFor60) {
    rider_place(300, 265);
    rider_fall(2);
    ASSERT_EQ(fall_ticks, 1);
    EXPECT_EQ(rider_fallen.frame, 1) << "fallen toward the right, starting where it stood";
    EXPECT_EQ(rider_fallen.x, 300);
    int fallen_frames = 0;
    while (fall_ticks > 0) {
        rider_draw();
        fallen_frames++;
        // If a second knock restarted the count, the loop would not end by itself and the limit of
        // 1000 would stop it.
        rider_fall(-3);  // knocked again while down: nothing
        ASSERT_LT(fallen_frames, 1000);
    }
    EXPECT_EQ(fallen_frames, 200);
    EXPECT_EQ(rider_fallen.x, 0);
    int protected_frames = 0;
    while (true) {
        // A fall is tried before each draw and refused while protection lasts, so the draws made
        // before one succeeds measure its length.
        rider_fall(-3);
        if (fall_ticks > 0) break;
        rider_draw();
        protected_frames++;
        ASSERT_LT(protected_frames, 1000);
    }
    EXPECT_EQ(protected_frames, 60);
}

TEST_F(RiderTest, ProtectedRiderBlinksOnEveryOtherFrame) {
    rider_place(300, 265);
    blink_ticks = 1;
    int drawn = 0;
    for (int frame = 0; frame < 59; frame++) {
        // Without clearing, the picture from an earlier frame would still be found on a frame that
        // draws nothing.
        back_buffer_clear();
        rider_draw();
        if (drawn_in(300, 265, rider.width, rider.height)) drawn++;
    }
    EXPECT_EQ(blink_ticks, 60);
    back_buffer_clear();
    rider_draw();
    EXPECT_EQ(blink_ticks, 0);
    EXPECT_TRUE(drawn_in(300, 265, rider.width, rider.height)) << "unprotected: drawn every frame";
    // Of 59 alternating frames that begin with a drawn one, 30 show the rider.
    EXPECT_EQ(drawn, 30);
}

TEST_F(RiderTest, PushFromRestReversedKeepsASliverOfSpeedAndRides) {
    rider_place(100, 265);
    hold(DIK_RIGHT);
    rider_update();
    ASSERT_EQ(rider.vx, 0.4f);
    let_go(DIK_RIGHT);
    hold(DIK_LEFT);
    rider_update();
    // 0.4f - 0.4 at full precision: in single-precision steps this would be exactly 0.
    EXPECT_GT(rider.vx, 0);
    // 0.4f is really about 0.400000006, so taking away 0.4 leaves roughly 6e-9, which still counts
    // as rolling right.
    EXPECT_LT(rider.vx, 1e-7);
    EXPECT_EQ(pushing, 0);
    EXPECT_EQ(rider.animation, 2) << "still rolling right, riding";
}

TEST_F(RiderTest, KnockedDownWhilePushingThenStandingShowsTheStandingPicture) {
    rider_place(100, 265);
    hold(DIK_RIGHT);
    rider_update();
    ASSERT_EQ(rider.animation, 6);
    let_go(DIK_RIGHT);
    rider_fall(0);  // a stopped car runs into the rider
    while (fall_ticks > 0) {
        rider_update();
        rider_draw();
    }
    rider_update();
    ASSERT_EQ(rider.vx, 0);
    ASSERT_EQ(rider.animation, 6) << "nothing moved sideways since the push";
    rider_draw();
    // The animation is still 6 from the push, so drawing has to choose the standing frame for a
    // rider at rest itself.
    EXPECT_EQ(rider.frame, 10) << "row 2's standing frame, not a frame that does not exist";
    EXPECT_NE(rider.frame_surfaces[rider.frame], nullptr);
}

}  // namespace
