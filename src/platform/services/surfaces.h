// Off-screen surfaces of 16-bit pixels in ordinary memory, with a source colour key and a clip list,
// and the blits and fills that draw on them.
#pragma once
#include <cstdint>

namespace platform {

// Left and top inclusive, right and bottom exclusive.
struct Rect {
    int32_t left, top, right, bottom;
};

struct PixelSurface;

PixelSurface* surface_new(int width, int height);
void surface_free(PixelSurface* surface);
int surface_width(const PixelSurface* surface);
int surface_height(const PixelSurface* surface);

void surface_set_color_key(PixelSurface* surface, uint16_t key);
// Blits onto the surface are cut to these rectangles; without a list, to the surface itself.
void surface_set_clip_list(PixelSurface* surface, const Rect* rects, int count);

// Finds the runs of pixels without the key colour, which keyed blits from the surface copy. A blit
// finds them itself when the pixels or the key changed since (the first time it may allocate): a
// picture's loader calls this once it is written, so that drawing it allocates nothing.
void surface_find_opaque_runs(PixelSurface* surface);

// Whether a keyed blit from the whole surface covers every pixel it lands on: no pixel is of the
// key colour (or the surface has no key). Finds the runs first when they are stale.
bool surface_opaque(PixelSurface* surface);

// Pixel memory and pitch in bytes; the memory stays put for the surface's life.
uint16_t* lock_pixels(PixelSurface* surface, int* pitch);
void unlock_pixels(PixelSurface* surface);
bool pixels_locked(const PixelSurface* surface);

// Copies src_rect of src (whole surface when null) to dst_rect of dst (whole surface when null),
// stretching when the sizes differ, skipping key-coloured pixels when keyed, cut to dst's clip list.
// False for a missing surface or an empty or inverted rectangle.
bool blit(PixelSurface* dst, const Rect* dst_rect, PixelSurface* src, const Rect* src_rect, bool keyed);
// Fills rect (whole surface when null) with the value, cut to the clip list.
bool fill(PixelSurface* dst, const Rect* rect, uint16_t value);

}  // namespace platform
