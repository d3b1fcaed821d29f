// Full-screen Image draws and fills, each beside a plain copy of the same 640 x 480 x 2 bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "graphics/image.h"
#include "platform/surfaces.h"

namespace {

constexpr int WIDTH = 640, HEIGHT = 480, PITCH = WIDTH * 2;
constexpr size_t SCREEN_BYTES = size_t(WIDTH) * HEIGHT * 2;

// A full-screen picture with runs of transparent 0 pixels between coloured ones, like a page
// drawn over the street.
struct ScreenImage {
    ScreenImage() {
        image_create(&image, 0, 0, WIDTH, HEIGHT, 16);
        uint16_t* pixels = reinterpret_cast<uint16_t*>(image.buffer);
        for (int i = 0; i < WIDTH * HEIGHT; ++i)
            pixels[i] = (i / 7) % 3 == 0 ? 0 : uint16_t(0x1000 + i % 4096);
        image.attributes |= IMAGE_LOADED;
    }
    ~ScreenImage() { image_destroy(&image); }
    Image image{};
};

void BM_MemcpyScreen(benchmark::State& state) {
    std::vector<uint8_t> source(SCREEN_BYTES, 0x5A), screen(SCREEN_BYTES);
    for (auto _ : state) {
        std::memcpy(screen.data(), source.data(), SCREEN_BYTES);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(SCREEN_BYTES));
}
BENCHMARK(BM_MemcpyScreen);

void BM_ImageDraw(benchmark::State& state) {
    const int transparent = int(state.range(0));
    ScreenImage picture;
    std::vector<uint8_t> screen(SCREEN_BYTES);
    for (auto _ : state) {
        image_draw(&picture.image, screen.data(), PITCH, transparent);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(SCREEN_BYTES));
    state.SetLabel(transparent ? "transparent" : "opaque");
}
BENCHMARK(BM_ImageDraw)->Arg(0)->Arg(1);

void BM_PlatformFillScreen(benchmark::State& state) {
    platform::PixelSurface* surface = platform::surface_new(WIDTH, HEIGHT);
    uint16_t value = 0;
    for (auto _ : state) {
        platform::fill(surface, nullptr, ++value);
        benchmark::ClobberMemory();
    }
    platform::surface_free(surface);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(SCREEN_BYTES));
}
BENCHMARK(BM_PlatformFillScreen);

}  // namespace
