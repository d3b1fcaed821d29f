// Off-screen 16-bit surfaces in ordinary memory and the blitter that draws on them.
#include "platform/services/surfaces.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace platform {

struct PixelSurface {
    int width = 0;
    int height = 0;
    int pitch = 0;  // bytes
    uint16_t* pixels = nullptr;
    bool keyed = false;
    uint16_t key = 0;
    std::vector<Rect> clip_list;  // empty: cut to the surface itself
    bool locked = false;
    // Which rows hold the key colour at all: keyed blits copy the other rows whole.
    std::vector<uint8_t> row_has_key;
    bool rows_stale = true;  // the pixels or the key changed since the rows were looked at
};

namespace {

bool empty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

Rect whole(const PixelSurface* s) { return Rect{0, 0, s->width, s->height}; }

Rect intersect(const Rect& a, const Rect& b) {
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

uint16_t* row(PixelSurface* s, int y) { return s->pixels + static_cast<size_t>(y) * (s->pitch / 2); }

// Calls draw(part) for each piece of target that lies inside dst's clip list and inside dst itself.
template <typename Draw>
void for_each_clipped(PixelSurface* dst, const Rect& target, Draw draw) {
    const Rect bounds = intersect(target, whole(dst));
    if (empty(bounds)) return;
    if (dst->clip_list.empty()) {
        draw(bounds);
        return;
    }
    for (const Rect& clip : dst->clip_list) {
        const Rect part = intersect(bounds, clip);
        if (!empty(part)) draw(part);
    }
}

// Nearest-neighbour walk over source positions: position i of a destination span of length
// dst_len maps to src_start + floor(i * src_len / dst_len), stepped without division.
struct SourceStep {
    int whole_step, part_step, dst_len;
    int pos, rest;

    SourceStep(int src_start, int src_len, int dst_len_, int first)
        : whole_step(src_len / dst_len_), part_step(src_len % dst_len_), dst_len(dst_len_) {
        const int64_t scaled = static_cast<int64_t>(first) * src_len;
        pos = src_start + static_cast<int>(scaled / dst_len);
        rest = static_cast<int>(scaled % dst_len);
    }
    void advance() {
        pos += whole_step;
        rest += part_step;
        if (rest >= dst_len) {
            rest -= dst_len;
            ++pos;
        }
    }
};

// Keyed rows are most of a frame's work (the street tiles alone cover the screen), so this loop is
// written as a select the compiler can turn into vector compares; GCC does so only when asked.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("tree-vectorize")))
#endif
void copy_keyed_row(uint16_t* out, const uint16_t* in, int count, uint16_t key) {
    for (int i = 0; i < count; ++i) {
        const uint16_t p = in[i];
        out[i] = p == key ? out[i] : p;
    }
}

// A stretched part, in bands of columns whose source columns are looked up once for all rows.
void stretch_part(PixelSurface* dst, const Rect& dr, const PixelSurface* src, const Rect& sr, const Rect& part,
                  bool keyed) {
    constexpr int BAND = 512;
    int columns[BAND];
    const int dw = dr.right - dr.left, dh = dr.bottom - dr.top;
    const int sw = sr.right - sr.left, sh = sr.bottom - sr.top;
    const size_t src_stride = static_cast<size_t>(src->pitch / 2);
    const uint16_t key = src->key;
    for (int left = part.left; left < part.right; left += BAND) {
        const int count = std::min(BAND, part.right - left);
        SourceStep sx(sr.left, sw, dw, left - dr.left);
        for (int i = 0; i < count; ++i, sx.advance()) columns[i] = sx.pos;
        SourceStep sy(sr.top, sh, dh, part.top - dr.top);
        const uint16_t* last_opaque_out = nullptr;  // the row just written whole, and from which source row
        int last_opaque_source = -1;
        for (int y = part.top; y < part.bottom; ++y, sy.advance()) {
            uint16_t* out = row(dst, y) + left;
            const uint16_t* in = src->pixels + static_cast<size_t>(sy.pos) * src_stride;
            if (keyed && src->row_has_key[sy.pos]) {
                for (int i = 0; i < count; ++i) {
                    const uint16_t p = in[columns[i]];
                    if (p != key) out[i] = p;
                }
                last_opaque_out = nullptr;
            } else if (last_opaque_out && last_opaque_source == sy.pos) {
                std::memcpy(out, last_opaque_out, static_cast<size_t>(count) * 2);  // a row stretched down
            } else {
                for (int i = 0; i < count; ++i) out[i] = in[columns[i]];
                last_opaque_out = out;
                last_opaque_source = sy.pos;
            }
        }
    }
}

void copy_part(PixelSurface* dst, const Rect& dr, const PixelSurface* src, const Rect& sr, const Rect& part,
               bool keyed) {
    if (dr.right - dr.left != sr.right - sr.left || dr.bottom - dr.top != sr.bottom - sr.top) {
        stretch_part(dst, dr, src, sr, part, keyed);
        return;
    }
    const int count = part.right - part.left;
    const size_t src_stride = static_cast<size_t>(src->pitch / 2);
    const int from_x = sr.left + (part.left - dr.left), from_y = sr.top + (part.top - dr.top);
    for (int y = part.top; y < part.bottom; ++y) {
        uint16_t* out = row(dst, y) + part.left;
        const uint16_t* in = src->pixels + static_cast<size_t>(from_y + y - part.top) * src_stride + from_x;
        if (keyed && src->row_has_key[from_y + y - part.top])
            copy_keyed_row(out, in, count, src->key);
        else
            std::memmove(out, in, static_cast<size_t>(count) * 2);
    }
}

void find_key_rows(PixelSurface* surface) {
    const size_t stride = static_cast<size_t>(surface->pitch / 2);
    for (int y = 0; y < surface->height; ++y) {
        const uint16_t* in = surface->pixels + y * stride;
        surface->row_has_key[y] = std::find(in, in + surface->width, surface->key) != in + surface->width;
    }
    surface->rows_stale = false;
}

}  // namespace

PixelSurface* surface_new(int width, int height) {
    if (width <= 0 || height <= 0 || width > 1 << 15 || height > 1 << 15) return nullptr;
    auto* surface = new (std::nothrow) PixelSurface;
    if (!surface) return nullptr;
    surface->pixels = new (std::nothrow) uint16_t[static_cast<size_t>(width) * height]();
    if (!surface->pixels) {
        delete surface;
        return nullptr;
    }
    surface->width = width;
    surface->height = height;
    surface->pitch = width * 2;
    surface->row_has_key.assign(static_cast<size_t>(height), 1);
    return surface;
}

void surface_free(PixelSurface* surface) {
    if (!surface) return;
    delete[] surface->pixels;
    delete surface;
}

int surface_width(const PixelSurface* surface) { return surface ? surface->width : 0; }
int surface_height(const PixelSurface* surface) { return surface ? surface->height : 0; }

void surface_set_color_key(PixelSurface* surface, uint16_t key) {
    if (!surface) return;
    surface->keyed = true;
    surface->key = key;
    surface->rows_stale = true;
}

void surface_set_clip_list(PixelSurface* surface, const Rect* rects, int count) {
    if (!surface) return;
    surface->clip_list.clear();
    if (rects && count > 0) surface->clip_list.assign(rects, rects + count);
}

uint16_t* lock_pixels(PixelSurface* surface, int* pitch) {
    if (!surface) {
        if (pitch) *pitch = 0;
        return nullptr;
    }
    surface->locked = true;
    surface->rows_stale = true;
    if (pitch) *pitch = surface->pitch;
    return surface->pixels;
}

void unlock_pixels(PixelSurface* surface) {
    if (!surface) return;
    surface->locked = false;
    surface->rows_stale = true;
}

bool pixels_locked(const PixelSurface* surface) { return surface && surface->locked; }

bool blit(PixelSurface* dst, const Rect* dst_rect, PixelSurface* src, const Rect* src_rect, bool keyed) {
    if (!dst || !src) return false;
    const Rect dr = dst_rect ? *dst_rect : whole(dst);
    const Rect sr = src_rect ? *src_rect : whole(src);
    if (empty(dr) || empty(sr)) return false;
    // The source must lie inside its surface; the destination is cut instead.
    if (sr.left < 0 || sr.top < 0 || sr.right > src->width || sr.bottom > src->height) return false;
    const bool use_key = keyed && src->keyed;
    if (use_key && src->rows_stale) find_key_rows(src);
    for_each_clipped(dst, dr, [&](const Rect& part) { copy_part(dst, dr, src, sr, part, use_key); });
    return true;
}

bool fill(PixelSurface* dst, const Rect* rect, uint16_t value) {
    if (!dst) return false;
    const Rect target = rect ? *rect : whole(dst);
    if (empty(target)) return false;
    for_each_clipped(dst, target, [&](const Rect& part) {
        for (int y = part.top; y < part.bottom; ++y)
            std::fill(row(dst, y) + part.left, row(dst, y) + part.right, value);
    });
    return true;
}

}  // namespace platform
