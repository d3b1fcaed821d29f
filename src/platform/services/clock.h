// The millisecond clock: real, or virtual for headless runs (a wait moves it on at once).
#pragma once
#include <cstdint>

namespace platform {

uint32_t ticks_ms();
// Gives the processor away until ticks_ms() reads `deadline` (returns at once when it is not ahead,
// across the counter's wrap too): one timer wake on the real clock; on the virtual clock, moves it on
// to the deadline.
void sleep_until_ms(uint32_t deadline);

void use_virtual_clock(bool on);
bool virtual_clock();
void advance_virtual_clock(uint32_t ms);

// Called on the real clock as each wait begins (the end of a turn), so the mixer can render what is
// due while the processor is still warm from the turn.
using WaitListener = void (*)();
void set_wait_listener(WaitListener listener);

// Called with the milliseconds the virtual clock moved on, so the mixer can render them.
using ClockListener = void (*)(uint32_t elapsed_ms);
void set_clock_listener(ClockListener listener);

}  // namespace platform
