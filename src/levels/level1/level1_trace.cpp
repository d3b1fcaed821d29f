// Level 1's part of the headless trace: its play state and the rider, under their own names.
#include "levels/level1/level1.h"
#include "levels/level1/level1_state.h"

void level1_trace(std::FILE* out) {
    std::fprintf(out,
                 ",\"time_remaining\":%.9g,\"scroll_total\":%d,\"level1_result\":%d,\"fall_ticks\":%d"
                 ",\"blink_ticks\":%d,\"jumping\":%d",
                 time_remaining, scroll_total, level1_result, fall_ticks, blink_ticks, jumping);
    std::fprintf(out, ",\"rider\":{\"x\":%.9g,\"y\":%.9g,\"vx\":%.9g,\"vy\":%.9g,\"animation\":%d,\"frame\":%d}",
                 rider.x, rider.y, rider.vx, rider.vy, rider.animation, rider.frame);
}
