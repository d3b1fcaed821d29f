#include "platform/services/clock.h"

#include <ctime>

#include "platform/testing.h"

namespace platform {
namespace {

bool virtual_mode = false;
uint32_t virtual_ticks = 0;
ClockListener listener = nullptr;

uint32_t real_ticks() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

void real_sleep_ns(long ns) {
    timespec span{ns / 1000000000L, ns % 1000000000L};
    while (nanosleep(&span, &span) != 0) {
    }
}

}  // namespace

uint32_t ticks_ms() { return virtual_mode ? virtual_ticks : real_ticks(); }

void sleep_ms(uint32_t ms) {
    if (virtual_mode)
        advance_virtual_clock(ms);
    else
        real_sleep_ns(static_cast<long>(ms) * 1000000L);
}

void pause_briefly() {
    if (virtual_mode)
        advance_virtual_clock(1);
    else
        real_sleep_ns(100000L);
}

void use_virtual_clock(bool on) { virtual_mode = on; }
bool virtual_clock() { return virtual_mode; }
void set_virtual_ticks(uint32_t ticks) { virtual_ticks = ticks; }

void advance_virtual_clock(uint32_t ms) {
    virtual_ticks += ms;
    if (listener && ms > 0) listener(ms);
}

void set_clock_listener(ClockListener l) { listener = l; }

}  // namespace platform
