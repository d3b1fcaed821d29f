// Animation steps and motion against the clip rectangle.
#include <gtest/gtest.h>

#include <vector>

#include "screen_fixture.h"

namespace {

// A record as a level declares it (static, all zero), with sequences but no surfaces.
struct AnimatedRecord {
    Sprite sprite{};
    // Runs at the end of each scope, also when an ASSERT leaves the test early, so sequences
    // loaded into the record are not left behind.
    ~AnimatedRecord() { sprite_destroy(&sprite); }
};

// Neither a sequence entry nor a frame a four-frame cycle can reach, so seeing it means the frame
// has not been written.
constexpr int UNCHANGED = 7;  // the frame before the first change

}  // namespace

TEST(SpriteAnimate, StepsThroughTheModesAsEachCallCounts) {
    // The step advances before its entry is shown, so the first change brings entry 1, not entry
    // 0. With {2, 3} at speed 3, calls 1 and 2 only count, call 3 shows 3, and call 6 meets the
    // end: a repeating sequence goes back to 2, while a once-only one stays on 3 and sets
    // finished.
    struct Case {
        const char* name;
        uint32_t attributes;
        int speed;
        std::vector<int> frames;    // after calls 1, 2, ...
        std::vector<int> finished;  // likewise
        // Used by the cases that end their initializer before this field.
        std::vector<int> sequence = {2, 3};
    } cases[] = {
        {"sequence, speed 3",
         SPRITE_ATTR_SEQUENCE,
         3,
         {UNCHANGED, UNCHANGED, 3, 3, 3, 2, 2, 2, 3},
         {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"sequence once, speed 3",
         SPRITE_ATTR_SEQUENCE | SPRITE_ATTR_ONCE,
         3,
         {UNCHANGED, UNCHANGED, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}},
        {"sequence, speed 0 is speed 1", SPRITE_ATTR_SEQUENCE, 0, {3, 2, 3, 2}, {0, 0, 0, 0}},
        {"sequence, negative speed is speed 1", SPRITE_ATTR_SEQUENCE, -4, {3, 2, 3}, {0, 0, 0}},
        {"still wins over sequence", SPRITE_ATTR_STILL | SPRITE_ATTR_SEQUENCE, 1, {0, 0, 0}, {0, 0, 0}},
        {"cycle wins over sequence, speed 0",
         SPRITE_ATTR_CYCLE | SPRITE_ATTR_SEQUENCE,
         0,
         {1, 2, 3, 0, 1},
         {0, 0, 0, 0, 0}},
        {"cycle, speed 2", SPRITE_ATTR_CYCLE, 2, {0, 1, 1, 2, 2, 3, 3, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"no mode", SPRITE_ATTR_VISIBLE, 1, {UNCHANGED, UNCHANGED}, {0, 0}},
        {"three entries once, speed 1",
         SPRITE_ATTR_SEQUENCE | SPRITE_ATTR_ONCE,
         1,
         {5, 6, 6, 6, 6},
         {0, 0, 1, 1, 1},
         {4, 5, 6}},
        {"three entries, speed 1", SPRITE_ATTR_SEQUENCE, 1, {5, 6, 4, 5, 6, 4}, {0, 0, 0, 0, 0, 0}, {4, 5, 6}},
    };
    for (const Case& c : cases) {
        AnimatedRecord record;
        Sprite* s = &record.sprite;
        s->attributes = c.attributes;
        // Only cycling depends on this here: after frame 3 it returns to 0. No surfaces are
        // needed, since nothing is drawn.
        s->frame_count = 4;
        ASSERT_EQ(sprite_load_animation(s, 0, static_cast<int>(c.sequence.size()), c.sequence.data()), 1);
        sprite_set_anim_speed(s, c.speed);
        // A cycle counts on from the current frame, so it has to start inside the four frames; the
        // other modes start from the marker value.
        s->frame = c.attributes & SPRITE_ATTR_CYCLE ? 0 : UNCHANGED;
        sprite_set_animation(s, 0);
        for (size_t call = 0; call < c.frames.size(); ++call) {
            EXPECT_EQ(sprite_animate(s), 1);
            EXPECT_EQ(s->frame, c.frames[call]) << c.name << ", call " << call + 1;
            EXPECT_EQ(s->finished, c.finished[call]) << c.name << ", call " << call + 1;
        }
    }
}

TEST(SpriteAnimate, LoadedSequencesEndWithTheEndMark) {
    AnimatedRecord record;
    const int entries[] = {5, 9, 11};
    ASSERT_EQ(sprite_load_animation(&record.sprite, 15, 3, entries), 1);
    // Slot 15 is the highest one accepted; 16 and -1 are refused below.
    const int32_t* stored = record.sprite.anim_sequences[15];
    ASSERT_NE(stored, nullptr);
    // Reads one element more than was passed in, because the stored sequence is one longer to hold
    // its end mark.
    EXPECT_EQ(std::vector<int>(stored, stored + 4), (std::vector<int>{5, 9, 11, SPRITE_ANIM_END}));
    EXPECT_EQ(sprite_load_animation(&record.sprite, 16, 3, entries), 0);
    EXPECT_EQ(sprite_load_animation(&record.sprite, -1, 3, entries), 0);
}

TEST(SpriteAnimate, ChangingTheAnimationKeepsTheFrameAndTick) {
    AnimatedRecord record;
    Sprite* s = &record.sprite;
    const int walk[] = {4, 5, 6}, jump[] = {10, 11};
    sprite_load_animation(s, 0, 3, walk);
    sprite_load_animation(s, 1, 2, jump);
    s->attributes = SPRITE_ATTR_SEQUENCE;
    sprite_set_anim_speed(s, 2);
    sprite_set_animation(s, 0);
    for (int call = 0; call < 3; ++call) sprite_animate(s);  // one change, to entry 1, and one tick more
    ASSERT_EQ(s->frame, 5);
    ASSERT_EQ(s->anim_tick, 1);

    // Only the step returns to 0. The tick stays at 1, so at speed 2 a single further call brings
    // the change instead of two.
    sprite_set_animation(s, 1);
    EXPECT_EQ(s->frame, 5);
    EXPECT_EQ(s->anim_tick, 1);
    EXPECT_EQ(s->anim_step, 0);
    sprite_animate(s);  // the next change moves to entry 1 of the new sequence
    EXPECT_EQ(s->frame, 11);
}

// Level 3 writes the animation index straight into the record, keeping the step it had.
TEST(SpriteAnimate, AStepBeyondAShorterSequenceMeetsItsEnd) {
    AnimatedRecord record;
    Sprite* s = &record.sprite;
    const int longer[] = {1, 2, 3, 4, 5}, shorter[] = {8, 9};
    sprite_load_animation(s, 0, 5, longer);
    sprite_load_animation(s, 1, 2, shorter);
    s->attributes = SPRITE_ATTR_SEQUENCE;
    // The speed was never set, and 0 acts as 1, so each call advances one step and the fourth
    // reaches the last entry.
    for (int i = 0; i < 4; ++i) sprite_animate(s);
    ASSERT_EQ(s->anim_step, 4);
    // Step 4 now lies beyond 8, 9 and the end mark. The sequence has to be searched for its end
    // from the start, as indexing with the old step would read past the stored entries.
    s->animation = 1;
    sprite_animate(s);
    EXPECT_EQ(s->frame, 8);
    EXPECT_EQ(s->anim_step, 0);

    s->attributes |= SPRITE_ATTR_ONCE;
    s->animation = 0;
    // Climbs from step 0 to 4 again. That is the last entry but not yet the end, so finished is
    // still 0 before the switch.
    for (int i = 0; i < 4; ++i) sprite_animate(s);
    s->animation = 1;
    sprite_animate(s);
    // Played once, the shorter sequence holds its last entry, where the repeating one above went
    // back to its first.
    EXPECT_EQ(s->frame, 9);
    EXPECT_EQ(s->finished, 1);
}

TEST(SpriteAnimate, NoSequenceToPlayChangesNothing) {
    AnimatedRecord record;
    Sprite* s = &record.sprite;
    s->attributes = SPRITE_ATTR_SEQUENCE;
    s->frame = 3;
    EXPECT_EQ(sprite_animate(s), 0);  // slot 0 never loaded
    // Loading no entries is accepted even with a null pointer and leaves nothing to show.
    sprite_load_animation(s, 0, 0, nullptr);
    EXPECT_EQ(sprite_animate(s), 0);  // an empty sequence
    s->animation = 40;
    EXPECT_EQ(sprite_animate(s), 0);
    EXPECT_EQ(s->frame, 3);
    // The failed calls did not count as ticks either, so a sequence loaded later would start with
    // its full delay.
    EXPECT_EQ(s->anim_tick, 0);
}

// The fixture is needed for its display set-up, which provides the clip rectangle that motion is
// tested against.
class SpriteMove : public ScreenTest {};

TEST_F(SpriteMove, WrapsAndReboundsAgainstTheClipRectangle) {
    // The position is moved first and then tested, and limits are inclusive. Wrapping: 639.5 + 1 =
    // 640.5 is past 639, so the sprite restarts at 0 - 20 = -20, just out of sight. Rebounding:
    // 619 + 2 = 621 puts the right edge at 641, so the velocity changes sign, but the position
    // stays at 621 and is not pulled back.
    struct Case {
        const char* name;
        uint32_t attributes;
        float position, velocity;
        float moved_to, velocity_after;
    } cases[] = {
        {"wrap past the far edge", SPRITE_ATTR_WRAP, 639.5f, 1, -20, 1},
        {"wrap past the near edge", SPRITE_ATTR_WRAP, -20.5f, -0.5f, 639, -0.5f},
        {"wrap: on the far edge stays", SPRITE_ATTR_WRAP, 638.5f, 0.5f, 639, 0.5f},
        {"wrap: a whole width out stays", SPRITE_ATTR_WRAP, -19.5f, -0.5f, -20, -0.5f},
        {"rebound at the far edge", SPRITE_ATTR_REBOUND, 619, 2, 621, -2},
        {"rebound: touching the far edge", SPRITE_ATTR_REBOUND, 617, 2, 619, 2},
        {"rebound at the near edge", SPRITE_ATTR_REBOUND, 1, -2, -1, 2},
        {"rebound: on the near edge", SPRITE_ATTR_REBOUND, 2, -2, 0, -2},
        {"wrap is tested first", SPRITE_ATTR_WRAP | SPRITE_ATTR_REBOUND, 639.5f, 1, -20, 1},
        {"neither: free to leave", SPRITE_ATTR_VISIBLE, 1000, 5, 1005, 5},
    };
    // The vertical limits are 479 and 0, so each case moves along y as well, 160 less.
    for (const Case& c : cases)
        for (bool vertical : {false, true}) {
            Sprite s{};
            s.attributes = c.attributes;
            s.width = s.height = 20;
            // 639 - 479 = 160 moves positions near the far edge to the vertical limit. Those near
            // 0 share the same near limit and stay.
            const float shift = vertical && c.position > 300 ? 160 : 0;
            (vertical ? s.y : s.x) = c.position - shift;
            (vertical ? s.vy : s.vx) = c.velocity;
            EXPECT_EQ(sprite_move(&s), 1);
            // Worked out afresh from the result, since wrapping can carry a sprite from the far
            // side to the near one: 479.5 starts shifted, but -20 is expected unshifted.
            const float moved_shift = vertical && c.moved_to > 300 ? 160 : 0;
            // Exact comparison works because the values are whole or half numbers, which floats
            // hold without rounding.
            EXPECT_EQ(vertical ? s.y : s.x, c.moved_to - moved_shift) << c.name << (vertical ? " (y)" : " (x)");
            EXPECT_EQ(vertical ? s.vy : s.vx, c.velocity_after) << c.name << (vertical ? " (y)" : " (x)");
            EXPECT_EQ(vertical ? s.x : s.y, 0) << c.name;
        }
}

TEST_F(SpriteMove, FollowsAClipRectangleThatIsNotTheScreen) {
    clip_min_x = 100;
    clip_max_x = 199;
    Sprite s{};
    s.attributes = SPRITE_ATTR_WRAP;
    s.width = 20;
    s.x = 199.5f;
    s.vx = 1;
    sprite_move(&s);
    // The near limit counts from the clip edge: 100 - 20 = 80. Going back, 79 is less than 80, so
    // the sprite reappears at 199.
    EXPECT_EQ(s.x, 80);
    s.x = 79.5f;
    s.vx = -0.5f;
    sprite_move(&s);
    EXPECT_EQ(s.x, 199);
}

TEST(SpriteSetters, StoreTheirValuesAndTheVisibleBit) {
    Sprite s{};
    EXPECT_EQ(sprite_set_position(&s, -12, 34), 1);
    EXPECT_EQ(sprite_set_velocity(&s, 3, -4), 1);
    EXPECT_EQ(sprite_set_anim_speed(&s, 6), 1);
    EXPECT_EQ(s.x, -12);
    EXPECT_EQ(s.y, 34);
    EXPECT_EQ(s.vx, 3);
    EXPECT_EQ(s.vy, -4);
    EXPECT_EQ(s.anim_ticks_per_frame, 6);
    // Another bit is set first to show that showing and hiding change the visible bit alone.
    s.attributes = SPRITE_ATTR_SEQUENCE;
    EXPECT_EQ(sprite_show(&s), 1);
    EXPECT_EQ(s.attributes, SPRITE_ATTR_SEQUENCE | SPRITE_ATTR_VISIBLE);
    EXPECT_EQ(sprite_hide(&s), 1);
    EXPECT_EQ(s.attributes, SPRITE_ATTR_SEQUENCE);
}
