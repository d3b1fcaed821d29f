// Level 1's frame as a whole: the timer and the lose picture, the reset and its shift, the
// street tiles, the wheelchair, the goal.
#include "level1_fixture.h"
#include "levels/level1/level1.h"
#include "shell/game_frame.h"

namespace {

class PlayTest : public Level1Test {};

// Each playing frame takes 0.03 off the 90 seconds, so 3000 frames use them up. The level is lost
// only below zero, which takes one more frame. Rounding gathered over the float subtractions
// leaves about -0.028 then, not -0.03, hence the wide tolerance.
TEST_F(PlayTest, TimerGoesBelowZeroOnThe3001stFrame) {
    for (int frame = 1; frame <= 3000; frame++) {
        level1_frame();
        if (frame == 1) {
            EXPECT_FLOAT_EQ(time_remaining, 89.97f);
        }
        ASSERT_EQ(level1_result, LEVEL1_PLAYING) << "frame " << frame;
    }
    EXPECT_GE(time_remaining, 0);
    level1_frame();
    EXPECT_LT(time_remaining, 0);
    EXPECT_NEAR(time_remaining, -0.028, 1e-3);
    EXPECT_EQ(level1_result, LEVEL1_LOST);
    const float stopped = time_remaining;
    level1_frame();
    EXPECT_EQ(time_remaining, stopped) << "the result picture does not run the timer";
}

TEST_F(PlayTest, ReturnOnTheLosePictureStartsANewAttempt) {
    // The end of an attempt is set by hand, which spares playing 3001 frames to reach the picture.
    level1_result = LEVEL1_LOST;
    time_remaining = -0.01f;
    level1_frame();
    EXPECT_EQ(level1_result, LEVEL1_LOST) << "waits for Return";
    game_->press("RETURN");
    level1_frame();
    EXPECT_EQ(level1_result, LEVEL1_PLAYING);
    EXPECT_EQ(time_remaining, 90);
    EXPECT_EQ(blink_ticks, 1);
}

TEST_F(PlayTest, ReturnOnTheWinPictureGoesToLevel2) {
    game_state = STATE_LEVEL1;
    state_started = 1;
    level1_result = LEVEL1_WON;
    game_->press("RETURN");
    level1_frame();
    EXPECT_EQ(game_state, STATE_LEVEL2);
    // Cleared along with the change of state, while level1_result goes back to playing so that no
    // old win is left behind.
    EXPECT_EQ(state_started, 0);
    EXPECT_EQ(level1_result, LEVEL1_PLAYING);
}

// Scrolling takes 820 - 320 = 500 off each x and brings the rider to 320. The reset then adds 940
// to what is there: 320 becomes 1260 and -475 becomes 465. The wheelchair is not shifted but put
// at 1500. The next rider_update limits the rider to 606, so the scroll after it is 606 - 320 =
// 286 and the restaurant ends at 465 - 286 = 179.
TEST_F(PlayTest, ResetShiftsTheStreetBackAndTheNextFrameScrollsTheRiderToTheMiddle) {
    street_clear();
    rider_place(820, 265);
    street_scroll();
    ASSERT_EQ(scroll_total, 500);
    ASSERT_EQ(rider.x, 320);
    ASSERT_EQ(restaurant.x, -475);
    const float house_x = houses[10].x;
    level1_reset();
    EXPECT_EQ(rider.x, 1260) << "shifted by 940";
    EXPECT_EQ(restaurant.x, 465);
    EXPECT_EQ(houses[10].x, house_x + 940);
    EXPECT_EQ(wheelchair.x, 1500);
    EXPECT_EQ(scroll_total, 0);
    rider_update();
    EXPECT_EQ(rider.x, 606);
    street_scroll();
    EXPECT_EQ(scroll_total, 286);
    EXPECT_EQ(restaurant.x, 179);
    EXPECT_EQ(rider.x, 320);
}

// At 425 the apartment's right edge plus 50 is 639, inside the 640 columns of the screen, so the
// street stays put. One pixel further it is 640 and the scroll goes ahead, by 400 - 320 = 80.
TEST_F(PlayTest, ScrollStopsOnceTheEndOfTheStreetIsInView) {
    street_clear();
    apartment.x = 425;  // right edge + 50 = 639
    rider_place(400, 265);
    street_scroll();
    EXPECT_EQ(scroll_total, 0);
    EXPECT_EQ(rider.x, 400);
    apartment.x = 426;
    street_scroll();
    EXPECT_EQ(scroll_total, 80);
}

TEST_F(PlayTest, FallenRiderScrollsTheStreet) {
    street_clear();
    rider_place(300, 265);
    rider_fall(3);
    // While the rider is down, rider_fallen sets the scroll, not the rider still at 300. Its 10.5
    // pixels past 320 are cut to a whole 10, and the half stays in its position.
    rider_fallen.x = 330.5f;
    street_scroll();
    EXPECT_EQ(scroll_total, 10);
    EXPECT_FLOAT_EQ(rider_fallen.x, 320.5f);
}

// A tile moves by 1280, the width of two tiles, only once it is strictly beyond 640 on either
// side: -640 stays, while -640.5 becomes 639.5.
struct TileCase {
    float x;
    float after;
    bool shows;  // whether any of it is on screen after the update (a tile at -639.5 starts at -640)
};

void PrintTo(const TileCase& c, std::ostream* os) { *os << "tile at " << c.x; }

class TileTest : public PlayTest, public ::testing::WithParamInterface<TileCase> {};

TEST_P(TileTest, TilesLeapfrog) {
    const TileCase c = GetParam();
    street_tiles[0].x = c.x;
    street_tiles[1].x = 5000;  // off, and moved back by 1280
    back_buffer_clear();
    street_tiles_update();
    EXPECT_EQ(street_tiles[0].x, c.after);
    EXPECT_EQ(street_tiles[1].x, 5000 - 1280);
    EXPECT_EQ(drawn_in(0, 0, 640, 480), c.shows) << "drawn where it is after the update";
}

// The scroll moves several pixels a frame, so a tile leaves the left edge a few pixels past -640;
// the frame it moves round, the right edge must still be covered.
TEST_F(PlayTest, TilesCoverTheScreenTheFrameOneMovesRound) {
    for (float step : {1.0f, 3.0f, 5.0f}) {
        // The second tile reaches only to column 639 - step, so the last step columns depend on
        // the first one, just moved to 640 - step. Drawing it before moving it would leave that
        // strip empty for a frame.
        street_tiles[0].x = -640 - step;
        street_tiles[1].x = -step;
        back_buffer_clear();
        street_tiles_update();
        EXPECT_EQ(street_tiles[0].x, 640 - step);
        for (int column = 640 - static_cast<int>(step); column < 640; column++)
            EXPECT_TRUE(drawn_in(column, 0, 1, 480)) << "column " << column << " after a step of " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, TileTest,
                         ::testing::Values(TileCase{-640, -640, false}, TileCase{-640.5f, 639.5f, true},
                                           TileCase{640, 640, false}, TileCase{640.5f, -639.5f, false},
                                           TileCase{0, 0, true}));

class WheelchairTest : public Level1Test {
protected:
    void SetUp() override {
        // The base has to load the level first, as street_clear moves sprites that exist only
        // after that. It also sends the wheelchair to 5000, so each test places it anew.
        Level1Test::SetUp();
        street_clear();
    }
};

// At -70 the wheelchair is just out of view and gets 2000 added, with no step of its own in that
// frame. At -69 it still rolls by its 2 pixels, to -67.
TEST_F(WheelchairTest, ScrolledOffTheLeftComesBack2000Further) {
    wheelchair.x = -70;
    wheelchair_update();
    EXPECT_EQ(wheelchair.x, 1930) << "and waits, unmoved, out of view";
    wheelchair.x = -69;
    wheelchair_update();
    EXPECT_EQ(wheelchair.x, -67) << "a column still on screen: it rolls";
}

// Counts the changes of vx. The wheelchair still touches the manhole in the frames after it turns,
// and turning again in each of them would keep it jittering on the spot instead of rolling away
// past its start at 300.
TEST_F(WheelchairTest, TurnsOnceAtEachObstacle) {
    wheelchair.x = 300;
    wheelchair.y = 410;
    manholes[3].x = 400;
    manholes[3].y = 455;
    int turns = 0;
    float previous_vx = wheelchair.vx;
    for (int frame = 0; frame < 60; frame++) {
        wheelchair_update();
        if (wheelchair.vx != previous_vx) turns++;
        previous_vx = wheelchair.vx;
        if (frame == 0) {
            EXPECT_EQ(wheelchair.x, 302);
        }
    }
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(wheelchair.vx, -2);
    EXPECT_EQ(wheelchair.animation, 0) << "rolling left";
    EXPECT_LT(wheelchair.x, 300);
}

TEST_F(WheelchairTest, TurnsAtALowerHydrant) {
    wheelchair.x = 300;
    wheelchair.y = 410;
    hydrants[2].x = 380;
    hydrants[2].y = 430;
    // Ten frames are enough to reach the hydrant, turn and back off until wheelchair_turned is
    // cleared, which readies it for the next obstacle.
    for (int frame = 0; frame < 10; frame++) wheelchair_update();
    EXPECT_EQ(wheelchair.vx, -2);
    EXPECT_EQ(wheelchair_turned, 0) << "cleared once it no longer touches";
}

TEST_F(PlayTest, ReachingTheGoalWins) {
    street_clear();
    // With the apartment here its right edge plus 50 is 614, under 640, so the street does not
    // scroll and the rider's columns stay as placed.
    apartment.x = 400;  // goal area columns 430..644, rows 315..365
    rider_place(390, 265);
    level1_frame();
    EXPECT_EQ(level1_result, LEVEL1_PLAYING) << "columns 390..424 short of 430";
    // The rider is 35 columns wide, so from 396 it covers 396..430 and just touches the goal's
    // first column. Its feet band, rows 319..332, lies within the goal's rows in both placements.
    rider_place(396, 265);
    level1_frame();
    EXPECT_EQ(level1_result, LEVEL1_WON);
}

}  // namespace
