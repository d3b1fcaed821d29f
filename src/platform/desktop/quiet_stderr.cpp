/*
 * Points standard error at /dev/null while the object lives, with a duplicate in saved_ to restore
 * it; if opening or duplicating fails, output stays as it was.
 */
#include "platform/desktop/quiet_stderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

QuietStderr::QuietStderr() {
    std::fflush(stderr);
    int null_device = open("/dev/null", O_WRONLY);
    if (null_device < 0) return;
    saved_ = dup(STDERR_FILENO);
    if (saved_ >= 0) dup2(null_device, STDERR_FILENO);
    close(null_device);
}

QuietStderr::~QuietStderr() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

}  // namespace platform
