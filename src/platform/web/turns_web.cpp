// The page's turns: the browser calls us on each animation frame with its page time, and we run
// the turns that time has come to, one per period, so the game keeps its pace whatever the
// display's refresh rate. Between frames the page is the browser's: nothing waits or spins.
#include <emscripten/emscripten.h>

#include "platform/backend.h"

namespace platform {
namespace {

// After a longer gap (a hidden tab, a debugger stop) the game resumes where it was rather than racing.
constexpr int kMostTurnsPerFrame = 10;

EM_ASYNC_JS(double, next_animation_frame, (),
            { return await new Promise(resolve = > requestAnimationFrame(resolve)); });

}  // namespace

void run_turns(bool (*turn)(), uint32_t period_ms) {
    if (headless()) {
        while (turn()) {
        }
        return;
    }
    double due = -1.0;
    for (;;) {
        const double now = next_animation_frame();
        if (due < 0.0) due = now;
        for (int ran = 0; due <= now; ++ran) {
            if (ran == kMostTurnsPerFrame) {
                due = now + period_ms;
                break;
            }
            if (!turn()) return;
            due += period_ms;
        }
    }
}

}  // namespace platform
