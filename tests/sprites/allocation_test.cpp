// Nothing the levels call each frame may allocate: drawing, moving, animating, contact tests.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "screen_fixture.h"
#include "sprites/collision.h"

namespace {

class SpriteFrameWork : public ScreenTest {};

TEST_F(SpriteFrameWork, AllocatesNothing) {
    Sprite rider{}, car{};
    ASSERT_EQ(sprite_create(&rider, 300, 400, 34, 68, 2, 0x14, DDSCAPS_SYSTEMMEMORY, KEY, 16), 1);
    ASSERT_EQ(sprite_create(&car, -50, 420, 90, 64, 1, 0x11, DDSCAPS_SYSTEMMEMORY, KEY, 16), 1);
    // Striped with the key: many runs a row, found when the frames are loaded, not at their first draw.
    TestBitmap stripes(34, 68, 16);
    for (int y = 0; y < 68; ++y)
        for (int x = 0; x < 34; ++x) stripes.set16(x, y, x % 3 ? static_cast<uint16_t>(0x0421 * (y % 8)) : KEY);
    for (int frame = 0; frame < 2; ++frame)
        ASSERT_EQ(sprite_load_frame(&rider, &stripes.file, frame, 0, 0, SPRITE_LOAD_PIXELS), 1);
    const int ride[] = {0, 1};
    ASSERT_EQ(sprite_load_animation(&rider, 0, 2, ride), 1);
    sprite_set_velocity(&car, 3, 0);
    car.attributes |= SPRITE_ATTR_WRAP;

    AllocationCounter counter;
    counter.start();
    int hits = 0;
    for (int frame = 0; frame < 300; ++frame) {
        sprite_animate(&rider);
        sprite_move(&car);
        sprite_draw(&rider, back_buffer);
        sprite_draw(&car, back_buffer);
        sprite_draw_scaled(&car, 213, 60, back_buffer);
        hits += sprites_collide(&rider, &car);
        surface_fill(back_buffer, BACKGROUND, nullptr);
    }
    EXPECT_EQ(counter.stop(), 0);
    EXPECT_GT(hits, 0);  // the car did pass the rider
    sprite_draw(&rider, back_buffer);
    EXPECT_EQ(screen_pixel(300, 401), BACKGROUND) << "a key column";
    EXPECT_EQ(screen_pixel(301, 401), 0x0421);
    sprite_destroy(&rider);
    sprite_destroy(&car);
}

}  // namespace
