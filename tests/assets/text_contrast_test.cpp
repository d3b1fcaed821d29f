// Every text stands out from what it is drawn over, by at least WCAG's 4.5:1: the texts the
// generator paints into the pages and rooms (read against what lay under each just before it was
// drawn, as `assetgen --checks` notes it), and the texts the game writes over its pictures: the
// menu's entries, black and the selected one white, and Level 1's timer and distance.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "asset_files.h"
#include "audio_fixtures.h"
#include "graphics/text.h"
#include "headless_display.h"
#include "text_contrast.h"

namespace {

// 0xRRGGBB as the game's colours are written: red in the low byte.
uint32_t game_colour(uint32_t rgb) { return (rgb >> 16) | (rgb & 0xFF00) | (rgb & 0xFF) << 16; }

struct Noted {
    std::string picture, under, words;
    int x, y, width, height;
    uint32_t rgb;
};

class TextContrastTest : public ::testing::Test {
protected:
    HeadlessDisplay display;
};

TEST_F(TextContrastTest, EveryPaintedTextStandsOutFromWhatIsUnderIt) {
    TempDir dir;
    ASSERT_TRUE(write_generator_checks(dir.path("texts")));
    std::ifstream list(dir.path("texts/texts.txt"));
    std::vector<Noted> noted;
    for (std::string line; std::getline(list, line);) {
        std::istringstream fields(line);
        Noted n;
        std::string box;
        std::getline(fields, n.picture, '\t');
        std::getline(fields, n.under, '\t');
        std::getline(fields, box, '\t');
        std::getline(fields, n.words);
        ASSERT_EQ(std::sscanf(box.c_str(), "%d %d %d %d %x", &n.x, &n.y, &n.width, &n.height, &n.rgb), 5) << line;
        noted.push_back(n);
    }
    std::set<std::string> pictures;
    std::map<std::string, LoadedPicture> unders;
    for (const Noted& n : noted) {
        pictures.insert(n.picture);
        LoadedPicture& under = unders[n.under];
        if (under.pixels.empty()) {
            ASSERT_TRUE(load_picture(dir.path("texts"), n.under, &under)) << n.under;
        }
        EXPECT_GE(lowest_contrast_under(under.image, n.x, n.y, n.width, n.height, game_colour(n.rgb)),
                  READABLE_CONTRAST)
            << n.picture << ": \"" << n.words << "\"";
    }
    // Every page and every name plate of Level 3 is among them.
    std::vector<std::string> expected = {"menu.bmp",   "about.bmp",  "win.bmp",      "help0.bmp",
                                         "help1.bmp",  "help2.bmp",  "help3.bmp",    "intro1.bmp",
                                         "intro2.bmp", "intro3.bmp", "lev1_win.bmp", "lev1_lose.bmp"};
    for (int room = 0; room < 11; room++) expected.push_back("l3room" + std::to_string(room) + ".bmp");
    for (const std::string& name : expected) EXPECT_EQ(pictures.count(name), 1u) << name << " drew no text";
}

struct Written {
    const char* picture;
    const char* words;
    int x, y;
    uint32_t colour;  // red in the low byte
    int repeat_x;     // the picture scrolls under the text: every column of the picture, in steps
};

TEST_F(TextContrastTest, TheGamesOwnTextsStandOutFromThePicturesUnderThem) {
    const Written written[] = {
        {"menu.bmp", "START", 450, 175, 0x000000, 0},
        {"menu.bmp", "HELP", 450, 225, 0x000000, 0},
        {"menu.bmp", "ABOUT", 450, 275, 0x000000, 0},
        {"menu.bmp", "QUIT", 450, 325, 0x000000, 0},
        {"menu.bmp", "START", 449, 174, 0xFFFFFF, 0},
        {"menu.bmp", "HELP", 449, 224, 0xFFFFFF, 0},
        {"menu.bmp", "ABOUT", 449, 274, 0xFFFFFF, 0},
        {"menu.bmp", "QUIT", 449, 324, 0xFFFFFF, 0},
        {"lev1_backgroundtile.bmp", "TIME REMAINING: 90", 10, 10, 0x000000, 1},
        {"lev1_backgroundtile.bmp", "DISTANCE REMAINING: 100", 10, 25, 0x000000, 1},
    };
    const int height = text_line_height();
    ASSERT_GT(height, 10) << "the font is loaded";
    for (const Written& w : written) {
        LoadedPicture picture;
        ASSERT_TRUE(load_picture(BRINDLEWAY_ASSET_DIR, w.picture, &picture)) << w.picture;
        const int width = text_width(w.words, static_cast<int>(std::strlen(w.words)));
        const int x = w.repeat_x ? 0 : w.x, span = w.repeat_x ? picture.image.width : width;
        EXPECT_GE(lowest_contrast_under(picture.image, x, w.y, span, height, w.colour), READABLE_CONTRAST)
            << w.picture << ": \"" << w.words << "\" in " << (w.colour ? "white" : "black");
    }
}

}  // namespace
