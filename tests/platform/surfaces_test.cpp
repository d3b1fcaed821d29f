// The blitter: plain, keyed and stretched copies, clipping to the surface and to clip lists, fills.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/services/surfaces.h"

using platform::PixelSurface;
using platform::Rect;

namespace {

using SurfacePtr = std::unique_ptr<PixelSurface, decltype(&platform::surface_free)>;

// The pointer owns the surface and hands it to surface_free at the end of its scope. If
// surface_new gave null, the deleter is not called and the pointer tests false.
SurfacePtr make(int w, int h) { return SurfacePtr(platform::surface_new(w, h), &platform::surface_free); }

// Reads one pixel under its own lock and returns a copy, so no pointer outlives the unlock. The
// pitch is in bytes and is halved to step in 16-bit pixels.
uint16_t at(PixelSurface* s, int x, int y) {
    int pitch = 0;
    const uint16_t* p = platform::lock_pixels(s, &pitch);
    const uint16_t v = p[y * (pitch / 2) + x];
    platform::unlock_pixels(s);
    return v;
}

// Writes through the locked memory rather than with fill or blit, so a clip list has no effect
// here.
void paint(PixelSurface* s, const std::function<uint16_t(int, int)>& value) {
    int pitch = 0;
    uint16_t* p = platform::lock_pixels(s, &pitch);
    for (int y = 0; y < platform::surface_height(s); ++y)
        for (int x = 0; x < platform::surface_width(s); ++x) p[y * (pitch / 2) + x] = value(x, y);
    platform::unlock_pixels(s);
}

// A distinct value for every source pixel, never the key or the background.
uint16_t source_value(int x, int y) { return static_cast<uint16_t>(0x1000 + y * 128 + x); }

// Lies below 0x1000, where source_value starts, so a background pixel cannot be mistaken for a
// copied one.
constexpr uint16_t BACKGROUND = 0x0101;
// Lies above what source_value gives for the sizes used here: the largest keyed picture ends at x
// = 22, y = 8, which is 0x1416.
constexpr uint16_t KEY = 0xF81F;

}  // namespace

TEST(Surfaces, NewSurfaceIsZeroedAndLockGivesTheSameMemoryWithItsPitch) {
    SurfacePtr s = make(5, 3);
    ASSERT_TRUE(s);
    EXPECT_EQ(platform::surface_width(s.get()), 5);
    EXPECT_EQ(platform::surface_height(s.get()), 3);
    int pitch = 0, pitch_again = 0;
    uint16_t* first = platform::lock_pixels(s.get(), &pitch);
    EXPECT_TRUE(platform::pixels_locked(s.get()));
    // A second lock while the first still holds must give the same address and pitch.
    uint16_t* second = platform::lock_pixels(s.get(), &pitch_again);
    EXPECT_EQ(first, second);
    // Five pixels of two bytes need 10 bytes; a row may be longer, so the pitch is not compared
    // for equality.
    EXPECT_GE(pitch, 10);
    EXPECT_EQ(pitch, pitch_again);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(first[y * (pitch / 2) + x], 0);
    // One unlock ends the locked state although lock was called twice: locks are not counted.
    platform::unlock_pixels(s.get());
    EXPECT_FALSE(platform::pixels_locked(s.get()));
}

TEST(Surfaces, NoSurfaceForEmptySizesAndNoMemoryForNoSurface) {
    EXPECT_EQ(platform::surface_new(0, 10), nullptr);
    EXPECT_EQ(platform::surface_new(10, -1), nullptr);
    // Starts as a value other than 0, so the check below shows that the failed lock itself wrote
    // the 0.
    int pitch = 123;
    EXPECT_EQ(platform::lock_pixels(nullptr, &pitch), nullptr);
    EXPECT_EQ(pitch, 0);
}

TEST(Surfaces, PlainBlitCopiesTheSourceRectangleAndNothingElse) {
    SurfacePtr src = make(8, 6), dst = make(10, 10);
    paint(src.get(), source_value);
    platform::fill(dst.get(), nullptr, BACKGROUND);
    // Right and bottom are exclusive, so both rectangles are 4 by 3 and nothing is stretched.
    // Destination (5, 6) takes source (2, 1), hence x - 3 and y - 5 in the check.
    const Rect from{2, 1, 6, 4}, to{5, 6, 9, 9};
    ASSERT_TRUE(platform::blit(dst.get(), &to, src.get(), &from, false));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 5 && x < 9 && y >= 6 && y < 9;
            EXPECT_EQ(at(dst.get(), x, y), inside ? source_value(x - 3, y - 5) : BACKGROUND) << x << "," << y;
        }
}

