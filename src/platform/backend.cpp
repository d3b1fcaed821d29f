/*
 * Keeps at most one backend open and sends pumping, presenting and turn running through its table
 * entry. backend_open installs present_frame as the display's frame sink, so a finished frame is
 * counted, shown to the observer and then handed to the backend. With none open, pumping does
 * nothing, a present still counts and succeeds, and turns run in a plain loop.
 */
#include "platform/backend.h"

#include "platform/backend_table.h"
#include "platform/services/display_device.h"
#include "platform/services/key_bindings.h"
#include "platform/services/keys.h"
#include "platform/services/messages.h"
#include "platform/services/player_settings.h"
#include "platform/testing.h"

namespace platform {
namespace {

const detail::Backend* open_backend = nullptr;
FrameObserver observer = nullptr;
int presented = 0;

// The window is SDL's natively and the page's canvas in the browser build; each build links one.
#ifdef __EMSCRIPTEN__
const detail::Backend& window_backend = detail::web_backend;
#else
const detail::Backend& window_backend = detail::sdl_backend;
#endif

const detail::Backend& chosen(const Options& options) {
    return options.headless ? detail::headless_backend : window_backend;
}

// Every shown frame ends here: it is counted, the observer sees it, then the open backend.
bool present_frame(const uint16_t* pixels, int pitch, int width, int height, int pixel_format) {
    ++presented;
    if (observer) observer(presented);
    if (!open_backend) return true;
    return open_backend->present(detail::Frame{pixels, pitch, width, height, pixel_format, presented});
}

}  // namespace

bool backend_open(const Options& options, std::string* error) {
    backend_close();
    presented = 0;
    clear_messages();
    release_all_keys();
    set_display_pixel_format(options.pixel_format);
    set_frame_sink(present_frame);
    bind_player_settings(options);
    set_key_bindings(options.key_bindings);
    const detail::Backend& backend = chosen(options);
    // open_backend is set only after open succeeds, so a failed open leaves it null and close is
    // not called for it.
    if (!backend.open(options, error)) return false;
    open_backend = &backend;
    return true;
}

void backend_close() {
    if (open_backend) open_backend->close();
    open_backend = nullptr;
}

void pump_events() {
    if (open_backend) open_backend->pump();
}

// The observer outlives opening and closing a backend; null turns it off.
void set_frame_observer(FrameObserver o) { observer = o; }

void run_turns(bool (*turn)(), uint32_t period_ms) {
    // A null run_turns entry falls through to the loop below, which ignores period_ms.
    if (open_backend && open_backend->run_turns) return open_backend->run_turns(turn, period_ms);
    while (turn()) {
    }
}

int frames_presented() { return presented; }

}  // namespace platform
