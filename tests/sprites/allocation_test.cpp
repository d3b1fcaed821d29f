// Nothing the levels call each frame may allocate: drawing, moving, animating, contact tests.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "screen_fixture.h"
#include "sprites/collision.h"

namespace {
std::atomic<long> allocations{0};

// Every form of new counts, so that the whole program's allocations pass through here.
void* counted(std::size_t size) {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void* counted_or_throw(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return counted_or_throw(size); }
void* operator new[](std::size_t size) { return counted_or_throw(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

class SpriteFrameWork : public ScreenTest {};

TEST_F(SpriteFrameWork, AllocatesNothing) {
    Sprite rider{}, car{};
    ASSERT_EQ(sprite_create(&rider, 300, 400, 34, 68, 2, 0x14, DDSCAPS_SYSTEMMEMORY, KEY, 16), 1);
    ASSERT_EQ(sprite_create(&car, -50, 420, 90, 64, 1, 0x11, DDSCAPS_SYSTEMMEMORY, KEY, 16), 1);
    const int ride[] = {0, 1};
    ASSERT_EQ(sprite_load_animation(&rider, 0, 2, ride), 1);
    sprite_set_velocity(&car, 3, 0);
    car.attributes |= SPRITE_ATTR_WRAP;

    const long before = allocations.load();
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
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_GT(hits, 0);  // the car did pass the rider
    sprite_destroy(&rider);
    sprite_destroy(&car);
}
