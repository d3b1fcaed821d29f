#include "fuzz_support.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "audio/sound.h"
#include "graphics/display.h"
#include "platform/backend.h"
#include "platform/services/clock.h"
#include "platform/services/log.h"

namespace {

// This process's own file, in memory: no disk, nothing left behind, and each input written over the
// last without the cost of truncating a file on disk.
struct ScratchFile {
    int fd = memfd_create("brindleway-fuzz", 0);
    std::string path = "/proc/self/fd/" + std::to_string(fd);
};

}  // namespace

const std::string& scratch_file(const uint8_t* data, size_t size) {
    static const ScratchFile scratch;
    require(scratch.fd >= 0, "the scratch file can be made");
    const off_t length = static_cast<off_t>(size);
    require(ftruncate(scratch.fd, length) == 0 && (size == 0 || pwrite(scratch.fd, data, size, 0) == length),
            "the scratch file can be written");
    return scratch.path;
}

void open_game_once() {
    static const bool opened = [] {
        platform::Options options;
        options.headless = true;
        std::string error;
        require(platform::backend_open(options, &error), "the headless backend opens");
        platform::use_virtual_clock(true);
        // The game's own warnings (a sound whose header says another format, say) would be a line
        // for each input: the fuzzer reads none of them.
        platform::set_log_sink([](platform::LogLevel, const char*) {});
        display_init(640, 480, 16, 0);
        sound_first_init = 1;
        require(sound_init() == 1, "the sound table opens");
        return true;
    }();
    (void)opened;
}

void require(bool holds, const char* invariant) {
    if (holds) return;
    std::fprintf(stderr, "broken invariant: %s\n", invariant);
    std::abort();
}
