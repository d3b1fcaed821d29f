// The people's lines, the boxes they have moved, the stamp of the boxes in the mask, the wizard's
// look, and the win with the reset that follows it.
#include "level3_fixture.h"

namespace {

// Every test here starts with no live robots, since SetUp destroys them after the level is set up.
// A test that needs one places it itself, and one that calls level3_reset must destroy them again,
// because the reset brings them back.
class QuestTest : public Level3Test {
protected:
    void SetUp() override {
        Level3Test::SetUp();
        robots_destroyed();
    }
    // Puts the player beside a person and runs one conversation.
    static void talk_in(int room, const Sprite& person) {
        player_at(room, static_cast<int>(person.x), static_cast<int>(person.y));
        // With the timer cleared first, no earlier line is still showing, and a timer of 150
        // afterwards can only come from this call.
        l3_dialogue_timer = 0;
        l3_talk();
    }
};

// The leading spaces belong to the text. EXPECT_STREQ compares them too, so changing the padding
// in the game breaks these tests.
const char* const WIZARD_1 = "                           You must kill all of these robots!";
const char* const WIZARD_2 = "Thank you!  I will have the janitor move those boxes for you!";
const char* const WIZARD_3 = "                                  May I have some wontons?";
const char* const JANITOR_1 = "           The boxes are still in your way?  Well these robots are still in mine!";
const char* const JANITOR_2 = "Thanks for taking care of those robots... I guess i can move those boxes again...";
const char* const JANITOR_3 = "                                                         I hate my job...";

// One conversation: the quest before it, then what it must say and change. A robot is named by its
// room number, and a stage is also the index of a row in box_spots.
struct TalkCase {
    const char* what;
    int room;
    int stage;
    std::vector<int> robots_alive;
    const char* line;
    int line_x;
    int stage_after;
    int boxes_at_stage;  // where the boxes stand afterwards
    int food_delivered;
};

TEST_F(QuestTest, EachPersonSaysTheLineThatFitsTheQuest) {
    // Indexed by room. Only the four rooms with a person get a pointer, so a case naming another
    // room would dereference null in the talk_in call below.
    const Sprite* people[L3_ROOMS] = {};
    people[2] = &l3_wizard;
    people[6] = &l3_girl;
    people[9] = &l3_janitor;
    people[10] = &l3_girl2;
    const TalkCase cases[] = {
        {"wizard, robots left", 2, 0, {0, 1, 4, 5, 6}, WIZARD_1, 240, 0, 0, 0},
        {"wizard, only the girl's robot left", 2, 0, {6}, WIZARD_1, 240, 0, 0, 0},
        {"wizard, the robots of 7, 8, 9 do not count", 2, 0, {7, 8, 9, 10}, WIZARD_2, 240, 1, 1, 0},
        {"wizard, later", 2, 1, {}, WIZARD_3, 240, 1, 1, 0},
        {"wizard, at the last stage", 2, 2, {}, WIZARD_3, 240, 2, 2, 0},
        {"girl, her robot alive", 6, 0, {6}, "     EEK! HELP ME!", 500, 0, 0, 0},
        {"girl, saved", 6, 0, {0, 1}, "Thank you so much!", 500, 0, 0, 0},
        {"janitor before the wizard, robots gone", 9, 0, {}, JANITOR_3, 120, 0, 0, 0},
        {"janitor, robots left", 9, 1, {8}, JANITOR_1, 120, 1, 1, 0},
        {"janitor, robots gone", 9, 1, {10}, JANITOR_2, 120, 2, 2, 0},
        {"janitor, after moving the boxes", 9, 2, {}, JANITOR_3, 120, 2, 2, 0},
        {"second girl, the giant alive", 10, 2, {10}, "EEK! IT'S HUGE!", 230, 2, 2, 0},
        {"second girl, the giant destroyed", 10, 2, {}, "You brought my food!", 230, 2, 2, 1},
    };
    // Read as stage, box, then x and y. At stage 1, for example, box 0 stands at (100, 128) and
    // box 1 at (63, 192).
    const int box_spots[3][2][2] = {{{256, 25}, {320, 25}}, {{100, 128}, {63, 192}}, {{301, 152}, {175, 298}}};
    for (const TalkCase& c : cases) {
        SCOPED_TRACE(c.what);
        level3_reset();
        // The reset has just revived the robots, so they are cleared before the case puts back
        // those it lists.
        robots_destroyed();
        for (int r : c.robots_alive) robot_place(r, 600, 400);
        l3_quest_stage = c.stage;
        // The boxes start where the case's stage has them, so a talk that must not move them is
        // checked as strictly as one that must. The drawn box and its mask twin are set as a pair,
        // and the talk has to keep them equal.
        for (int b = 0; b < 2; b++) {
            sprite_set_position(&l3_boxes[b], box_spots[c.stage][b][0], box_spots[c.stage][b][1]);
            sprite_set_position(&l3_mask_boxes[b], box_spots[c.stage][b][0], box_spots[c.stage][b][1]);
        }
        talk_in(c.room, *people[c.room]);
        EXPECT_STREQ(l3_dialogue_text, c.line);
        EXPECT_EQ(l3_dialogue_x, c.line_x);
        EXPECT_EQ(l3_dialogue_timer, 150);
        EXPECT_EQ(l3_quest_stage, c.stage_after);
        EXPECT_EQ(l3_food_delivered, c.food_delivered);
        for (int b = 0; b < 2; b++) {
            EXPECT_EQ(l3_boxes[b].x, box_spots[c.boxes_at_stage][b][0]);
            EXPECT_EQ(l3_boxes[b].y, box_spots[c.boxes_at_stage][b][1]);
            EXPECT_EQ(l3_mask_boxes[b].x, l3_boxes[b].x);
            EXPECT_EQ(l3_mask_boxes[b].y, l3_boxes[b].y);
        }
    }
}

// Both lines are 81 characters, so the buffer needs at least 82 bytes with the terminator. The
// order matters: with robot 8 alive the janitor complains and the stage stays 1, which lets the
// second talk reach his other long line. That talk moves the stage on to 2.
TEST_F(QuestTest, TheLongestLinesFitTheDialogueBufferWhole) {
    l3_quest_stage = 1;
    robot_place(8, 600, 400);
    talk_in(9, l3_janitor);
    EXPECT_EQ(std::strlen(l3_dialogue_text), 81u);
    EXPECT_STREQ(l3_dialogue_text, JANITOR_1);
    robots_destroyed();
    talk_in(9, l3_janitor);
    EXPECT_EQ(std::strlen(l3_dialogue_text), 81u);
    EXPECT_STREQ(l3_dialogue_text, JANITOR_2);
}

struct ReachCase {
    float dx, dy;
    bool heard;
};

TEST_F(QuestTest, APersonIsInReachUnder100PixelsOnBothAxes) {
    // The limit is strict and applies to each axis alone: (99, 99) is heard although it is about
    // 140 pixels away in a straight line, while (100, 0) is not. The 99.5 rows would fail if the
    // distance were rounded to a whole number first.
    const ReachCase cases[] = {{99, 99, true},   {-99, -99, true}, {100, 0, false},  {0, 100, false},
                               {-100, 0, false}, {0, -100, false}, {99.5f, 0, true}, {0, -99.5f, true}};
    for (const ReachCase& c : cases) {
        player_at(6, 0, 0);
        // The position is written straight into the sprite so that the half pixels survive, after
        // player_at has chosen the room.
        l3_player.x = l3_girl.x + c.dx;
        l3_player.y = l3_girl.y + c.dy;
        l3_dialogue_timer = 0;
        l3_dialogue_text[0] = '\0';
        l3_talk();
        EXPECT_EQ(l3_dialogue_timer == 150, c.heard) << c.dx << ", " << c.dy;
    }
}

TEST_F(QuestTest, NobodyAnswersInARoomWithoutAPerson) {
    // The player stands on the wizard's own coordinates but in room 4, so the silence comes from
    // the room and not from the distance.
    player_at(4, static_cast<int>(l3_wizard.x), static_cast<int>(l3_wizard.y));
    l3_talk();
    EXPECT_EQ(l3_dialogue_timer, 0);
}

// The key stays down throughout. The frame that starts the line also counts it down, from 150 to
// 149, so 148 more frames leave 1. The next frame reaches 0 but still ignores the key, and only
// the one after it starts a new talk.
TEST_F(QuestTest, ReturnWhileALineIsShownDoesNothingUntilItsTimeIsUp) {
    player_at(2, 500, 350);
    robot_place(0, 600, 400);
    hold("RETURN");
    frames(1);
    ASSERT_STREQ(l3_dialogue_text, WIZARD_1);
    // From here a new talk would give WIZARD_2 and raise the stage, so a key answered too early
    // would show in the checks below.
    robots_destroyed();
    frames(148);
    EXPECT_STREQ(l3_dialogue_text, WIZARD_1) << "the line runs its 150 frames first";
    EXPECT_EQ(l3_quest_stage, 0);
    EXPECT_EQ(l3_dialogue_timer, 1);
    frames(1);
    EXPECT_EQ(l3_dialogue_timer, 0);
    frames(1);
    EXPECT_STREQ(l3_dialogue_text, WIZARD_2);
    EXPECT_EQ(l3_quest_stage, 1);
}

struct StampCase {
    int stage;
    int room;
    bool stamped;
};

TEST_F(QuestTest, TheBoxesAreDrawnAndStampedOnlyInTheRoomOfTheirStage) {
    // Stages 0, 1 and 2 belong to rooms 4, 7 and 8. The false rows include the room of the stage
    // before and that of the stage after.
    const StampCase cases[] = {{0, 4, true}, {0, 7, false}, {1, 7, true}, {1, 4, false},
                               {2, 8, true}, {2, 7, false}, {1, 8, false}};
    const int box_spots[3][2] = {{256, 25}, {100, 128}, {301, 152}};
    for (const StampCase& c : cases) {
        // Opening the room clears its mask, so a wall found at the box's place can only come from
        // the drawing below.
        open_room(c.room);
        l3_quest_stage = c.stage;
        sprite_set_position(&l3_boxes[0], box_spots[c.stage][0], box_spots[c.stage][1]);
        sprite_set_position(&l3_mask_boxes[0], box_spots[c.stage][0], box_spots[c.stage][1]);
        player_at(c.room, 600, 400);
        l3_draw_people();
        EXPECT_EQ(mask_pixel(box_spots[c.stage][0] + 32, box_spots[c.stage][1] + 32) == 0, c.stamped)
            << "stage " << c.stage << " room " << c.room;
        // The same answer through the collision check, on a patch well inside the 64-pixel box, so
        // the stamp is proved to block and not merely to be there.
        EXPECT_EQ(l3_mask_blocked(box_spots[c.stage][0] + 20, box_spots[c.stage][1] + 20, box_spots[c.stage][0] + 30,
                                  box_spots[c.stage][1] + 30),
                  c.stamped);
    }
}

TEST_F(QuestTest, TheStampedBoxesStopThePlayer) {
    open_room(4);
    player_at(4, 300, 96);  // below the boxes of stage 0, whose bottom row is 88
    hold("UP");
    frames(10);
    // The up probe covers rows y + 21 to y + 25 and a step is 4 pixels. At y 68 it reads rows 89
    // to 93, which are clear, and he moves to 64. There it reads 85 to 89, which takes in row 88,
    // and he stops. That is 8 steps, so the 10 frames are enough.
    EXPECT_EQ(l3_player.y, 64) << "his up probe, a third of the way down, meets the boxes";
}

struct LookCase {
    float x, y;
    int animation;
};

TEST_F(QuestTest, TheWizardLooksUpWhileThePlayerStandsTopRightOfHisRoom) {
    // He looks up (animation 1) only when x is over 400 and y is under 180. The second and third
    // rows each miss by one limit exactly.
    const LookCase cases[] = {{401, 179, 1}, {400, 179, 3}, {401, 180, 3}, {500, 100, 1}, {100, 100, 3}};
    for (const LookCase& c : cases) {
        player_at(2, 0, 0);
        l3_player.x = c.x;
        l3_player.y = c.y;
        l3_draw_people();
        EXPECT_EQ(l3_wizard.animation, c.animation) << c.x << ", " << c.y;
    }
    player_at(3, 500, 100);
    // The player is at a spot that would make him look up if the room were ignored. Starting from
    // 3 makes such a mistake visible as a change to 1.
    sprite_set_animation(&l3_wizard, 3);
    l3_draw_people();
    EXPECT_EQ(l3_wizard.animation, 3) << "he only looks while the player is in his room";
}

// Nothing after the delivery needs a key: the level runs on by itself to the win. The delivery
// frame, the 148 frames of the loop and the last one make 150 in all, as long as a line is shown.
TEST_F(QuestTest, TheWinComes149FramesAfterTheFoodIsDeliveredAndResetsTheLevel) {
    l3_quest_stage = 2;
    player_at(10, 101, 100);
    // Below full health, so that the 100 checked at the end proves the reset.
    l3_health = 40;
    hold("RETURN");
    frames(1);
    let_go("RETURN");
    ASSERT_EQ(l3_food_delivered, 1);
    // A step right would give x 105, so the fixed 101 in the loop shows that the key is ignored.
    hold("RIGHT");
    for (int frame = 1; frame < 149; frame++) {
        level3_frame();
        ASSERT_EQ(game_state, STATE_LEVEL3) << frame;
        ASSERT_EQ(l3_player.x, 101) << "after the delivery the player takes no keys";
    }
    level3_frame();
    EXPECT_EQ(game_state, STATE_WIN);
    EXPECT_EQ(state_started, 1) << "the win screen shows at once";
    EXPECT_EQ(l3_current_room, 3);
    EXPECT_EQ(l3_health, 100);
    EXPECT_EQ(l3_quest_stage, 0);
    EXPECT_EQ(l3_food_delivered, 0);
    EXPECT_EQ(l3_boxes[0].x, 256);
    EXPECT_EQ(l3_boxes[1].y, 25);
    // Robots 2 and 3 start the level destroyed, so a reset leaves them inactive while the others,
    // which SetUp had destroyed, come back.
    for (int r = 0; r < L3_ROOMS; r++) EXPECT_EQ(l3_active(l3_robots[r]), r != 2 && r != 3) << "robot " << r;
    EXPECT_EQ(l3_robot_health[10], 10);
}

}  // namespace
