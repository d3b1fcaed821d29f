// Level 2's frame: the state after loading, the toilets and their order, room changes, the
// exit, death, and the littles thrown both ways.
#include <cstring>

#include "graphics/text.h"
#include "level2_fixture.h"
#include "text_contrast.h"

namespace {

class PlayTest : public Level2Test {};

TEST_F(PlayTest, LoadedLevelStartsInRoom0WithTheWelcomeMessage) {
    EXPECT_EQ(level2.room, 0);
    EXPECT_EQ(level2.storey, 3);
    EXPECT_EQ(level2.flood_storey, 0);
    EXPECT_EQ(level2.message_timer, 250);
    EXPECT_EQ(level2.messages.frame, MESSAGE_WELCOME);
    EXPECT_EQ(level2.exit_countdown, 75);
    EXPECT_EQ(level2_player.health, 100);
    EXPECT_FLOAT_EQ(level2_player.sprite.x, 20);
    EXPECT_FLOAT_EQ(level2_player.sprite.y, 75);
    EXPECT_FLOAT_EQ(plumber.sprite.x, 350);
    EXPECT_FLOAT_EQ(plumber.sprite.y, 395);
    EXPECT_FLOAT_EQ(plumber.sprite.vx, 2);
    frames(30);
    EXPECT_FLOAT_EQ(level2_player.sprite.y, 75) << "the player stands on the start ledge";
    EXPECT_EQ(level2.message_timer, 220);
}

struct ToiletCase {
    int room, flood_before, flood_after, message;  // message -1: none shown
};

TEST_F(PlayTest, ToiletsFloodInTheOrderRoom6Room5Room0) {
    const ToiletCase cases[] = {
        {6, 0, 1, -1},
        {6, 1, 1, MESSAGE_TOILET2_FLUSHED},
        {6, 3, 3, MESSAGE_TOILET2_FLUSHED},
        {5, 0, 0, MESSAGE_TOILET1_NOT_YET},
        {5, 1, 2, -1},
        {5, 2, 2, MESSAGE_TOILET1_FLUSHED},
        {5, 3, 3, MESSAGE_TOILET1_NOT_YET},
        {0, 0, 0, MESSAGE_TOILET0_NOT_YET},
        {0, 1, 1, MESSAGE_TOILET0_NOT_YET},
        {0, 2, 3, -1},
        {0, 3, 3, -1},
    };
    const int toilet_of[9] = {0, -1, -1, -1, -1, 1, 2, -1, -1};
    for (const ToiletCase& c : cases) {
        const Sprite& toilet = level2.toilets[toilet_of[c.room]];
        player_place(c.room, toilet.x + 10, toilet.y + 5);
        level2.flood_storey = c.flood_before;
        level2.message_timer = 0;
        level2.messages.frame = MESSAGE_WELCOME;
        frame();
        EXPECT_EQ(level2.flood_storey, c.flood_after) << "room " << c.room << " flood " << c.flood_before;
        if (c.message < 0) {
            EXPECT_EQ(level2.message_timer, 0) << "room " << c.room << " flood " << c.flood_before;
        } else {
            EXPECT_EQ(level2.messages.frame, c.message) << "room " << c.room << " flood " << c.flood_before;
            EXPECT_EQ(level2.message_timer, 4) << "set to 5 and shown once";
        }
    }
}

// Messages are drawn under the sprites, so each must keep clear of the player where it shows or
// the player hides its words: the welcome and the death message while the player stands anywhere
// on the start ledge, each toilet's messages while the player stands on the toilet's ledge beside it.
TEST_F(PlayTest, MessagesKeepClearOfThePlayerWhereTheyShow) {
    struct Place {
        int message, room;
        float x0, x1, ledge;  // the player's columns from x0 to x1, on the ledge at row ledge
    };
    const Sprite* toilets = level2.toilets;
    auto beside = [&](int message, int room, const Sprite& toilet) {
        return Place{message, room, toilet.x - 10, toilet.x + toilet.width + 5, toilet.y + toilet.height};
    };
    const Place places[] = {
        {MESSAGE_WELCOME, 0, 16, 175, 136},
        {MESSAGE_DIED, 0, 16, 175, 136},
        beside(MESSAGE_TOILET0_NOT_YET, 0, toilets[0]),
        beside(MESSAGE_TOILET1_FLUSHED, 5, toilets[1]),
        beside(MESSAGE_TOILET1_NOT_YET, 5, toilets[1]),
        beside(MESSAGE_TOILET2_FLUSHED, 6, toilets[2]),
    };
    const Sprite& player = level2_player.sprite;
    for (const Place& p : places) {
        player_place(p.room, p.x0, p.ledge - player.height - 4);
        frames(15);  // settles on the ledge: the row it stands at all along it
        const float standing = player.y;
        level2.messages.frame = p.message;
        surface_fill(back_buffer, 0, nullptr);
        sprite_draw(&level2.messages, back_buffer);
        for (float x = p.x0; x <= p.x1; x += 5)
            EXPECT_FALSE(drawn_in(static_cast<int>(x), static_cast<int>(standing), player.width, player.height))
                << "message " << p.message << " under the player at " << x << ", " << standing;
    }
}

struct RoomChangeCase {
    int room;
    float x, y;
    int flood;
    int room_after;
    float x_after, y_after;  // < -999: not checked
};

TEST_F(PlayTest, RoomChangesAtTheEdgesStayInsideTheGrid) {
    const RoomChangeCase cases[] = {
        {0, 621, 200, 0, 1, 0, -1000},      // right: next room at x 0
        {1, -21, 200, 0, 0, 614, -1000},    // left: previous room at x 614
        {2, 621, 200, 0, 2, 620, -1000},    // no room right of the right column
        {3, -21, 200, 0, 3, -20, -1000},    // none left of the left column
        {1, 300, 481, 0, 4, -1000, 0},      // falling: the room below at y 0
        {1, 300, 481, 3, 1, -1000, -1000},  // not out of a flooded storey
        {7, 300, 481, 0, 7, -1000, -1000},  // nor below the bottom row
        {4, 300, -8, 0, 1, -1000, 480},     // rising: the room above at y 480
        {0, 300, -8, 0, 0, -1000, 0},       // nothing above the top row but the exit
    };
    for (const RoomChangeCase& c : cases) {
        player_place(c.room, c.x, c.y);
        level2.flood_storey = c.flood;
        frame();
        EXPECT_EQ(level2.room, c.room_after) << "from room " << c.room << " at " << c.x << ", " << c.y;
        EXPECT_EQ(level2.storey, 3 - level2.room / 3);
        if (c.x_after > -999) {
            EXPECT_FLOAT_EQ(level2_player.sprite.x, c.x_after) << "from room " << c.room;
        }
        if (c.y_after > -999) {
            EXPECT_FLOAT_EQ(level2_player.sprite.y, c.y_after) << "from room " << c.room;
        }
    }
}

TEST_F(PlayTest, SeventyFiveFramesAboveRoom2LeaveForLevel3AndResetTheLevel) {
    level2.flood_storey = 3;
    int above = 0;
    for (int turn = 0; turn < 200 && game_state == STATE_LEVEL2; turn++) {
        const bool up_there = turn % 3 != 2;  // not all in a row
        player_place(2, 560, up_there ? -20.0f : 200.0f);
        frame();
        above += up_there;
        if (game_state == STATE_LEVEL2 && up_there) {
            EXPECT_EQ(level2.exit_countdown, 75 - above);
            EXPECT_EQ(level2.messages.frame, MESSAGE_LEAVING);
        }
    }
    EXPECT_EQ(above, 75);
    EXPECT_EQ(game_state, STATE_LEVEL3);
    EXPECT_EQ(state_started, 0);
    EXPECT_EQ(level2.room, 0);
    EXPECT_EQ(level2.storey, 3);
    EXPECT_EQ(level2.flood_storey, 0) << "the flood is gone";
    EXPECT_EQ(level2.exit_countdown, 75);
    EXPECT_FLOAT_EQ(level2_player.sprite.x, 40);
    EXPECT_FLOAT_EQ(level2_player.sprite.y, 20);
    // Coming back later: message 5 for the first frames, not the welcome.
    enter_game_state(STATE_LEVEL2);
    state_started = 1;
    frame();
    EXPECT_EQ(level2.messages.frame, MESSAGE_LEAVING);
    EXPECT_GT(level2.message_timer, 80);
}

TEST_F(PlayTest, DeathRestartsInRoom0KeepingTheFlood) {
    player_place(5, 300, 200);
    level2.flood_storey = 2;
    level2_player.health = 0;
    game_->press("Q");
    frame();
    EXPECT_EQ(level2.room, 5) << "free movement skips the death check";
    game_->release("Q");
    frame();
    EXPECT_EQ(level2.room, 0);
    EXPECT_EQ(level2.storey, 3);
    EXPECT_EQ(level2.flood_storey, 2);
    EXPECT_EQ(level2_player.health, 100);
    EXPECT_FLOAT_EQ(level2_player.sprite.x, 40);
    EXPECT_FLOAT_EQ(level2_player.sprite.y, 20);
    EXPECT_EQ(level2.messages.frame, MESSAGE_DIED);
    EXPECT_EQ(level2.message_timer, 100);
}

TEST_F(PlayTest, APlumberLittleHurtsOnceHoweverLongItTouches) {
    player_place(1, 300, 200);
    Sprite& little = plumber.littles[3];
    little.x = 300;
    little.y = 220;
    little.vx = little.vy = 0;
    little.finished = 1;
    frames(8);
    EXPECT_EQ(level2_player.health, 95);
    EXPECT_EQ(little.finished, 3);
}

TEST_F(PlayTest, FiveHitsRemoveThePlumberUntilTheRoomIsEnteredAgain) {
    player_place(1, 100, 200);
    level2.room = 0;
    level2.storey = 3;
    plumber.place_for_room(0);
    for (int hit = 1; hit <= 5; hit++) {
        Sprite& little = level2_player.littles[hit];
        little.x = plumber.sprite.x + 10;
        little.y = plumber.sprite.y + 10;
        little.vx = little.vy = 0;
        frame();
        if (hit < 5) {
            EXPECT_EQ(plumber.health, 100 - 20 * hit);
        }
        EXPECT_FLOAT_EQ(little.y, -100) << "a little that hit is parked";
    }
    EXPECT_FLOAT_EQ(plumber.sprite.y, -58) << "hidden";
    EXPECT_EQ(plumber.health, 100);
    player_place(1, 630, 100);
    level2.room = 0;
    frame();
    player_place(1, -21, 100);
    frame();
    EXPECT_EQ(level2.room, 0);
    EXPECT_FLOAT_EQ(plumber.sprite.y, 397) << "back on its floor";
}

TEST_F(PlayTest, FireThrowsRightOnlyAfterWalkingRight) {
    player_place(1, 200, 200);
    game_->press("RIGHT");
    frame();
    game_->press("C");
    frame();
    EXPECT_FLOAT_EQ(level2_player.littles[0].vx, 7);
    game_->release("C");
    game_->release("RIGHT");
    game_->press("LEFT");
    frame();
    game_->release("LEFT");
    frame();
    game_->press("C");
    frame();
    EXPECT_FLOAT_EQ(level2_player.littles[1].vx, -7) << "standing after walking left throws left";
}

TEST_F(PlayTest, TheHealthDisplayStandsOutFromEveryRoom) {
    const char* widest = "HEALTH: 100";
    const int width = text_width(widest, static_cast<int>(std::strlen(widest))), height = text_line_height();
    ASSERT_GT(height, 10) << "the font is loaded";
    for (int room = 0; room < LEVEL2_ROOMS; room++) {
        SCOPED_TRACE("room " + std::to_string(room));
        ASSERT_EQ(level2.color_images[room].width, 640);
        EXPECT_GE(
            lowest_contrast_under(level2.color_images[room], LEVEL2_HEALTH_X, LEVEL2_HEALTH_Y, width, height, 0xFFFFFF),
            READABLE_CONTRAST);
    }
}

}  // namespace
