/*
 * Opens the display, keeps its surfaces, clip lists and palette in globals, and presents the back
 * buffer. display_init must come first: it creates the surfaces, picks the 16-bit packing function
 * and sets the clip limits that drawing code relies on. A frame is then drawn between
 * back_buffer_lock and back_buffer_unlock and shown by display_flip, which refuses to run while a
 * kept lock is held. display_shutdown releases the objects and clears the pointers to them.
 */
#include "graphics/display.h"

#include "graphics/bitmap.h"
#include "graphics/error_log.h"
#include "platform/services/display_device.h"
#include "platform/services/text_render.h"

DisplayObject* ddraw_object = nullptr;
Surface primary_surface = nullptr;
Surface back_buffer = nullptr;
Clipper* back_buffer_clipper = nullptr;
Clipper* window_clipper = nullptr;
DisplayPalette* palette_object = nullptr;
PaletteEntry display_palette[256];
int screen_width = 640, screen_height = 480, screen_bpp = 16, pixel_format = 16, windowed_mode = 0;
// These limits are inclusive, so a width of 640 gives a clip_max_x of 639.
int clip_min_x = 0, clip_min_y = 0, clip_max_x = 639, clip_max_y = 479;
// A non-null pointer here means that the surface is locked through the kept-lock functions below;
// the pitch beside it is valid for just that long.
uint8_t* primary_memory = nullptr;
int primary_pitch = 0;
uint8_t* back_buffer_memory = nullptr;
int back_buffer_pitch = 0;
int window_client_x = 0, window_client_y = 0;

// Drops the low bits of each 8-bit channel: (255, 128, 64) becomes 31, 32 and 8, which pack to
// 0xFC08. The masks keep an out-of-range channel from spilling into its neighbours.
uint16_t pack565(int red, int green, int blue) {
    return static_cast<uint16_t>(((red >> 3) & 0x1F) << 11 | ((green >> 2) & 0x3F) << 5 | ((blue >> 3) & 0x1F));
}

// Green loses one more bit than in pack565, so (255, 128, 64) becomes 31, 16 and 8, packed as
// 0x7E08.
uint16_t pack555(int red, int green, int blue) {
    return static_cast<uint16_t>(((red >> 3) & 0x1F) << 10 | ((green >> 3) & 0x1F) << 5 | ((blue >> 3) & 0x1F));
}

// Holds the packing that matches the display once display_init has run; colours packed earlier use
// 5.6.5 and may not suit it.
uint16_t (*rgb16)(int, int, int) = pack565;

namespace {

// The full-screen flip is retried a bounded number of times instead of forever.
constexpr int FLIP_ATTEMPTS = 8;

bool open_palette() {
    // The entries are cleared first because the palette reader leaves untouched whatever the text
    // does not supply, and a file that can't be read leaves them all zero.
    for (PaletteEntry& entry : display_palette) entry = PaletteEntry{};
    palette_load_file("PALDATA2.PAL", display_palette);
    // This runs after the load, since it replaces the flags read from the file for the first and
    // last ten entries.
    if (windowed_mode) {
        for (int i = 0; i < 10; ++i) display_palette[i].flags = 2;
        for (int i = 246; i < 256; ++i) display_palette[i].flags = 2;
    }
    palette_object = new DisplayPalette{};
    // The palette object gets its own copy, so a later change to display_palette does not reach it
    // by itself.
    for (int i = 0; i < 256; ++i) palette_object->entries[i] = display_palette[i];
    return true;
}

}  // namespace

int display_init(int width, int height, int bits_per_pixel, int windowed) {
    if (!platform::display_open(width, height)) return 0;
    ddraw_object = new DisplayObject{width, height, bits_per_pixel};
    screen_bpp = bits_per_pixel;
    screen_height = height;
    screen_width = width;
    windowed_mode = windowed;
    primary_surface = platform::surface_new(width, height);
    if (!primary_surface) return 0;
    platform::text_open();
    // The format is known only after the display is open, and it must be settled before callers
    // pack colours through rgb16.
    pixel_format = platform::display_pixel_format();
    log_write("\npixel format = %d", pixel_format);
    if (pixel_format == 15) {
        rgb16 = pack555;
        log_write("\npixel format = 5.5.5");
    } else {
        rgb16 = pack565;
        log_write("\npixel format = 5.6.5");
    }
    back_buffer = windowed ? surface_create(width, height, 0, 0) : platform::surface_new(width, height);
    if (!back_buffer) return 0;
    if (screen_bpp == 8 && !open_palette()) return 0;
    if (!windowed) surface_fill(primary_surface, 0, nullptr);
    surface_fill(back_buffer, 0, nullptr);
    clip_min_x = 0;
    clip_min_y = 0;
    clip_max_x = width - 1;
    clip_max_y = height - 1;
    // Unlike the clip limits, the rectangle's right and bottom edges are exclusive, so it takes
    // the full width and height.
    Rect screen{0, 0, width, height};
    back_buffer_clipper = surface_attach_clipper(back_buffer, 1, &screen);
    if (windowed) {
        window_clipper = new Clipper{32, 1, 1, 16, screen, {screen}};
        platform::surface_set_clip_list(primary_surface, &screen, 1);
    }
    return 1;
}

