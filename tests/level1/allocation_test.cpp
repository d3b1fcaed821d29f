// A running Level 1 frame allocates nothing on the game's thread: play, traffic, falls, result.
#include "allocation_counter.h"
#include "level1_fixture.h"
#include "levels/level1/level1.h"

namespace {

class Level1Allocations : public Level1Test {};

TEST_F(Level1Allocations, FramesAllocateNothing) {
    game_->press("RIGHT");
    level1_frame();  // the first frame starts the track and the cars
    AllocationCounter counter;
    counter.start();
    for (int frame = 0; frame < 300; frame++) level1_frame();  // riding, scrolling, falling
    const int scrolled = scroll_total;
    level1_result = LEVEL1_LOST;
    level1_frame();
    game_->press("RETURN");
    level1_frame();  // the reset
    EXPECT_EQ(counter.stop(), 0);
    EXPECT_GT(scrolled, 0) << "the street did scroll";
    EXPECT_EQ(scroll_total, 0) << "and was reset";
}

}  // namespace
