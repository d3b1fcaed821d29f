/*
 * Opens the headless backend, then the display on top of it, and closes them in the reverse order.
 * A backend that fails to open throws before display_init is reached.
 */
#include "headless_display.h"

#include <stdexcept>
#include <string>

#include "graphics/display.h"
#include "platform/backend.h"
#include "platform/testing.h"

void open_headless_backend() {
    platform::Options options;
    options.headless = true;
    std::string error;
    if (!platform::backend_open(options, &error)) throw std::runtime_error(error);
    platform::set_virtual_ticks(0);
}

HeadlessDisplay::HeadlessDisplay() {
    open_headless_backend();
    display_init(640, 480, 16, 0);
}

HeadlessDisplay::~HeadlessDisplay() {
    display_shutdown();
    platform::backend_close();
}
