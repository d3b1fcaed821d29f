// Off-screen 16-bit surfaces in ordinary memory and the blitter that draws on them.
#include "platform/services/surfaces.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace platform {

// Opaque columns [left, right) of one row of a keyed surface.
struct OpaqueRun {
    uint16_t left, right;
};

struct PixelSurface {
    int width = 0;
    int height = 0;
    int pitch = 0;  // bytes
    uint16_t* pixels = nullptr;
    bool keyed = false;
    uint16_t key = 0;
    std::vector<Rect> clip_list;  // empty: cut to the surface itself
    bool locked = false;
    // Where the key colour is not, row by row: row y's runs are runs[row_runs[y]] up to
    // runs[row_runs[y + 1]]. Keyed blits copy only these runs.
    std::vector<OpaqueRun> runs;
    std::vector<uint32_t> row_runs;
    bool runs_stale = true;  // the pixels or the key changed since the runs were found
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

// Copies count pixels 16 bytes at a time. For rows of a few hundred pixels this is up to three times
// quicker than the C library's memmove on some processors, which moves them with its string
// instruction there. The pixels must not overlap.
void copy_row(uint16_t* out, const uint16_t* in, int count) {
    constexpr int CHUNK = 8;
    constexpr size_t CHUNK_BYTES = CHUNK * sizeof(uint16_t);
    if (count < CHUNK) {
        for (int i = 0; i < count; ++i) out[i] = in[i];
        return;
    }
    for (int i = 0; i + CHUNK <= count; i += CHUNK) std::memcpy(out + i, in + i, CHUNK_BYTES);
    std::memcpy(out + count - CHUNK, in + count - CHUNK, CHUNK_BYTES);  // the last, partial chunk
}

// Whether source row y of a keyed blit is opaque from end to end, so it may be copied whole.
bool row_opaque(const PixelSurface* s, int y) {
    const uint32_t first = s->row_runs[y];
    return s->row_runs[y + 1] - first == 1 && s->runs[first].left == 0 && s->runs[first].right == s->width;
}

// Copies the opaque runs of a source row that fall in columns [from, to) to out, which stands for
// column `from`; the key-coloured gaps between them are left as they are.
template <typename CopyRow>
void copy_opaque_runs(uint16_t* out, const uint16_t* in, const OpaqueRun* run, const OpaqueRun* end, int from, int to,
                      CopyRow copy) {
    for (; run != end && run->left < to; ++run) {
        const int left = std::max<int>(run->left, from), right = std::min<int>(run->right, to);
        if (left < right) copy(out + (left - from), in + left, right - left);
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
            if (keyed && !row_opaque(src, sy.pos)) {
                if (src->row_runs[sy.pos + 1] != src->row_runs[sy.pos])
                    for (int i = 0; i < count; ++i) {
                        const uint16_t p = in[columns[i]];
                        if (p != key) out[i] = p;
                    }
                last_opaque_out = nullptr;
            } else if (last_opaque_out && last_opaque_source == sy.pos) {
                copy_row(out, last_opaque_out, count);  // a row stretched down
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
    uint16_t* out = row(dst, part.top) + part.left;
    const uint16_t* in = src->pixels + static_cast<size_t>(from_y) * src_stride;
    const size_t dst_stride = static_cast<size_t>(dst->pitch / 2);
    const auto copy_rows = [&](auto copy) {
        if (!keyed) {
            for (int y = part.top; y < part.bottom; ++y, out += dst_stride, in += src_stride)
                copy(out, in + from_x, count);
            return;
        }
        const OpaqueRun* runs = src->runs.data();
        const uint32_t* row_runs = src->row_runs.data() + from_y;
        for (int y = part.top; y < part.bottom; ++y, out += dst_stride, in += src_stride, ++row_runs)
            copy_opaque_runs(out, in, runs + row_runs[0], runs + row_runs[1], from_x, from_x + count, copy);
    };
    if (dst == src)  // a surface drawn onto itself may overlap
        copy_rows(
            [](uint16_t* to, const uint16_t* from, int n) { std::memmove(to, from, static_cast<size_t>(n) * 2); });
    else
        copy_rows(copy_row);
}

// Row by row, the runs of pixels that are not the key colour.
void find_opaque_runs(PixelSurface* surface) {
    const size_t stride = static_cast<size_t>(surface->pitch / 2);
    const uint16_t key = surface->key;
    surface->runs.clear();
    for (int y = 0; y < surface->height; ++y) {
        surface->row_runs[y] = static_cast<uint32_t>(surface->runs.size());
        const uint16_t* in = surface->pixels + y * stride;
        for (int x = 0; x < surface->width;) {
            while (x < surface->width && in[x] == key) ++x;
            const int left = x;
            while (x < surface->width && in[x] != key) ++x;
            if (x > left) surface->runs.push_back(OpaqueRun{static_cast<uint16_t>(left), static_cast<uint16_t>(x)});
        }
    }
    surface->row_runs[surface->height] = static_cast<uint32_t>(surface->runs.size());
    surface->runs_stale = false;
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
    // Room for one run a row: a picture without the key is looked at without allocating.
    surface->runs.reserve(static_cast<size_t>(height));
    surface->row_runs.assign(static_cast<size_t>(height) + 1, 0);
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
    surface->runs_stale = true;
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
    surface->runs_stale = true;
    if (pitch) *pitch = surface->pitch;
    return surface->pixels;
}

void unlock_pixels(PixelSurface* surface) {
    if (!surface) return;
    surface->locked = false;
    surface->runs_stale = true;
}

bool pixels_locked(const PixelSurface* surface) { return surface && surface->locked; }

void surface_find_opaque_runs(PixelSurface* surface) {
    if (surface && surface->keyed && surface->runs_stale) find_opaque_runs(surface);
}

bool surface_opaque(PixelSurface* surface) {
    if (!surface) return false;
    if (!surface->keyed) return true;
    surface_find_opaque_runs(surface);
    for (int y = 0; y < surface->height; ++y)
        if (!row_opaque(surface, y)) return false;
    return true;
}

bool blit(PixelSurface* dst, const Rect* dst_rect, PixelSurface* src, const Rect* src_rect, bool keyed) {
    if (!dst || !src) return false;
    const Rect dr = dst_rect ? *dst_rect : whole(dst);
    const Rect sr = src_rect ? *src_rect : whole(src);
    if (empty(dr) || empty(sr)) return false;
    // The source must lie inside its surface; the destination is cut instead.
    if (sr.left < 0 || sr.top < 0 || sr.right > src->width || sr.bottom > src->height) return false;
    const bool use_key = keyed && src->keyed;
    if (use_key && src->runs_stale) find_opaque_runs(src);
    for_each_clipped(dst, dr, [&](const Rect& part) { copy_part(dst, dr, src, sr, part, use_key); });
    dst->runs_stale = true;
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
    dst->runs_stale = true;
    return true;
}

}  // namespace platform