TEST(Surfaces, KeyedBlitSkipsKeyPixelsOnlyWhenTheSourceHasAKey) {
    SurfacePtr src = make(4, 1), dst = make(4, 1);
    // Odd columns hold the key, so skipped and copied pixels alternate.
    paint(src.get(), [](int x, int) { return x % 2 ? KEY : source_value(x, 0); });
    const uint16_t with_key[4] = {source_value(0, 0), BACKGROUND, source_value(2, 0), BACKGROUND};
    const uint16_t without_key[4] = {source_value(0, 0), KEY, source_value(2, 0), KEY};

    // No key set yet: a keyed blit copies everything, as an unkeyed one does.
    platform::fill(dst.get(), nullptr, BACKGROUND);
    ASSERT_TRUE(platform::blit(dst.get(), nullptr, src.get(), nullptr, true));
    for (int x = 0; x < 4; ++x) EXPECT_EQ(at(dst.get(), x, 0), without_key[x]);

    platform::surface_set_color_key(src.get(), KEY);
    // Runs the keyed blit at equal size and stretched. Onto 8 columns each of the 4 source pixels
    // lands twice, so column x must show source pixel x / 2, and a key pixel leaves two background
    // pixels.
    for (bool stretched : {false, true}) {
        SurfacePtr wide = make(8, 1);
        PixelSurface* target = stretched ? wide.get() : dst.get();
        platform::fill(target, nullptr, BACKGROUND);
        ASSERT_TRUE(platform::blit(target, nullptr, src.get(), nullptr, true));
        const int scale = stretched ? 2 : 1;
        for (int x = 0; x < 4 * scale; ++x) EXPECT_EQ(at(target, x, 0), with_key[x / scale]) << stretched << x;
    }

    // The same keyed source blitted unkeyed copies the key colour too.
    platform::fill(dst.get(), nullptr, BACKGROUND);
    ASSERT_TRUE(platform::blit(dst.get(), nullptr, src.get(), nullptr, false));
    for (int x = 0; x < 4; ++x) EXPECT_EQ(at(dst.get(), x, 0), without_key[x]);
}

// Rows without the key are copied whole; a later write of the key into such a row must count.
TEST(Surfaces, KeyWrittenIntoARowThatHadNoneIsSkippedAtTheNextBlit) {
    SurfacePtr src = make(3, 2), dst = make(3, 2);
    platform::surface_set_color_key(src.get(), KEY);
    paint(src.get(), [](int x, int y) { return y == 1 && x == 1 ? KEY : source_value(x, y); });
    for (bool stretched : {false, true}) {
        // Four rows for two make the stretched pass; source row 0 still lands on row 0, so the
        // same checks serve both passes.
        SurfacePtr tall = make(3, 4);
        PixelSurface* target = stretched ? tall.get() : dst.get();
        platform::fill(target, nullptr, BACKGROUND);
        ASSERT_TRUE(platform::blit(target, nullptr, src.get(), nullptr, true));
        EXPECT_EQ(at(target, 1, 0), source_value(1, 0));
        // Row 0 had no key at the blit above and now has one at x = 1. If what was learnt of the
        // row then were still used, the key colour would be copied.
        paint(src.get(), [](int x, int y) { return x == 1 ? KEY : source_value(x, y); });
        platform::fill(target, nullptr, BACKGROUND);
        ASSERT_TRUE(platform::blit(target, nullptr, src.get(), nullptr, true));
        EXPECT_EQ(at(target, 1, 0), BACKGROUND) << stretched;
        EXPECT_EQ(at(target, 0, 0), source_value(0, 0)) << stretched;
        // Puts the first picture back, so the stretched pass also begins with a row 0 that has no
        // key.
        paint(src.get(), [](int x, int y) { return y == 1 && x == 1 ? KEY : source_value(x, y); });
    }
}

