// Sends this process's standard error to /dev/null for a while: the libraries behind SDL's audio
// (ALSA) and video (Wayland) and FluidSynth's loaders print their own complaints there when a
// device, a display or a SoundFont is missing or damaged, and we say what went wrong in one line
// of ours instead.
#pragma once

namespace platform {

class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace platform
