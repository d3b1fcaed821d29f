// A display with its back buffer for the sprite tests, and pictures made in memory.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/display.h"
#include "sprites/sprite.h"

constexpr uint16_t BACKGROUND = 0xFFFE;  // never a coded() pixel
constexpr uint16_t KEY = 0xF81F;

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(display_init(640, 480, 16, 0), 1);
        ASSERT_NE(back_buffer, nullptr);
        surface_fill(back_buffer, BACKGROUND, nullptr);
    }
    void TearDown() override { display_shutdown(); }

    static uint16_t screen_pixel(int x, int y) { return pixel_of(back_buffer, x, y); }

    static uint16_t pixel_of(Surface surface, int x, int y) {
        int pitch = 0;
        const uint16_t* p = platform::lock_pixels(surface, &pitch);
        const uint16_t v = p[y * (pitch / 2) + x];
        platform::unlock_pixels(surface);
        return v;
    }

    // Every back buffer pixel outside the rectangle [left, right) x [top, bottom) is still BACKGROUND.
    static bool untouched_outside(int left, int top, int right, int bottom) {
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (!(x >= left && x < right && y >= top && y < bottom) && screen_pixel(x, y) != BACKGROUND)
                    return false;
        return true;
    }
};

// A 16-bit (or 8-bit) picture in memory, as load_bitmap holds one: top row first, rows exactly width long.
struct TestBitmap {
    BitmapFile file{};
    std::vector<uint8_t> bytes;

    TestBitmap(int width, int height, int bit_count) : bytes(static_cast<size_t>(width) * height * bit_count / 8) {
        file.file_header.type = BITMAP_ID;
        file.info_header.width = width;
        file.info_header.height = height;
        file.info_header.bit_count = static_cast<uint16_t>(bit_count);
        file.buffer = bytes.data();
    }
    void set16(int x, int y, uint16_t value) {
        std::memcpy(&bytes[(static_cast<size_t>(y) * file.info_header.width + x) * 2], &value, 2);
    }
};

// A distinct pixel for each place of a picture up to 256 x 240, never the key nor BACKGROUND.
inline uint16_t coded(int x, int y) { return static_cast<uint16_t>(y << 8 | x); }
