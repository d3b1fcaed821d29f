#include "platform/backend.h"

#include "platform/backend_internal.h"
#include "platform/display_device.h"
#include "platform/keys.h"
#include "platform/messages.h"

namespace platform {
namespace {

Options current;
bool is_open = false;
FrameObserver observer = nullptr;
int presented = 0;

}  // namespace

bool backend_open(const Options& options, std::string* error) {
    current = options;
    presented = 0;
    clear_messages();
    release_all_keys();
    set_display_pixel_format(options.pixel_format);
    bool ok = options.headless ? detail::headless_open(options, error) : detail::window_open(options, error);
    is_open = ok;
    return ok;
}

void backend_close() {
    if (!is_open) return;
    if (current.headless)
        detail::headless_close();
    else
        detail::window_close();
    is_open = false;
    current = Options{};
}

bool backend_is_open() { return is_open; }
const Options& backend_options() { return current; }
bool headless() { return !is_open || current.headless; }

void pump_events() {
    if (is_open && !current.headless) detail::window_pump();
}

void set_frame_observer(FrameObserver o) { observer = o; }
int frames_presented() { return presented; }

namespace detail {

// Every backend's present ends here: count the frame, let the observer see it, then the run's script.
void frame_presented() {
    ++presented;
    if (observer) observer(presented);
    if (is_open && current.headless) headless_after_present(presented);
}

}  // namespace detail
}  // namespace platform
