/*
 * Serves one 32-bit millisecond count from either the monotonic clock or a counter that moves only
 * when told. Waiting sleeps in the first mode; in the second it adds the remaining time and
 * reports it to the clock listener.
 */
#include "platform/services/clock.h"

#include <ctime>

#include "platform/testing.h"

namespace platform {
namespace {

bool virtual_mode = false;
uint32_t virtual_ticks = 0;
ClockListener listener = nullptr;
WaitListener wait_listener = nullptr;

uint64_t real_ms() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
}

// Milliseconds from now to the deadline; not positive once it is reached or behind.
int32_t ms_until(uint32_t deadline, uint32_t now) { return static_cast<int32_t>(deadline - now); }

// One absolute sleep to the start of the deadline's millisecond, so a wait never drifts nor polls.
void real_sleep_until(uint32_t deadline) {
    // Runs before the time is read, so what the listener spends comes out of the wait instead of
    // lengthening it.
    if (wait_listener) wait_listener();
    const uint64_t now = real_ms();
    const int32_t left = ms_until(deadline, static_cast<uint32_t>(now));
    if (left <= 0) return;
    // The sleep needs the full 64-bit time, which the 32-bit deadline lacks: now 4294967290 and
    // deadline 4 leave 10, so due is 4294967300.
    const uint64_t due = now + static_cast<uint64_t>(left);
    const timespec at{static_cast<time_t>(due / 1000u), static_cast<long>(due % 1000u) * 1000000L};
    // An interrupted sleep starts again towards the same absolute time.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != 0) {
    }
}

}  // namespace

uint32_t ticks_ms() { return virtual_mode ? virtual_ticks : static_cast<uint32_t>(real_ms()); }

void sleep_until_ms(uint32_t deadline) {
    if (!virtual_mode) return real_sleep_until(deadline);
    const int32_t left = ms_until(deadline, virtual_ticks);
    if (left > 0) advance_virtual_clock(static_cast<uint32_t>(left));
}

void use_virtual_clock(bool on) { virtual_mode = on; }
bool virtual_clock() { return virtual_mode; }
void set_virtual_ticks(uint32_t ticks) { virtual_ticks = ticks; }

void advance_virtual_clock(uint32_t ms) {
    virtual_ticks += ms;
    if (listener && ms > 0) listener(ms);
}

void set_clock_listener(ClockListener l) { listener = l; }
void set_wait_listener(WaitListener l) { wait_listener = l; }

}  // namespace platform
