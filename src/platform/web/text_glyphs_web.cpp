// The page has no FreeType: its glyphs come from the file the asset generator made from the same font.
#include <cstdio>

#include "platform/services/files.h"
#include "platform/services/log.h"
#include "platform/services/text_glyphs.h"

namespace platform {

bool load_glyph_cache(GlyphCache* cache) {
    std::string bytes;
    if (read_whole_file(GLYPH_FILE, &bytes) && decode_glyphs(bytes, cache)) return true;
    log_warning("the glyph file %s is missing or damaged; rebuild the page. Text will not be shown.", GLYPH_FILE);
    return false;
}

}  // namespace platform
