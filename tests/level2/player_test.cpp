// The player's probes on the scan picture: falling, landing, walls, ladders, the jump, and no
// barrel to stand on where none floats.
#include <algorithm>
#include <vector>

#include "level2_fixture.h"

namespace {

class PlayerTest : public Level2Test {};

TEST_F(PlayerTest, FallsFasterEachFrameUpToTwelveAndLandsOnTheFloor) {
    player_place(7, 200, 100);  // open air above room 7's floor
    std::vector<float> speeds;
    for (int i = 0; i < 40; i++) {
        frame();
        speeds.push_back(level2_player.sprite.vy);
    }
    EXPECT_FLOAT_EQ(speeds[0], 1);
    EXPECT_FLOAT_EQ(speeds[1], 2);
    EXPECT_FLOAT_EQ(*std::max_element(speeds.begin(), speeds.end()), 12);
    EXPECT_FLOAT_EQ(speeds.back(), 0);
    const float y = level2_player.sprite.y;
    EXPECT_GE(y + 61, 464) << "feet on the floor";
    EXPECT_LT(y + 58, 464) << "lifted until only the feet touch";
}

TEST_F(PlayerTest, AWallStopsTheWalkAndWalkingAwayIsFree) {
    player_place(0, 60, 403);
    frames(5);
    game_->press("LEFT");
    frames(30);
    EXPECT_EQ(level2_player.wall_contact, -1);
    EXPECT_GE(level2_player.sprite.x, 15) << "stopped at the outer wall";
    EXPECT_LT(level2_player.sprite.x, 20);
    game_->release("LEFT");
    game_->press("RIGHT");
    const float x = level2_player.sprite.x;
    frames(5);
    EXPECT_FLOAT_EQ(level2_player.sprite.x, x + 12) << "3 a frame from the frame after the key";
}

// The water surface, drawn only on a flooded storey, lies across the bottom of every room; a
// jump that starts in it is lifted 5 pixels at once and then finds no floor on its first frame.
TEST_F(PlayerTest, AJumpRisesAHundredAndTwentyPixelsOrAHundredAndTenFromTheWater) {
    for (const float wave_y : {1000.0f, 380.0f}) {
        player_place(7, 200, 403);
        level2.wave.y = wave_y;
        frames(10);
        const float standing = level2_player.sprite.y;
        game_->tap("SPACE");
        float highest = standing;
        for (int i = 0; i < 40; i++) {
            frame();
            highest = std::min(highest, level2_player.sprite.y);
        }
        EXPECT_FLOAT_EQ(standing - highest, wave_y > 480 ? 120 : 110) << "wave at " << wave_y;
        EXPECT_GE(level2_player.sprite.y + 61, 464) << "and lands again";
        EXPECT_LT(level2_player.sprite.y + 58, 464);
    }
}

TEST_F(PlayerTest, UpClimbsOnlyOnALadderAndGravityRestsThere) {
    player_place(5, 100, 403);  // on room 5's floor, no ladder
    frames(5);
    game_->press("UP");
    frames(10);
    EXPECT_FLOAT_EQ(level2_player.sprite.y, 403) << "no ladder: no climbing";
    player_place(5, 459, 300);  // on the ladder to toilet 1, in mid-air
    frames(10);
    EXPECT_EQ(level2_player.on_ladder, 1);
    EXPECT_FLOAT_EQ(level2_player.sprite.y, 280);
    EXPECT_EQ(level2_player.sprite.animation, 1);
    game_->release("UP");
    frames(10);
    EXPECT_FLOAT_EQ(level2_player.sprite.y, 280) << "no fall while on the ladder";
}

// A barrel floats only in a flooded middle room: standing on one ends with leaving it.
TEST_F(PlayerTest, NoBarrelIsStoodOnWhereNoneFloats) {
    player_place(6, 200, 100);
    level2_player.on_barrel = 1;
    frames(3);
    EXPECT_EQ(level2_player.on_barrel, 0);
    EXPECT_GT(level2_player.sprite.vy, 0) << "so the player falls again";
}

}  // namespace
