// Picks and runs one of the backends: a window (SDL's, or the page's canvas in the browser build), or
// a headless run on a virtual clock.
#pragma once
#include <cstdint>
#include <string>

#include "platform/settings_types.h"

namespace platform {

// Starts the backend the options choose (closing any open one). False with a one-line reason when it
// cannot run; no backend is open then.
bool backend_open(const Options& options, std::string* error);
void backend_close();

// Reads the open backend's pending events into the key table and the message queue.
void pump_events();

// Called after every presented frame with its number, counting from 1.
using FrameObserver = void (*)(int frame);
void set_frame_observer(FrameObserver observer);

// Runs turns until one returns false: back to back natively and headless, where each turn waits out
// its own period; in the page, one turn per period of page time on the browser's animation frames.
void run_turns(bool (*turn)(), uint32_t period_ms);

}  // namespace platform
