// The display and its surfaces: the primary surface with one back buffer, off-screen surfaces
// with a source colour key, fills, clip lists, locking and the flip.
#pragma once
#include <cstdint>
#include <vector>
#include "platform/services/surfaces.h"

using Surface = platform::PixelSurface*;
using Rect = platform::Rect;

// Memory capability bits the game passes when it asks for surfaces.
constexpr uint32_t DDSCAPS_OFFSCREENPLAIN = 0x40;
constexpr uint32_t DDSCAPS_SYSTEMMEMORY = 0x800;

// The clip list attached to a surface: a region header and its rectangles.
struct Clipper {
    int32_t header_size;
    int32_t type;
    int32_t count;
    int32_t region_size;
    Rect bound;
    std::vector<Rect> rects;
};

// The display service itself, once opened.
struct DisplayObject {
    int width;
    int height;
    int bits_per_pixel;
};

struct PaletteEntry {
    uint8_t red, green, blue, flags;
};

struct DisplayPalette {
    PaletteEntry entries[256];
};

extern DisplayObject* ddraw_object;
extern Surface primary_surface;
extern Surface back_buffer;
extern Clipper* back_buffer_clipper;
extern Clipper* window_clipper;
extern DisplayPalette* palette_object;
extern PaletteEntry display_palette[256];
extern int screen_width, screen_height, screen_bpp, pixel_format, windowed_mode;
extern int clip_min_x, clip_min_y, clip_max_x, clip_max_y;
extern uint8_t* primary_memory;
extern int primary_pitch;
extern uint8_t* back_buffer_memory;
extern int back_buffer_pitch;
extern int window_client_x, window_client_y;

uint16_t pack565(int red, int green, int blue);
uint16_t pack555(int red, int green, int blue);
extern uint16_t (*rgb16)(int red, int green, int blue);

int display_init(int width, int height, int bits_per_pixel, int windowed);
int display_shutdown();
Surface surface_create(int width, int height, uint32_t memory_flags, int color_key);
Clipper* surface_attach_clipper(Surface surface, int count, const Rect* rects);
int surface_fill(Surface surface, uint16_t colour, const Rect* rect);
int draw_filled_rect(int left, int top, int right, int bottom, int colour, Surface surface);
int display_flip();
int display_wait_vsync();
uint8_t* surface_lock(Surface surface, int* pitch);
int surface_unlock(Surface surface);
uint8_t* primary_lock();
int primary_unlock();
uint8_t* back_buffer_lock();
int back_buffer_unlock();
// Releases a surface made by surface_create.
void surface_release(Surface surface);
