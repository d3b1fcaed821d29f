// The sprite's rectangle cut into bands at the covered rectangles' edges, and each band into the
// pieces between the rectangles that span it.
#include "sprites/covered_draw.h"

#include <algorithm>
#include <utility>

namespace {

// Copies the part `piece` of the destination rectangle `to` from the same part of the frame.
bool draw_piece(Surface frame, const Rect& to, const Rect& piece, Surface destination) {
    const Rect from{piece.left - to.left, piece.top - to.top, piece.right - to.left, piece.bottom - to.top};
    return platform::blit(destination, &piece, frame, &from, true);
}

// Orders a handful of values in place (std::sort's unrolled insertion step draws a false bounds
// warning from GCC on arrays this small).
template <typename T, typename Less>
void sort_few(T* values, int count, Less less) {
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && less(values[j], values[j - 1]); --j) std::swap(values[j], values[j - 1]);
}

}  // namespace

int sprite_draw_around(const Sprite* sprite, const Rect* covered, int count, Surface destination) {
    if (!sprite) return 0;
    const Rect to = sprite_drawn_rect(sprite, sprite->width, sprite->height);
    const bool exact = to.right - to.left == sprite->width && to.bottom - to.top == sprite->height;
    if (!exact || !(sprite->attributes & SPRITE_ATTR_VISIBLE) || count <= 0) return sprite_draw(sprite, destination);
    if (sprite->frame < 0 || sprite->frame >= SPRITE_MAX_FRAMES || !sprite->frame_surfaces[sprite->frame]) return 0;
    const Surface frame = sprite->frame_surfaces[sprite->frame];

    // The covered rectangles cut to the sprite's, and the rows where any of them starts or ends.
    Rect cuts[COVERED_DRAW_MAX_RECTS];
    int cut_count = 0;
    int edges[2 * COVERED_DRAW_MAX_RECTS + 2] = {to.top, to.bottom};
    int edge_count = 2;
    for (int i = 0; i < std::min(count, COVERED_DRAW_MAX_RECTS); ++i) {
        const Rect c{std::max(covered[i].left, to.left), std::max(covered[i].top, to.top),
                     std::min(covered[i].right, to.right), std::min(covered[i].bottom, to.bottom)};
        if (c.left >= c.right || c.top >= c.bottom) continue;
        cuts[cut_count++] = c;
        edges[edge_count++] = c.top;
        edges[edge_count++] = c.bottom;
    }
    sort_few(cuts, cut_count, [](const Rect& a, const Rect& b) { return a.left < b.left; });
    sort_few(edges, edge_count, [](int a, int b) { return a < b; });

    bool drawn = true;
    for (int e = 0; e + 1 < edge_count; ++e) {
        const int top = edges[e], bottom = edges[e + 1];
        if (top == bottom) continue;
        // Left to right, the pieces of the band that no rectangle spanning all of it covers.
        int left = to.left;
        for (int i = 0; i < cut_count; ++i) {
            const Rect& c = cuts[i];
            if (c.top > top || c.bottom < bottom || c.right <= left) continue;
            if (c.left > left) drawn = draw_piece(frame, to, Rect{left, top, c.left, bottom}, destination) && drawn;
            left = c.right;
        }
        if (left < to.right) drawn = draw_piece(frame, to, Rect{left, top, to.right, bottom}, destination) && drawn;
    }
    return drawn ? 1 : 0;
}
