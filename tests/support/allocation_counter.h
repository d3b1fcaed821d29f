// Counts the allocations this thread makes between start and stop: every form of new, and malloc,
// calloc and realloc from any library.
#pragma once

class AllocationCounter {
public:
    void start();
    // Allocations since start.
    long stop();
};
