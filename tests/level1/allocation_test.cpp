// A running Level 1 frame allocates nothing on the game's thread: play, traffic, falls, result.
#include <cstdlib>
#include <new>

#include "level1_fixture.h"
#include "levels/level1/level1.h"

namespace {
thread_local bool counting = false;
thread_local long allocations = 0;

void* counted(std::size_t size)
{
    if (counting) ++allocations;
    return std::malloc(size ? size : 1);
}
void* counted_or_throw(std::size_t size)
{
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

namespace {

class Level1Allocations : public Level1Test {};

TEST_F(Level1Allocations, FramesAllocateNothing)
{
    game_->press("RIGHT");
    level1_frame();  // the first frame starts the track and the cars
    counting = true;
    for (int frame = 0; frame < 300; frame++) level1_frame();  // riding, scrolling, falling
    const int scrolled = scroll_total;
    level1_result = LEVEL1_LOST;
    level1_frame();
    game_->press("RETURN");
    level1_frame();  // the reset
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(scrolled, 0) << "the street did scroll";
    EXPECT_EQ(scroll_total, 0) << "and was reset";
}

}  // namespace