// Keyed blits copy the runs between key pixels: each pixel must be the source's where that is not the
// key and the background's where it is, however the rows' runs lie and wherever the blit is cut.
TEST(Surfaces, KeyedBlitShowsExactlyTheSourcesOpaquePixels) {
    // Row by row: no key, all key, key at either end, single pixels, long and short runs.
    const char* rows[] = {
        "#######################", ".......................", "..#####################",
        "####################...", "#.#.#.#.#.#.#.#.#.#.#.#", ".#.#.#.#.#.#.#.#.#.#.#.",
        "###...#..########.....#", "..........#............", "#.....................#",
    };
    // Must match the table above: its strings are indexed by these sizes without a check.
    const int width = 23, height = 9;
    SurfacePtr src = make(width, height);
    paint(src.get(), [&](int x, int y) { return rows[y][x] == '#' ? source_value(x, y) : KEY; });
    platform::surface_set_color_key(src.get(), KEY);
    // The part of the source to copy, and where its top left corner goes. At (-7, -4) the surface
    // begins with source pixel (7, 4); at (20, 25) just 10 columns and 5 rows still fit on the 30
    // by 30 destination.
    struct Case {
        const char* name;
        Rect from;
        int x, y;
        std::vector<Rect> clips;
    } cases[] = {
        {"whole", {0, 0, width, height}, 3, 2, {}},
        {"cut inside runs", {1, 0, 20, height}, 0, 0, {}},
        {"off the left and top", {0, 0, width, height}, -7, -4, {}},
        {"off the right and bottom", {0, 0, width, height}, 20, 25, {}},
        {"one column", {6, 0, 7, height}, 5, 5, {}},
        {"clip rectangles inside runs", {0, 0, width, height}, 2, 1, {{0, 0, 9, 30}, {13, 3, 17, 8}}},
    };
    for (const Case& c : cases) {
        SurfacePtr dst = make(30, 30);
        platform::fill(dst.get(), nullptr, BACKGROUND);
        // A count of 0 stands for no clip list, so cases without rectangles are limited by the
        // surface alone.
        platform::surface_set_clip_list(dst.get(), c.clips.data(), static_cast<int>(c.clips.size()));
        const Rect to{c.x, c.y, c.x + c.from.right - c.from.left, c.y + c.from.bottom - c.from.top};
        ASSERT_TRUE(platform::blit(dst.get(), &to, src.get(), &c.from, true)) << c.name;
        platform::surface_set_clip_list(dst.get(), nullptr, 0);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                bool visible = c.clips.empty();
                for (const Rect& r : c.clips)
                    visible = visible || (x >= r.left && x < r.right && y >= r.top && y < r.bottom);
                // Goes back from the destination pixel to the source pixel that should be there.
                // In "cut inside runs" x = 0 gives sx = 0 - 0 + 1 = 1.
                const int sx = x - c.x + c.from.left, sy = y - c.y + c.from.top;
                const bool inside = sx >= c.from.left && sx < c.from.right && sy >= c.from.top && sy < c.from.bottom;
                // The order matters: inside is tested first, so rows is not indexed with a
                // position outside the copied part.
                const bool opaque = inside && visible && rows[sy][sx] == '#';
                ASSERT_EQ(at(dst.get(), x, y), opaque ? source_value(sx, sy) : BACKGROUND)
                    << c.name << " at " << x << "," << y;
            }
    }
}

// What a keyed source shows follows its pixels, whether they were written by hand, filled or blitted.
TEST(Surfaces, KeyedSourceDrawnOnIsLookedAtAgain) {
    SurfacePtr src = make(6, 2), other = make(6, 2), dst = make(6, 2);
    paint(src.get(), source_value);
    paint(other.get(), [](int x, int) { return x < 3 ? KEY : static_cast<uint16_t>(0x2222); });
    platform::surface_set_color_key(src.get(), KEY);
    // Clears the destination before the blit, so a background pixel afterwards means that the
    // source pixel was skipped, not left from an earlier draw.
    const auto draw = [&] {
        platform::fill(dst.get(), nullptr, BACKGROUND);
        EXPECT_TRUE(platform::blit(dst.get(), nullptr, src.get(), nullptr, true));
    };
    draw();
    EXPECT_EQ(at(dst.get(), 1, 0), source_value(1, 0));

    const Rect middle{2, 0, 4, 2};
    // Puts the key into columns 2 and 3 in both rows; column 4 must still show its old value.
    platform::fill(src.get(), &middle, KEY);
    draw();
    EXPECT_EQ(at(dst.get(), 2, 1), BACKGROUND) << "filled with the key";
    EXPECT_EQ(at(dst.get(), 4, 1), source_value(4, 1));

    // Now the opposite change: no key pixel is left, so the columns skipped before must show
    // again.
    platform::fill(src.get(), nullptr, 0x1111);
    draw();
    EXPECT_EQ(at(dst.get(), 2, 1), 0x1111) << "filled over the key";

    platform::blit(src.get(), nullptr, other.get(), nullptr, false);  // the key colour copied in
    draw();
    EXPECT_EQ(at(dst.get(), 0, 0), BACKGROUND) << "blitted with the key";
    EXPECT_EQ(at(dst.get(), 5, 1), 0x2222);
}

