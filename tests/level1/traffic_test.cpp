// The two lanes of cars: what a car makes of the rider, braking, stopping, driving off, hits,
// new cars and their speeds.
#include <cmath>
#include <iomanip>

#include "audio/sound.h"
#include "core/random.h"
#include "level1_fixture.h"

namespace {

// Puts a lane's car and the rider at exact positions, runs one stage of the traffic code, and
// checks the car's speed, the per-lane marks and the sounds. Lane 0 drives left with negative
// speeds and lane 1 drives right. traffic_update moves, brakes and replaces cars, using the kind
// of answer that car_check_rider gives, while cars_draw starts engines. Cars are shared sprites
// reached through lane_car, so a test that needs a slowed car changes vx after car_place and
// leaves the cruise speed alone. Sounds are queried only when their number is not negative; the
// marks are checked regardless.
class TrafficTest : public Level1Test {
protected:
    void SetUp() override {
        Level1Test::SetUp();
        street_clear();
    }
    // Puts a lane's car at x with a speed it also cruises at.
    static Sprite* car_place(int lane, float x, float vx) {
        Sprite* car = lane_car[lane];
        car->x = x;
        car->vx = vx;
        // With a different cruise speed the car would change speed by itself, by 1 a frame when
        // driving off, and blur what a test measures.
        car_cruise_speed[lane] = vx;
        return car;
    }
};

// Rows of the feet band: y 310 gives 364..377 (lane 0), y 360 gives 414..427 (lane 1).
struct CheckCase {
    const char* what;
    int lane;
    float car_x, car_vx;
    float rider_x, rider_vx, rider_y;
    // 10 means the rider is ahead in the lane's rows, 1 that the front has reached the rider, -1
    // that the car is passing, 0 that it can be ignored, and -10 that the rider ahead in lane 1 is
    // against the right edge.
    int expected;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

class CarCheckTest : public TrafficTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CarCheckTest, Answers) {
    const CheckCase c = GetParam();
    car_place(c.lane, c.car_x, c.car_vx);
    rider_place(c.rider_x, c.rider_y, c.rider_vx);
    EXPECT_EQ(car_check_rider(c.lane), c.expected) << c.what;
}

// The feet band ends 67 rows below the rider's y: 296 + 67 = 363 just touches lane 0's top row,
// while 295 gives 362 and misses. The other cases move one side along the lane in the same manner.
INSTANTIATE_TEST_SUITE_P(
    Cases, CarCheckTest,
    ::testing::Values(CheckCase{"lane 0, rider ahead to the left", 0, 500, -8, 300, 0, 310, 10},
                      CheckCase{"lane 0, rider ahead but above its rows", 0, 500, -8, 300, 0, 265, 0},
                      CheckCase{"lane 0, band's bottom on its top row", 0, 500, -8, 300, 0, 296, 10},
                      CheckCase{"lane 0, band one row above it", 0, 500, -8, 300, 0, 295, 0},
                      CheckCase{"lane 0, rider in its lane 1 rows", 0, 500, -8, 300, 0, 360, 0},
                      CheckCase{"lane 0, front reaches the rider", 0, 330, -8, 300, 0, 310, 1},
                      CheckCase{"lane 0, rear within the rider: passing", 0, 220, -8, 300, 0, 310, -1},
                      CheckCase{"lane 0, car already past", 0, 100, -8, 300, 0, 310, 0},
                      CheckCase{"lane 1, rider ahead to the right", 1, -90, 10, 300, 0, 360, 10},
                      CheckCase{"lane 1, front reaches the rider, edge on edge", 1, 200, 10, 300, 0, 360, 1},
                      CheckCase{"lane 1, rider within the car: passing", 1, 250, 10, 300, 0, 360, -1},
                      CheckCase{"lane 1, car ahead of the rider", 1, 400, 10, 300, 0, 360, 0},
                      CheckCase{"lane 1, rider against the right edge", 1, -90, 10, 606, 0, 360, -10},
                      CheckCase{"lane 1, one column short of the edge", 1, -90, 10, 605, 0, 360, 10},
                      CheckCase{"lane 1, car front not whole: edge at 639", 1, -89.5f, 10, 605, 0, 360, -10}));

TEST_F(TrafficTest, FirstBrakingFrameHonksAndBrakes) {
    Sprite* car = car_place(0, 500, -8);
    rider_place(300, 310);
    traffic_update();
    EXPECT_FLOAT_EQ(car->vx, -8 * 0.9615385f);
    EXPECT_NEAR(car->vx, -7.6923, 1e-4);
    EXPECT_EQ(horn_played[0], 1);
    EXPECT_EQ(brake_played[0], 1);
    // -1 marks a shout still owed; it turns to 1 when the car drives off again.
    EXPECT_EQ(shout_state[0], -1);
    if (horn_sound >= 0) {
        EXPECT_EQ(sound_status(horn_sound), SOUND_STATUS_PLAYING);
    }
    if (brake_sound >= 0) {
        EXPECT_EQ(sound_status(brake_sound), SOUND_STATUS_PLAYING);
    }
    const int horn = horn_played[0];
    traffic_update();
    EXPECT_EQ(horn_played[0], horn);
    EXPECT_EQ(brake_played[0], 1) << "the brake sounds only as braking starts";
    EXPECT_FLOAT_EQ(car->vx, -8 * 0.9615385f * 0.9615385f);
}

TEST_F(TrafficTest, BrakedToAStopThenDrivesOffShoutingOnce) {
    Sprite* car = car_place(0, 500, -8);
    // Set after car_place, so the cruise speed stays -8. A speed this small is braked to exactly 0
    // instead of shrinking by the usual factor.
    car->vx = -0.1f;
    rider_place(300, 310);
    // The engine has to be running beforehand, or finding it silent after the stop would prove
    // nothing.
    if (car0_sound >= 0) sound_play(car0_sound, 0);
    traffic_update();
    EXPECT_EQ(car->vx, 0);
    if (car0_sound >= 0) {
        EXPECT_NE(sound_status(car0_sound), SOUND_STATUS_PLAYING) << "the engine stops";
    }
    ASSERT_EQ(shout_state[0], -1);

    rider_place(300, 265);  // out of its rows
    int shouts = 0;
    float previous = car->vx;
    // From 0 the car gains 1 a frame, so eight frames bring it to exactly -8.
    for (int frame = 0; frame < 8; frame++) {
        const int before = shout_state[0];
        traffic_update();
        // The state can stay at 1 for several frames, so the change to 1 is counted and not the
        // value.
        if (before != 1 && shout_state[0] == 1) shouts++;
        EXPECT_FLOAT_EQ(car->vx, previous - 1) << "frame " << frame;
        previous = car->vx;
    }
    EXPECT_EQ(shouts, 1);
    if (shout_sound >= 0) {
        EXPECT_EQ(sound_status(shout_sound), SOUND_STATUS_PLAYING);
    }
    EXPECT_EQ(car->vx, -8);
    traffic_update();
    EXPECT_EQ(car->vx, -8) << "cruising again";
    // Back at cruise speed the state returns to 0.
    EXPECT_EQ(shout_state[0], 0);
}

TEST_F(TrafficTest, LaneOneBrakesOnHalfTheFramesAtRandom) {
    Sprite* car = car_place(1, -90, 10);
    rider_place(300, 360);
    int braked = 0;
    for (int frame = 0; frame < 400; frame++) {
        // Putting the car back makes each frame a separate trial under equal conditions.
        car->x = -90;
        car->vx = 10;
        traffic_update();
        if (car->vx < 10) braked++;
    }
    // At even odds 400 trials average 200 with a standard deviation of 10, so the limits lie five
    // deviations away on either side.
    EXPECT_GT(braked, 150);
    EXPECT_LT(braked, 250);
}

TEST_F(TrafficTest, ProtectedRiderHitBySilencesTheLaneUntilAFallEnds) {
    Sprite* car = car_place(0, 338, -8);
    rider_place(300, 310);
    // A blink count above 0 means protected: the hit is recorded, but the rider stays up.
    blink_ticks = 5;
    traffic_update();
    EXPECT_EQ(car_hit_rider[0], 1);
    EXPECT_EQ(fall_ticks, 0) << "protected: not knocked down";

    car->x = 500;
    // Normally the car would go from -4 to -5 on the next update; the hit mark holds it at -4.
    car->vx = -4;  // slowed below its cruise speed of 8
    rider_place(300, 265);
    traffic_update();
    EXPECT_EQ(car->vx, -4) << "does not speed up again";

    rider_place(300, 310);
    traffic_update();
    EXPECT_FLOAT_EQ(car->vx, -4 * 0.9615385f) << "brakes for the rider ahead";
    EXPECT_EQ(horn_played[0], 0) << "silently";
    EXPECT_EQ(brake_played[0], 0);

    // The next fall's end clears the mark.
    blink_ticks = 0;
    // Protection has to be off before this call, or the fall would be refused and the mark would
    // remain.
    rider_fall(1);
    while (fall_ticks > 0) rider_draw();
    EXPECT_EQ(car_hit_rider[0], 0);
}

TEST_F(TrafficTest, CarHitsUnprotectedRiderInItsDirection) {
    car_place(1, 210, 10);
    rider_place(300, 360);
    traffic_update();
    EXPECT_EQ(car_hit_rider[1], 1);
    EXPECT_EQ(fall_ticks, 1);
    // The rider takes over the car's speed, and its sign selects the picture fallen toward the
    // right.
    EXPECT_EQ(rider.vx, 10);
    EXPECT_EQ(rider_fallen.frame, 1);
}

TEST_F(TrafficTest, RespawnedCarsNeverShareALaneAndKeepTheirSpeedRanges) {
    for (int n = 0; n < 2000; n++) {
        const int lane = n % 2;
        car_respawn(lane);
        // Both lanes hold pointers into one array, so sharing a sprite would make each lane move
        // the other's car.
        ASSERT_NE(lane_car[0], lane_car[1]) << "respawn " << n;
        const Sprite* car = lane_car[lane];
        ASSERT_GE(car, &cars[0]);
        ASSERT_LT(car, &cars[CAR_COUNT]);
        EXPECT_EQ(car_cruise_speed[lane], car->vx);
        // Cleared for the new car, so that its engine can start in turn.
        EXPECT_EQ(engine_started[lane], 0);
        if (lane == 0) {
            EXPECT_EQ(car->x, 640);
            EXPECT_LE(car->vx, -6);
            EXPECT_GE(car->vx, -12);
        } else {
            EXPECT_EQ(car->x, -90);
            EXPECT_GE(car->vx, 8);
            EXPECT_LE(car->vx, 14);
        }
    }
}

// A new car's speed is formed at full precision from its draw and rounded once; formed in single
// precision, these draws come out one step off.
struct SpeedCase {
    int lane;
    int draw;
    float speed;
};

void PrintTo(const SpeedCase& c, std::ostream* os) { *os << "lane " << c.lane << ", draw " << c.draw; }

class RespawnSpeedTest : public TrafficTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(RespawnSpeedTest, SpeedFromItsDraw) {
    const SpeedCase c = GetParam();
    // The first draw picks the car (the other lane holds a different one), the second its speed.
    const uint32_t seed = seed_with_draw(2, c.draw);
    // The seed is used twice: this pass finds out which car the first draw picks, and seeding
    // again below gives car_respawn the same draws from the start.
    game_srand(seed);
    const int picked = static_cast<int>(5 * level1_random());
    // Keeping the picked car free lets the second draw set the speed; the remainder wraps the last
    // car round to the first.
    lane_car[1 - c.lane] = &cars[(picked + 1) % CAR_COUNT];
    game_srand(seed);
    car_respawn(c.lane);
    EXPECT_EQ(lane_car[c.lane], &cars[picked]);
    EXPECT_EQ(lane_car[c.lane]->vx, c.speed) << std::setprecision(9) << lane_car[c.lane]->vx << " for " << c.speed;
    EXPECT_EQ(car_cruise_speed[c.lane], c.speed);
}

// Draw 0 gives the slowest speed of each lane, -6 and 8.
INSTANTIATE_TEST_SUITE_P(Draws, RespawnSpeedTest,
                         ::testing::Values(SpeedCase{0, 0, -6}, SpeedCase{1, 0, 8}, SpeedCase{0, 43, -6.00787401f},
                                           SpeedCase{1, 65, 8.01190186f}));

TEST_F(TrafficTest, CarLeavingTheScreenIsReplaced) {
    car_place(0, -85, -8);
    // The new car is compared with the other lane's and not with the old one, because the same car
    // may be picked again.
    Sprite* other = lane_car[1];
    rider_place(300, 265);
    traffic_update();
    EXPECT_NE(lane_car[0], other);
    EXPECT_EQ(lane_car[1], other);
    EXPECT_EQ(lane_car[0]->x, 640);
}

struct EngineCase {
    float car_x;
    float car_vx;
    bool starts;
};

void PrintTo(const EngineCase& c, std::ostream* os) { *os << "car at " << c.car_x << ", vx " << c.car_vx; }

class EngineStartTest : public TrafficTest, public ::testing::WithParamInterface<EngineCase> {};

// The engine starts once the car is fewer than 70 frames from the rider, or has passed it.
TEST_P(EngineStartTest, StartsNearTheRider) {
    const EngineCase c = GetParam();
    car_place(0, c.car_x, c.car_vx);
    rider_place(100, 265);
    // Drawing judges the car where it was placed; moving it first would shift the exact boundary
    // between 660 and 659.
    cars_draw();
    EXPECT_EQ(engine_started[0], c.starts ? 1 : 0);
    if (c.starts && car0_sound >= 0) {
        EXPECT_EQ(sound_status(car0_sound), SOUND_STATUS_PLAYING);
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, EngineStartTest,
                         ::testing::Values(EngineCase{660, -8, false},  // (100 - 660) / -8 = 70
                                           EngineCase{659, -8, true},   // 69
                                           EngineCase{700, -8, false},  // 75
                                           EngineCase{50, -8, true}));  // passed: negative

TEST_F(TrafficTest, EngineStartsOnlyOncePerCar) {
    car_place(0, 400, -8);
    rider_place(100, 265);
    cars_draw();
    ASSERT_EQ(engine_started[0], 1);
    // Stopped by hand, so that a second start would be heard as playing.
    if (car0_sound >= 0) sound_stop(car0_sound);
    cars_draw();
    if (car0_sound >= 0) {
        EXPECT_NE(sound_status(car0_sound), SOUND_STATUS_PLAYING);
    }
}

}  // namespace
