// Counts the allocations this thread makes between start and stop: every form of new, and malloc,
// calloc and realloc from any library.
#pragma once
#include <cstddef>

class AllocationCounter {
public:
    void start();
    // Allocations since start.
    long stop();
    // The largest block asked for between start and stop, in bytes.
    static size_t largest();
};
