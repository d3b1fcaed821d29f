// One street frame's sprite work (120 draws of the street's sizes, most of them off the screen, 25
// contact tests, five 55-pixel colour scans) beside a plain copy of the pixels those draws cover.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "graphics/display.h"
#include "sprites/collision.h"
#include "sprites/sprite.h"

namespace {

constexpr int SCROLL = 3000;  // a place in the middle of the street
constexpr uint16_t KEY = 0xF81F;

struct Draw {
    Sprite* sprite;
    int width, height;  // as drawn
};

// The street as the first level lays it out, at one scroll position.
struct Street {
    Sprite tiles[2]{}, houses[40]{}, lawns[41]{}, manholes[16]{}, hydrants[15]{}, cars[2]{};
    Sprite rider{}, wheelchair{}, restaurant{}, apartment{};
    std::vector<Draw> draws;

    Street() {
        display_init(640, 480, 16, 0);
        for (int k = 0; k < 2; ++k) add(tiles[k], 640, 480, 640 * k - SCROLL % 640, 0, 0);
        for (int i = 0; i < 40; ++i) {
            add(houses[i], 164, 136, 246 * i + 250 + (i * 37) % 100 - SCROLL, 140, 30);
            add(lawns[i], 94, 46, 246 * i + 225 - SCROLL, 276, 10, 213, 60);
        }
        add(lawns[40], 94, 46, 25 - SCROLL, 276, 10, 213, 60);
        for (int k = 0; k < 16; ++k)
            add(manholes[k], 42, 13, 750 * (k + 1) + (k * 13) % 40 - SCROLL, k % 3 ? 328 : 455, 20);
        for (int k = 0; k < 15; ++k) add(hydrants[k], 34, 47, 1250 + 750 * k - SCROLL, k % 2 ? 298 : 430, 40);
        add(cars[0], 90, 64, 380, 330, 35);
        add(cars[1], 90, 64, 120, 420, 35);
        add(rider, 34, 68, 300, 300, 45);
        add(wheelchair, 69, 73, 1500 + 600 - SCROLL, 410, 40);
        add(restaurant, 164, 136, 25 - SCROLL, 140, 30);
        add(apartment, 164, 136, 10300 - SCROLL, 135, 30);
    }
    ~Street() {
        for (Draw& d : draws) sprite_destroy(d.sprite);
        display_shutdown();
    }

    // A sprite whose frame has key_percent of its pixels in the key colour, in runs as outlines make.
    void add(Sprite& s, int w, int h, int x, int y, int key_percent, int drawn_w = 0, int drawn_h = 0) {
        std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 2);
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) {
                const bool key = (c * 100 / w + r * 7) % 100 < key_percent;
                const uint16_t v = key ? KEY : static_cast<uint16_t>(0x0841 * ((r + c) % 31));
                std::memcpy(&pixels[(static_cast<size_t>(r) * w + c) * 2], &v, 2);
            }
        BitmapFile picture{};
        picture.info_header.width = w;
        picture.info_header.height = h;
        picture.info_header.bit_count = 16;
        picture.buffer = pixels.data();
        sprite_create(&s, x, y, w, h, 1, SPRITE_ATTR_STILL | SPRITE_ATTR_VISIBLE, DDSCAPS_SYSTEMMEMORY, KEY, 16);
        sprite_load_frame(&s, &picture, 0, 0, 0, 1);
        draws.push_back({&s, drawn_w ? drawn_w : w, drawn_h ? drawn_h : h});
    }

    void draw_all() {
        for (const Draw& d : draws)
            if (d.width == d.sprite->width && d.height == d.sprite->height)
                sprite_draw(d.sprite, back_buffer);
            else
                sprite_draw_scaled(d.sprite, d.width, d.height, back_buffer);
    }

    // The on-screen rectangle of each draw.
    std::vector<Rect> visible() const {
        std::vector<Rect> parts;
        for (const Draw& d : draws) {
            const int x = static_cast<int>(d.sprite->x), y = static_cast<int>(d.sprite->y);
            const Rect r{std::max(x, 0), std::max(y, 0), std::min(x + d.width, 640), std::min(y + d.height, 480)};
            if (r.right > r.left && r.bottom > r.top) parts.push_back(r);
        }
        return parts;
    }
};

void BM_StreetSpriteDraws(benchmark::State& state) {
    Street street;
    for (auto _ : state) {
        street.draw_all();
        benchmark::ClobberMemory();
    }
    int64_t pixels = 0;
    for (const Rect& r : street.visible()) pixels += static_cast<int64_t>(r.right - r.left) * (r.bottom - r.top);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * pixels * 2);
    state.counters["draws"] = static_cast<double>(street.draws.size());
    state.counters["on_screen"] = static_cast<double>(street.visible().size());
}
BENCHMARK(BM_StreetSpriteDraws);

// The same rectangles, copied row by row with memcpy from a screen-sized source.
void BM_MemcpyOfTheDrawnPixels(benchmark::State& state) {
    std::vector<Rect> parts = Street().visible();
    std::vector<uint16_t> source(640 * 480, 0x1234), screen(640 * 480);
    int64_t pixels = 0;
    for (const Rect& r : parts) pixels += static_cast<int64_t>(r.right - r.left) * (r.bottom - r.top);
    for (auto _ : state) {
        for (const Rect& r : parts)
            for (int y = r.top; y < r.bottom; ++y)
                std::memcpy(&screen[y * 640 + r.left], &source[y * 640 + r.left],
                            static_cast<size_t>(r.right - r.left) * 2);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * pixels * 2);
}
BENCHMARK(BM_MemcpyOfTheDrawnPixels);

// The frame's contact work: 25 sprite pairs and five 55-pixel probes that find nothing.
void BM_StreetContacts(benchmark::State& state) {
    Street street;
    std::vector<uint16_t> mask(640 * 480, 0x0000);
    const Sprite* others[] = {&street.cars[0], &street.cars[1], &street.wheelchair, &street.hydrants[3],
                              &street.manholes[2]};
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 25; ++i) hits += sprites_collide(&street.rider, i < 5 ? others[i] : &street.houses[i]);
        for (int probe = 0; probe < 5; ++probe)
            hits += region_has_color16(100 + 40 * probe, 200, 110 + 40 * probe, 204, 0x07E0, 0x001F, mask.data(), 1280);
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_StreetContacts);

}  // namespace