int display_shutdown() {
    delete back_buffer_clipper;
    back_buffer_clipper = nullptr;
    delete window_clipper;
    window_clipper = nullptr;
    delete palette_object;
    palette_object = nullptr;
    platform::surface_free(back_buffer);
    back_buffer = nullptr;
    platform::surface_free(primary_surface);
    primary_surface = nullptr;
    // The kept pointers led into the surfaces just freed; left set, they would make a later lock
    // return dead memory and display_flip refuse.
    primary_memory = back_buffer_memory = nullptr;
    primary_pitch = back_buffer_pitch = 0;
    delete ddraw_object;
    ddraw_object = nullptr;
    platform::text_close();
    platform::display_close();
    return 1;
}

// The low 16 bits of color_key become the surface's source colour key. The caller owns the result
// and gives it back through surface_release.
Surface surface_create(int width, int height, uint32_t memory_flags, int color_key) {
    (void)memory_flags;  // every surface lives in ordinary memory
    Surface surface = platform::surface_new(width, height);
    if (!surface) return nullptr;
    platform::surface_set_color_key(surface, static_cast<uint16_t>(color_key));
    return surface;
}

void surface_release(Surface surface) { platform::surface_free(surface); }

// The caller owns the returned clipper. A count of 0 is accepted and gives an empty list, whose
// bound stays inverted.
Clipper* surface_attach_clipper(Surface surface, int count, const Rect* rects) {
    if (!surface || count < 0 || (count > 0 && !rects)) return nullptr;
    // The bound starts inside out so that the first rectangle replaces every side: {10, 20, 110,
    // 70} and {50, 0, 200, 40} end as {10, 0, 200, 70}.
    Clipper* clipper = new Clipper{32, 1, count, 16 * count, Rect{64000, 64000, -64000, -64000}, {}};
    clipper->rects.assign(rects, rects + count);
    for (const Rect& r : clipper->rects) {
        if (r.left < clipper->bound.left) clipper->bound.left = r.left;
        if (r.top < clipper->bound.top) clipper->bound.top = r.top;
        if (r.right > clipper->bound.right) clipper->bound.right = r.right;
        if (r.bottom > clipper->bound.bottom) clipper->bound.bottom = r.bottom;
    }
    platform::surface_set_clip_list(surface, clipper->rects.data(), count);
    return clipper;
}

int surface_fill(Surface surface, uint16_t colour, const Rect* rect) {
    platform::fill(surface, rect, colour);
    return 1;
}

int draw_filled_rect(int left, int top, int right, int bottom, int colour, Surface surface) {
    Rect area{left, top, right, bottom};
    platform::fill(surface, &area, static_cast<uint16_t>(colour));
    return 1;
}

int display_flip() {
    // A pointer still held from a lock means drawing is not finished, so nothing is presented
    // until both surfaces are unlocked.
    if (primary_memory || back_buffer_memory) return 0;
    if (!back_buffer) return 0;
    if (!windowed_mode) {
        for (int attempt = 0; attempt < FLIP_ATTEMPTS; ++attempt)
            if (platform::display_present(back_buffer)) return 1;
        return 0;
    }
    return platform::display_present(back_buffer) ? 1 : 0;
}

// Returns at once without waiting, so it can't be used to pace frames.
int display_wait_vsync() { return 1; }

uint8_t* surface_lock(Surface surface, int* pitch) {
    if (!surface) {
        if (pitch) *pitch = 0;
        return nullptr;
    }
    int row_pitch = 0;
    uint8_t* memory = reinterpret_cast<uint8_t*>(platform::lock_pixels(surface, &row_pitch));
    // A failed lock reports a pitch of 0, so the caller never gets a row length without memory to
    // go with it.
    if (pitch) *pitch = memory ? row_pitch : 0;
    return memory;
}

int surface_unlock(Surface surface) {
    if (!surface) return 0;
    platform::unlock_pixels(surface);
    return 1;
}

namespace {

// Locks do not nest: a second call returns the same address without locking again, and a single
// unlock then ends the lock for every holder.
uint8_t* lock_kept(Surface surface, uint8_t** memory, int* pitch) {
    if (*memory) return *memory;
    *memory = surface_lock(surface, pitch);
    return *memory;
}

int unlock_kept(Surface surface, uint8_t** memory, int* pitch) {
    if (!*memory) return 0;
    surface_unlock(surface);
    *memory = nullptr;
    *pitch = 0;
    return 1;
}

}  // namespace

// The return value carries just the address; the row length is left in primary_pitch or
// back_buffer_pitch.
uint8_t* primary_lock() { return lock_kept(primary_surface, &primary_memory, &primary_pitch); }
int primary_unlock() { return unlock_kept(primary_surface, &primary_memory, &primary_pitch); }
uint8_t* back_buffer_lock() { return lock_kept(back_buffer, &back_buffer_memory, &back_buffer_pitch); }
int back_buffer_unlock() { return unlock_kept(back_buffer, &back_buffer_memory, &back_buffer_pitch); }