TEST(Surfaces, OpaqueWhenNoPixelIsTheKey) {
    SurfacePtr s = make(5, 3);
    paint(s.get(), source_value);
    EXPECT_TRUE(platform::surface_opaque(s.get())) << "no key";
    platform::surface_set_color_key(s.get(), KEY);
    EXPECT_TRUE(platform::surface_opaque(s.get()));
    // The key sits in the last pixel of the last row, so a check that stopped short of it would
    // wrongly call the surface opaque.
    paint(s.get(), [](int x, int y) { return x == 4 && y == 2 ? KEY : source_value(x, y); });
    EXPECT_FALSE(platform::surface_opaque(s.get())) << "one key pixel, in the last corner";
    platform::fill(s.get(), nullptr, 0x3333);
    EXPECT_TRUE(platform::surface_opaque(s.get())) << "filled over";
    EXPECT_FALSE(platform::surface_opaque(nullptr));
}

// The tables follow destination position times source length divided by destination length,
// rounded down. For 3 onto 7, position 3 gives 9 / 7 = 1 and position 5 gives 15 / 7 = 2. For 6
// onto 5, the last position gives 24 / 5 = 4, so source column 5 is not used.
TEST(Surfaces, StretchingPicksTheNearestSourcePixelFromTheLeftAndTop) {
    // Which source column (or row) lands on each destination column (or row).
    struct Case {
        int src_len;
        std::vector<int> picked;
    } cases[] = {
        {2, {0, 0, 1, 1}}, {4, {0, 2}},          {3, {0, 0, 0, 1, 1, 2, 2}},
        {5, {0, 1, 3}},    {6, {0, 1, 2, 3, 4}},  // one narrower: the last column is left out
        {1, {0, 0, 0}},
    };
    // Crosses the table with itself, so width and height are scaled independently, for instance
    // widened while made lower.
    for (const Case& cx : cases)
        for (const Case& cy : cases) {
            const int dst_w = static_cast<int>(cx.picked.size()), dst_h = static_cast<int>(cy.picked.size());
            SurfacePtr src = make(cx.src_len, cy.src_len), dst = make(dst_w, dst_h);
            paint(src.get(), source_value);
            ASSERT_TRUE(platform::blit(dst.get(), nullptr, src.get(), nullptr, false));
            for (int y = 0; y < dst_h; ++y)
                for (int x = 0; x < dst_w; ++x)
                    ASSERT_EQ(at(dst.get(), x, y), source_value(cx.picked[x], cy.picked[y]))
                        << cx.src_len << "x" << cy.src_len << " -> " << dst_w << "x" << dst_h << " at " << x << ","
                        << y;
        }
}

