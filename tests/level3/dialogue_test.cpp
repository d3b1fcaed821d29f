// The dialogue and the health display on screen: every line ends inside the screen, and every
// text stands out from the room under it.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/text.h"
#include "level3_fixture.h"
#include "text_contrast.h"

namespace {

constexpr uint32_t WHITE = 0xFFFFFF;

struct Said {
    std::string line;
    int x;
};

class DialogueTest : public Level3Test {
protected:
    // Every line the people and the level say, at the x they say it from, as the game writes it.
    static std::vector<Said> every_line() {
        struct Talk {
            int room, stage;
            std::vector<int> robots_alive;
            const Sprite* person;
        };
        const Talk talks[] = {
            {2, 0, {0}, &l3_wizard},  {2, 0, {}, &l3_wizard},  {2, 1, {}, &l3_wizard},   {6, 0, {6}, &l3_girl},
            {6, 0, {}, &l3_girl},     {9, 0, {}, &l3_janitor}, {9, 1, {8}, &l3_janitor}, {9, 1, {}, &l3_janitor},
            {10, 2, {10}, &l3_girl2}, {10, 2, {}, &l3_girl2},
        };
        std::vector<Said> said;
        for (const Talk& t : talks) {
            level3_reset();
            robots_destroyed();
            for (int r : t.robots_alive) robot_place(r, 600, 400);
            l3_quest_stage = t.stage;
            player_at(t.room, static_cast<int>(t.person->x), static_cast<int>(t.person->y));
            l3_talk();
            said.push_back({l3_dialogue_text, l3_dialogue_x});
        }
        // The last touch of a robot.
        level3_reset();
        player_at(5, 300, 230);
        robot_place(5, 300, 230);
        l3_health = 10;
        l3_hurt_flash = -1;
        l3_robot_update();
        said.push_back({l3_dialogue_text, l3_dialogue_x});
        return said;
    }
};

TEST_F(DialogueTest, EveryLineEndsInsideTheScreenOnOneOrTwoRows) {
    const std::vector<Said> said = every_line();
    ASSERT_EQ(said.size(), 11u);
    EXPECT_EQ(said.back().line, "You Have Died.");
    int two_rows = 0;
    for (const Said& s : said) {
        SCOPED_TRACE(s.line + " at " + std::to_string(s.x));
        DialogueRow rows[2];
        const int count = l3_dialogue_rows(s.line.c_str(), s.x, rows);
        ASSERT_TRUE(count == 1 || count == 2);
        two_rows += count == 2;
        std::string shown;
        for (int i = 0; i < count; i++) {
            const int width = text_width(s.line.c_str() + rows[i].start, rows[i].length);
            EXPECT_GE(rows[i].x, 0);
            EXPECT_LE(rows[i].x + width, L3_DIALOGUE_RIGHT) << "row " << i;
            EXPECT_LE(rows[i].x, s.x) << "a row only ever moves left";
            EXPECT_EQ(rows[i].y, L3_DIALOGUE_Y + i * text_line_height());
            shown += (i ? " " : "") + s.line.substr(rows[i].start, rows[i].length);
        }
        // Only the padding in front and the space of the break are left out.
        EXPECT_EQ(shown, count == 1 ? s.line : s.line.substr(s.line.find_first_not_of(' ')));
        if (count == 1 && text_width(s.line.c_str(), static_cast<int>(s.line.size())) + s.x <= L3_DIALOGUE_RIGHT) {
            EXPECT_EQ(rows[0].x, s.x) << "a line that fits keeps its x";
        }
    }
    EXPECT_GE(two_rows, 1) << "the janitor's thanks is wider than the screen";
}

TEST_F(DialogueTest, EveryTextStandsOutFromEveryRoomUnderIt) {
    const std::vector<Said> said = every_line();
    const int line_height = text_line_height();
    ASSERT_GT(line_height, 10) << "the font is loaded";
    l3_health = 100;
    l3_draw();
    const std::string health = l3_hud_text;
    for (int room = 0; room < L3_ROOMS; room++) {
        SCOPED_TRACE("room " + std::to_string(room));
        const Image& picture = l3_room_images[room];
        ASSERT_EQ(picture.width, 640);
        // A line shown in one room stays while the player walks on: every line over every room.
        for (const Said& s : said) {
            DialogueRow rows[2];
            const int count = l3_dialogue_rows(s.line.c_str(), s.x, rows);
            for (int i = 0; i < count; i++) {
                const int width = text_width(s.line.c_str() + rows[i].start, rows[i].length);
                EXPECT_GE(lowest_contrast_under(picture, rows[i].x, rows[i].y, width, line_height, WHITE),
                          READABLE_CONTRAST)
                    << s.line << ", row " << i;
            }
        }
        const int width = text_width(health.c_str(), static_cast<int>(health.size()));
        EXPECT_GE(lowest_contrast_under(picture, L3_HEALTH_X, L3_HEALTH_Y, width, line_height, WHITE),
                  READABLE_CONTRAST)
            << health;
    }
}

TEST(TextContrast, RatioFollowsTheWcagFormula) {
    EXPECT_NEAR(contrast_ratio(0xFFFFFF, 0x000000), 21.0, 1e-9);
    EXPECT_NEAR(contrast_ratio(0x777777, 0xFFFFFF), 4.48, 0.01);  // the grey that just misses 4.5
    EXPECT_NEAR(contrast_ratio(0x767676, 0xFFFFFF), 4.54, 0.01);  // and the one that just makes it
    EXPECT_DOUBLE_EQ(contrast_ratio(0x123456, 0x123456), 1.0);
    EXPECT_DOUBLE_EQ(contrast_ratio(0x0000FF, 0xFFFFFF), contrast_ratio(0xFFFFFF, 0x0000FF));
}

}  // namespace
