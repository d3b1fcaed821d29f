// Counts the allocations this thread makes between start and stop, through every form of new.
#pragma once

class AllocationCounter {
public:
    void start();
    // Allocations since start.
    long stop();
};