// Wide stretches, the lawn's among them: every source column in order, each as often as the
// ratio allows, first and last at the ends, however the destination is cut.
TEST(Surfaces, WideStretchesUseEveryColumnInOrder) {
    struct Case {
        int src_w, dst_w, cut_left;
    } cases[] = {{94, 213, 0}, {7, 1100, 0}, {300, 1500, 3}, {1200, 700, 0}};
    for (const Case& c : cases) {
        SurfacePtr src = make(c.src_w, 2), dst = make(c.dst_w, 2);
        // Each pixel holds its own column number, so a pixel read from the destination tells which
        // source column it came from.
        paint(src.get(), [](int x, int) { return static_cast<uint16_t>(x); });
        // Hides the first cut_left columns. The columns that remain must still be picked as if the
        // blit had started at 0.
        const Rect clip{c.cut_left, 0, c.dst_w, 2};
        platform::surface_set_clip_list(dst.get(), &clip, 1);
        ASSERT_TRUE(platform::blit(dst.get(), nullptr, src.get(), nullptr, false));
        std::vector<int> uses(c.src_w, 0);
        // One less than the first visible column, so the first turn of the loop passes both step
        // checks below.
        int last = at(dst.get(), c.cut_left, 1) - 1;
        for (int x = c.cut_left; x < c.dst_w; ++x) {
            const int column = at(dst.get(), x, 1);
            // When widening, a column may repeat; when narrowing, each destination column must
            // move on by at least one.
            ASSERT_GE(column, last + (c.dst_w >= c.src_w ? 0 : 1)) << c.src_w << " -> " << c.dst_w << " at " << x;
            // The largest step is the ratio rounded up: 1 when widening, and (1200 + 700 - 1) /
            // 700 = 2 for 1200 onto 700, so no more than one source column is left out at a time.
            ASSERT_LE(column, last + (c.src_w + c.dst_w - 1) / c.dst_w) << c.src_w << " -> " << c.dst_w << " at " << x;
            ++uses[column];
            last = column;
        }
        EXPECT_GE(last, c.src_w - (c.src_w + c.dst_w - 1) / c.dst_w);  // the far end reaches the far end
        // Uses are counted just for an uncut widening, because hidden columns would be missing
        // from the counts. For 94 onto 213 each source column must appear 2 or 3 times.
        if (c.dst_w >= c.src_w && c.cut_left == 0) {
            EXPECT_EQ(at(dst.get(), 0, 0), 0);
            for (int n : uses) EXPECT_TRUE(n == c.dst_w / c.src_w || n == c.dst_w / c.src_w + 1) << n;
        }
    }
}

// Whatever cuts the destination, the pixels that remain are those of the uncut blit.
TEST(Surfaces, CutBlitsShowExactlyThePartOfTheUncutBlit) {
    struct Case {
        const char* name;
        Rect to;
        std::vector<Rect> clips;
    } cases[] = {
        {"left and top off the surface", {-7, -3, 9, 8}, {}},
        {"right and bottom off the surface", {14, 10, 29, 22}, {}},
        {"off on every side", {-5, -6, 27, 21}, {}},
        {"two clip rectangles", {1, 1, 19, 15}, {{0, 0, 6, 20}, {10, 4, 20, 9}}},
        {"clip list beyond the surface", {-4, 2, 22, 14}, {{-50, -50, 500, 7}, {3, 12, 8, 400}}},
    };
    SurfacePtr src = make(7, 5);
    paint(src.get(), source_value);
    // The key is the value of one real source pixel, so the keyed pass leaves a stretched hole and
    // the unkeyed pass, with the same key set, must fill it.
    platform::surface_set_color_key(src.get(), source_value(3, 2));
    for (bool keyed : {false, true}) {
        for (const Case& c : cases) {
            // The reference: the same blit on a surface large enough to hold all of it.
            const int margin = 40;
            SurfacePtr whole = make(20 + 2 * margin, 16 + 2 * margin), cut = make(20, 16);
            platform::fill(whole.get(), nullptr, BACKGROUND);
            platform::fill(cut.get(), nullptr, BACKGROUND);
            // The targets run from -7 to 29 across and from -6 to 22 down. Moved by 40 they lie
            // wholly on the 100 by 96 reference surface, so nothing is cut there.
            const Rect shifted{c.to.left + margin, c.to.top + margin, c.to.right + margin, c.to.bottom + margin};
            ASSERT_TRUE(platform::blit(whole.get(), &shifted, src.get(), nullptr, keyed));
            platform::surface_set_clip_list(cut.get(), c.clips.data(), static_cast<int>(c.clips.size()));
            // The scale must come from the full target, not from the part left after cutting. In
            // "off on every side" 7 columns go onto 32, and surface column 0 is the sixth of them:
            // 5 * 7 / 32 = 1, so it shows source column 1, not 0.
            ASSERT_TRUE(platform::blit(cut.get(), &c.to, src.get(), nullptr, keyed)) << c.name;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 20; ++x) {
                    bool visible = c.clips.empty();
                    for (const Rect& r : c.clips)
                        visible = visible || (x >= r.left && x < r.right && y >= r.top && y < r.bottom);
                    const uint16_t expected = visible ? at(whole.get(), x + margin, y + margin) : BACKGROUND;
                    ASSERT_EQ(at(cut.get(), x, y), expected) << c.name << " keyed " << keyed << " at " << x << "," << y;
                }
        }
    }
}

