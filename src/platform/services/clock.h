// The millisecond clock: real, or virtual for headless runs (a wait moves it on at once).
#pragma once
#include <cstdint>

namespace platform {

uint32_t ticks_ms();
// Gives the processor away for about ms milliseconds; on the virtual clock, moves it on by ms.
void sleep_ms(uint32_t ms);
// The short pause of a wait's last millisecond: well under a millisecond, or 1 ms on the virtual clock.
void pause_briefly();

void use_virtual_clock(bool on);
bool virtual_clock();
void advance_virtual_clock(uint32_t ms);

// Called with the milliseconds the virtual clock moved on, so the mixer can render them.
using ClockListener = void (*)(uint32_t elapsed_ms);
void set_clock_listener(ClockListener listener);

}  // namespace platform
