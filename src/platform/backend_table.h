// The backends behind backend.h, one entry each: backend_open picks one, and every call after that
// goes through its entry.
#pragma once
#include <cstdint>
#include <string>
#include "platform/backend.h"

namespace platform::detail {

// A finished frame as the display hands it on, numbered from 1.
struct Frame {
    const uint16_t* pixels;
    int pitch;  // bytes
    int width, height;
    int pixel_format;  // 16 or 15
    int number;
};

struct Backend {
    // False with a one-line reason when it cannot run; nothing is held then.
    bool (*open)(const Options& options, std::string* error);
    void (*close)();
    // Reads pending events into the key table and the message queue.
    void (*pump)();
    // Shows the frame; called after the frame observer has seen it.
    bool (*present)(const Frame& frame);
    // Runs the turns its own way; null runs them back to back, each waiting out its own period.
    void (*run_turns)(bool (*turn)(), uint32_t period_ms);
};

extern const Backend sdl_backend;       // a real window
extern const Backend headless_backend;  // the virtual clock, scripted input, PNG captures
extern const Backend web_backend;       // the browser build's window: the page's canvas

}  // namespace platform::detail