TEST(Surfaces, BlitWhollyOutsideTheClipDrawsNothingAndSucceeds) {
    SurfacePtr src = make(4, 4), dst = make(10, 10);
    paint(src.get(), source_value);
    platform::fill(dst.get(), nullptr, BACKGROUND);
    const Rect clip{0, 0, 5, 5};
    platform::surface_set_clip_list(dst.get(), &clip, 1);
    // The first target lies left of the surface, the second past its bottom right corner, and the
    // third on the surface but outside the clip rectangle. Having nothing to draw counts as
    // success, unlike the refusals in the next test.
    for (const Rect& to : {Rect{-100, 0, -96, 4}, Rect{10, 10, 14, 14}, Rect{6, 6, 10, 10}}) {
        EXPECT_TRUE(platform::blit(dst.get(), &to, src.get(), nullptr, false));
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) ASSERT_EQ(at(dst.get(), x, y), BACKGROUND);
    }
}

TEST(Surfaces, BlitRefusesMissingSurfacesAndEmptyOrInvertedRectangles) {
    SurfacePtr src = make(4, 4), dst = make(8, 8);
    paint(src.get(), source_value);
    platform::fill(dst.get(), nullptr, BACKGROUND);
    const Rect good{0, 0, 4, 4};
    // Each row has one thing wrong and is otherwise valid, so a refusal can be traced to it. A
    // destination off its surface is cut, but a source rectangle that leaves its surface is
    // refused.
    struct Case {
        const char* name;
        PixelSurface* dst;
        Rect to;
        PixelSurface* src;
        Rect from;
    } cases[] = {
        {"no destination", nullptr, good, src.get(), good},
        {"no source", dst.get(), good, nullptr, good},
        {"empty destination", dst.get(), {2, 2, 2, 5}, src.get(), good},
        {"inverted destination", dst.get(), {5, 5, 2, 2}, src.get(), good},
        {"empty source", dst.get(), good, src.get(), {1, 1, 1, 1}},
        {"inverted source", dst.get(), good, src.get(), {3, 0, 1, 4}},
        {"source beyond its surface", dst.get(), good, src.get(), {1, 1, 5, 5}},
        {"source before its surface", dst.get(), good, src.get(), {-1, 0, 3, 4}},
    };
    for (const Case& c : cases) EXPECT_FALSE(platform::blit(c.dst, &c.to, c.src, &c.from, false)) << c.name;
    // A refused blit must also leave the destination as it was, checked once after the whole
    // table.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(at(dst.get(), x, y), BACKGROUND);
}

TEST(Surfaces, FillCoversTheRectangleCutToTheClipList) {
    SurfacePtr s = make(12, 8);
    ASSERT_TRUE(platform::fill(s.get(), nullptr, BACKGROUND));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) ASSERT_EQ(at(s.get(), x, y), BACKGROUND);

    // Together with the area below, this leaves columns 3 and 4 in rows 1 to 5, and columns 8 to
    // 11 in rows 2 and 3.
    const Rect clips[] = {{0, 0, 5, 8}, {8, 2, 12, 4}};
    platform::surface_set_clip_list(s.get(), clips, 2);
    const Rect area{3, 1, 40, 6};
    ASSERT_TRUE(platform::fill(s.get(), &area, 0x7777));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) {
            // No right limit is needed, since the area runs to 40, past the surface's 12 columns.
            const bool in_area = x >= 3 && y >= 1 && y < 6;
            const bool in_clip = x < 5 || (x >= 8 && y >= 2 && y < 4);
            ASSERT_EQ(at(s.get(), x, y), in_area && in_clip ? 0x7777 : BACKGROUND) << x << "," << y;
        }

    // Off the surface fills nothing; an inverted rectangle is refused.
    const Rect outside{20, 0, 30, 8}, inverted{6, 6, 2, 2};
    EXPECT_TRUE(platform::fill(s.get(), &outside, 0x1234));
    EXPECT_FALSE(platform::fill(s.get(), &inverted, 0x1234));
    EXPECT_FALSE(platform::fill(nullptr, nullptr, 0x1234));
    // No other fill in this test uses 0x1234, so one such pixel would show that one of the three
    // calls above had drawn.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x) ASSERT_NE(at(s.get(), x, y), 0x1234);

    // Without a list, the surface itself is the limit again.
    platform::surface_set_clip_list(s.get(), nullptr, 0);
    ASSERT_TRUE(platform::fill(s.get(), nullptr, 0x0F0F));
    // Column 6 lies between the two clip rectangles, so just a fill without the list can reach it.
    EXPECT_EQ(at(s.get(), 6, 6), 0x0F0F);
}
