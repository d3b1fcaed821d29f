// What only the tests and benchmarks ask of the platform: hooks that take a device away, set a
// clock, or count what went through.
#pragma once
#include <cstdint>

namespace platform {

// Makes the next key-table reads fail, as a keyboard taken away by the system would.
void set_keys_lost(bool lost);
bool keys_open_now();

void set_virtual_ticks(uint32_t ticks);

// Sees every block of mixed frames (interleaved left/right), in order, under the device lock.
// Set before or after opening.
using MixObserver = void (*)(void* context, const int16_t* frames, int frame_count);
void set_mix_observer(MixObserver observer, void* context);

// Makes every file written fail with error_number once more than after_bytes went into it, as a
// disk that fills would; 0 ends it.
void set_write_fault(int error_number, long after_bytes);
// Forgets the failure a written file noted (see write_failure), as a new run starts without one.
void clear_write_failure();

int pending_messages();
// Frames presented since the backend was opened.
int frames_presented();

}  // namespace platform
