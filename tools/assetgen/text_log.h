// A note of every text a picture draws and of what lay under it just before, for checking that
// each text stands out from its background (assetgen --texts).
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "kit/draw_kit.h"
#include "kit/picture.h"

struct TextSeen {
    std::string words;
    int x, y, width, height;  // the ink's box in the picture
    uint32_t color;           // 0xRRGGBB
};

struct TextLog {
    std::vector<TextSeen> texts;
    Picture under;  // each text's box holds what lay there before it was drawn
};

// Notes go to the log from now on (null: nowhere, as in every ordinary run).
void set_text_log(TextLog* log);

// Called by the text painters with the current point at the text's start. A text with a solid
// outline (edge not null) is read against that outline; any other against the picture under it.
// Only texts on opaque canvases are noted: a sprite's text is seen over what the game draws.
void note_text(cairo_t* cr, const std::string& words, Rgb color, const Rgb* edge);
