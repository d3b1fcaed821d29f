// The level's own key reader: the two axes and the keys that count once per press.
#include "level2_fixture.h"

namespace {

// Presses and releases named keys on the fixture's game, lets level2.keys.read() take in the new
// state, and checks the answers it then gives. A change of keys is followed by a read before
// anything is asked. Arrows become two axes, Space and C report a press once, and Q reports as
// long as it is down.
class KeyReaderTest : public Level2Test {};

struct AxisCase {
    const char* first;
    const char* second;  // nullptr: one key only
    int horizontal, vertical;
};

TEST_F(KeyReaderTest, AxesFromTheArrows) {
    const AxisCase cases[] = {
        {"LEFT", nullptr, -1, 0}, {"RIGHT", nullptr, 1, 0}, {"LEFT", "RIGHT", 0, 0}, {"UP", nullptr, 0, 1},
        {"DOWN", nullptr, 0, -1}, {"UP", "DOWN", 0, 0},     {"RIGHT", "UP", 1, 1},
    };
    for (const AxisCase& c : cases) {
        game_->press(c.first);
        if (c.second) game_->press(c.second);
        level2.keys.read();
        EXPECT_EQ(level2.keys.horizontal_axis(), c.horizontal) << c.first << " " << (c.second ? c.second : "");
        EXPECT_EQ(level2.keys.vertical_axis(), c.vertical) << c.first << " " << (c.second ? c.second : "");
        // The stored fields have to agree with what the two functions have just returned.
        EXPECT_EQ(level2.keys.horizontal, c.horizontal);
        EXPECT_EQ(level2.keys.vertical, c.vertical);
        // Released before the next case, or its keys would add to the ones still down.
        game_->release(c.first);
        if (c.second) game_->release(c.second);
    }
}

TEST_F(KeyReaderTest, SpaceAndCCountOncePerPress) {
    int space_presses = 0, c_presses = 0;
    game_->press("SPACE");
    game_->press("C");
    for (int i = 0; i < 10; i++) {
        level2.keys.read();
        space_presses += level2.keys.space_pressed();
        c_presses += level2.keys.c_pressed();
    }
    EXPECT_EQ(space_presses, 1);
    EXPECT_EQ(c_presses, 1);
    // C stays down, so the later checks show that one key's release does not rearm the other.
    game_->release("SPACE");
    level2.keys.read();
    EXPECT_FALSE(level2.keys.space_pressed());
    game_->press("SPACE");
    level2.keys.read();
    EXPECT_TRUE(level2.keys.space_pressed()) << "a second press counts again";
    EXPECT_FALSE(level2.keys.c_pressed()) << "C is still held from its first press";
}

TEST_F(KeyReaderTest, QIsReadWhileHeld) {
    level2.keys.read();
    EXPECT_FALSE(level2.keys.q_held());
    game_->press("Q");
    for (int i = 0; i < 3; i++) {
        level2.keys.read();
        EXPECT_TRUE(level2.keys.q_held());
    }
}

}  // namespace
