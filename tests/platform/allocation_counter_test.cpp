// The allocation counter the no-allocation tests rely on: it must see every kind of allocation,
// in a plain build and under the sanitizers alike.
#include "allocation_counter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

// Where each block goes before it is freed, so the compiler cannot leave the pair out.
void* volatile kept;

TEST(AllocationCounter, CountsNewMallocAndTheCLibrarysOwn) {
    AllocationCounter counter;
    const struct {
        const char* what;
        void (*allocate)();
    } cases[] = {
        {"new", [] { kept = new int(7), delete static_cast<int*>(kept); }},
        {"new[]", [] { kept = new char[100], delete[] static_cast<char*>(kept); }},
        {"malloc", [] { kept = std::malloc(64), std::free(kept); }},
        {"calloc", [] { kept = std::calloc(4, 16), std::free(kept); }},
        {"strdup", [] { kept = strdup("from the C library"), std::free(kept); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        counter.start();
        c.allocate();
        EXPECT_GE(counter.stop(), 1);
    }
    counter.start();
    kept = std::malloc(300000), std::free(kept);
    kept = std::malloc(20), std::free(kept);
    counter.stop();
    EXPECT_EQ(AllocationCounter::largest(), 300000u);

    counter.start();
    volatile int sum = 0;
    for (int i = 0; i < 100; ++i) sum = sum + i;
    EXPECT_EQ(counter.stop(), 0);
}

}  // namespace
