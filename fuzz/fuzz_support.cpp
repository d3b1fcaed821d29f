#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "audio/sound.h"
#include "graphics/display.h"
#include "platform/backend.h"
#include "platform/services/clock.h"

namespace {

// This process's own file, removed when the process ends.
struct ScratchFile {
    std::string path =
        (std::filesystem::temp_directory_path() / ("brindleway-fuzz-" + std::to_string(getpid()))).string();
    ~ScratchFile() { std::remove(path.c_str()); }
};

}  // namespace

const std::string& scratch_file(const uint8_t* data, size_t size) {
    static const ScratchFile scratch;
    const std::string& path = scratch.path;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    require(file != nullptr, "the scratch file can be written");
    if (size) std::fwrite(data, 1, size, file);
    std::fclose(file);
    return path;
}

void open_game_once() {
    static const bool opened = [] {
        platform::Options options;
        options.headless = true;
        std::string error;
        require(platform::backend_open(options, &error), "the headless backend opens");
        platform::use_virtual_clock(true);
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
