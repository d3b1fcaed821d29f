// Bitmap files through what the game does with a loaded picture: image areas drawn to the back
// buffer, sprite frames cut at cells and corners and drawn, a full-screen load, and a colour scan
// of the pixels as the collision pictures get. The loader's own promises are bitmap's.
#include <algorithm>
#include <cstring>

#include "fuzz_support.h"
#include "graphics/bitmap.h"
#include "graphics/image.h"
#include "platform/services/files.h"
#include "sprites/collision.h"
#include "sprites/sprite.h"

namespace {

constexpr int COLOR_KEY = 0xF81F;

// Frames the size of the picture's corner, up to 64 x 64, cut from the first cells, from the far
// corner and from one pixel past it (which the loader must refuse).
void cut_sprite_frames(const BitmapFile& bitmap) {
    const int width = bitmap.info_header.width, height = bitmap.info_header.height;
    const int frame_width = std::min(width, 64), frame_height = std::min(height, 64);
    Sprite sprite{};
    if (!sprite_create(&sprite, 0, 0, frame_width, frame_height, 4, SPRITE_ATTR_VISIBLE, DDSCAPS_SYSTEMMEMORY,
                       COLOR_KEY, 16))
        return;
    const bool wide = bitmap.info_header.bit_count == 16;
    auto load = wide ? sprite_load_frame : sprite_load_frame8;
    load(&sprite, &bitmap, 0, 0, 0, 0);
    load(&sprite, &bitmap, 1, 1, 1, 0);
    const bool corner = load(&sprite, &bitmap, 2, width - frame_width, height - frame_height, 1);
    require(!wide || corner, "a frame that ends on the picture's far corner loads");
    require(!load(&sprite, &bitmap, 3, width - frame_width + 1, 0, 1), "a frame past the right edge is refused");
    if (wide) {
        sprite_set_position(&sprite, width % 700 - 30, height % 500 - 10);
        sprite_draw(&sprite, back_buffer);
        sprite_draw_scaled(&sprite, frame_width * 2, frame_height / 2 + 1, back_buffer);
    }
    sprite_destroy(&sprite);
}

void draw_image_areas(const BitmapFile& bitmap) {
    const int width = bitmap.info_header.width, height = bitmap.info_header.height;
    const bool wide = bitmap.info_header.bit_count == 16;
    Image image{};
    if (!image_create(&image, 3, 5, std::min(width, 320), std::min(height, 240), wide ? 16 : 8)) return;
    if (wide) {
        image_load(&image, &bitmap, 0, 0, 1);
        int pitch = 0;
        if (uint8_t* memory = surface_lock(back_buffer, &pitch)) {
            image_draw(&image, memory, pitch, 1);
            surface_unlock(back_buffer);
        }
        const uint16_t* pixels = reinterpret_cast<const uint16_t*>(bitmap.buffer);
        region_has_color16(0, 0, width - 1, height - 1, 0xFFFF, 0x0000, pixels, width * 2);
    } else {
        image_load8(&image, &bitmap, 0, 0, 1);
        static uint8_t screen8[640 * 480];
        image_draw8(&image, screen8, 640, 1);
        region_has_color_range8(0, 0, width - 1, height - 1, 10, 20, bitmap.buffer, width);
    }
    image_scroll(&image, 7, 0);
    image_destroy(&image);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    open_game_once();
    const std::string& path = scratch_file(data, size);
    BitmapFile bitmap{};
    if (bitmap_load(&bitmap, path.c_str())) {
        cut_sprite_frames(bitmap);
        draw_image_areas(bitmap);
        bitmap_unload(&bitmap);
    }
    Image screen{};
    image_load_screen(&screen, path.c_str());
    image_destroy(&screen);
    platform::clear_file_report();
    return 0;
}
