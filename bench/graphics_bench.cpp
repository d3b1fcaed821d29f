// Full-screen Image draws and fills, each beside a plain copy of the same 640 x 480 x 2 bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "graphics/image.h"
#include "platform/services/surfaces.h"

namespace {

constexpr int WIDTH = 640, HEIGHT = 480, PITCH = WIDTH * 2;
constexpr size_t SCREEN_BYTES = static_cast<size_t>(WIDTH) * HEIGHT * 2;

// A full-screen picture with runs of transparent 0 pixels between coloured ones, like a page
// drawn over the street.
struct ScreenImage {
    ScreenImage() {
        image_create(&image, 0, 0, WIDTH, HEIGHT, 16);
        uint16_t* pixels = reinterpret_cast<uint16_t*>(image.buffer);
        // Counting straight through the buffer, pixels 0 to 6 are 0, 7 to 20 are coloured and 21
        // starts the next run of 0, so a third of the picture is transparent. Coloured values stay
        // within 0x1000 to 0x1FFF, so none of them is 0 by accident.
        for (int i = 0; i < WIDTH * HEIGHT; ++i)
            pixels[i] = (i / 7) % 3 == 0 ? 0 : static_cast<uint16_t>(0x1000 + i % 4096);
        // The pixels went straight into the buffer without an image_load call, so the loaded flag
        // is set by hand.
        image.attributes |= IMAGE_LOADED;
    }
    ~ScreenImage() { image_destroy(&image); }
    Image image{};
};

void BM_MemcpyScreen(benchmark::State& state) {
    std::vector<uint8_t> source(SCREEN_BYTES, 0x5A), screen(SCREEN_BYTES);
    for (auto _ : state) {
        std::memcpy(screen.data(), source.data(), SCREEN_BYTES);
        // Makes the compiler assume the copied bytes are read, so it can't drop the memcpy as dead
        // work.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(SCREEN_BYTES));
}
BENCHMARK(BM_MemcpyScreen);

// Both runs draw the same picture, so they differ only in the flag passed to image_draw. The byte
// count is the full 614400 a draw in either mode, transparent pixels included.
void BM_ImageDraw(benchmark::State& state) {
    const int transparent = static_cast<int>(state.range(0));
    ScreenImage picture;
    std::vector<uint8_t> screen(SCREEN_BYTES);
    for (auto _ : state) {
        image_draw(&picture.image, screen.data(), PITCH, transparent);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(SCREEN_BYTES));
    state.SetLabel(transparent ? "transparent" : "opaque");
}
BENCHMARK(BM_ImageDraw)->Arg(0)->Arg(1);

void BM_PlatformFillScreen(benchmark::State& state) {
    platform::PixelSurface* surface = platform::surface_new(WIDTH, HEIGHT);
    uint16_t value = 0;
    for (auto _ : state) {
        // The colour changes on each pass, starting at 1 and wrapping from 65535 to 0.
        platform::fill(surface, nullptr, ++value);
        benchmark::ClobberMemory();
    }
    platform::surface_free(surface);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(SCREEN_BYTES));
}
BENCHMARK(BM_PlatformFillScreen);

// A rider-sized frame (34 x 68) with a quarter of its pixels key-coloured, blitted keyed onto a
// screen, beside a copy of the same rows.
constexpr int SPRITE_W = 34, SPRITE_H = 68;
constexpr uint16_t KEY = 0xF81F;

void BM_KeyedSpriteBlit(benchmark::State& state) {
    platform::PixelSurface* screen = platform::surface_new(WIDTH, HEIGHT);
    platform::PixelSurface* sprite = platform::surface_new(SPRITE_W, SPRITE_H);
    platform::surface_set_color_key(sprite, KEY);
    int pitch = 0;
    uint16_t* pixels = platform::lock_pixels(sprite, &pitch);
    // Pixels 0, 4, 8 and so on take the key, 578 of the 2312. The others run from 0x1001 to 0x1907
    // at most, so none matches KEY.
    for (int i = 0; i < SPRITE_W * SPRITE_H; ++i) pixels[i] = i % 4 == 0 ? KEY : static_cast<uint16_t>(0x1000 + i);
    platform::unlock_pixels(sprite);
    const platform::Rect to{300, 250, 300 + SPRITE_W, 250 + SPRITE_H};
    for (auto _ : state) {
        platform::blit(screen, &to, sprite, nullptr, true);
        benchmark::ClobberMemory();
    }
    platform::surface_free(sprite);
    platform::surface_free(screen);
    // Counts all 4624 bytes of the sprite, keyed pixels included, to match the row copy below.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * SPRITE_W * SPRITE_H * 2);
}
BENCHMARK(BM_KeyedSpriteBlit);

void BM_MemcpySpriteRows(benchmark::State& state) {
    std::vector<uint16_t> sprite(SPRITE_W * SPRITE_H, 0x1234), screen(WIDTH * HEIGHT);
    for (auto _ : state) {
        // Screen rows lie WIDTH pixels apart, so each 68-byte sprite row needs its own copy. Row 0
        // lands at index 250 * 640 + 300 = 160300, the blit's top left corner.
        for (int y = 0; y < SPRITE_H; ++y)
            std::memcpy(&screen[(250 + y) * WIDTH + 300], &sprite[y * SPRITE_W], SPRITE_W * 2);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * SPRITE_W * SPRITE_H * 2);
}
BENCHMARK(BM_MemcpySpriteRows);

}  // namespace
