// The player's keys: volume steps and mute with their notices, and screenshots and their folder.
#include "platform/desktop/player_controls.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/desktop/notices.h"
#include "platform/desktop/pictures_folder.h"
#include "platform/services/clock.h"
#include "platform/services/display_device.h"
#include "platform/services/sound_device.h"
#include "platform/services/surfaces.h"

namespace {

using platform::PlayerControl;

// Drives the volume keys, the notices, the screenshots and the search for their folder through the
// platform functions. A control changes the Options and shows a notice, with_notice lays that
// notice over a 16-bit frame, and a screenshot saves the picture last presented. The folder for it
// comes from the environment, from user-dirs.dirs or from home. Notices age by the virtual clock,
// so their tests turn it on before opening the notices and off after closing them.
TEST(PlayerControls, VolumeStepsStopAtTheEndsAndEachChangeShowsItsNotice) {
    platform::Options options;
    options.music_volume = 90;
    options.effects_volume = 10;
    // The steps share one Options, so a row gives the totals after all the steps before it too.
    // Music goes from 90 to 100 and stays there on a second press, and a step down while muted
    // takes it from 90 to 80 without ending the mute.
    const struct {
        PlayerControl control;
        const char* notice;
        int music, effects;
        bool mute;
    } steps[] = {
        {PlayerControl::MUSIC_UP, "Music 100%", 100, 10, false},
        {PlayerControl::MUSIC_UP, "Music 100%", 100, 10, false},
        {PlayerControl::MUSIC_DOWN, "Music 90%", 90, 10, false},
        {PlayerControl::EFFECTS_DOWN, "Effects 0%", 90, 0, false},
        {PlayerControl::EFFECTS_DOWN, "Effects 0%", 90, 0, false},
        {PlayerControl::EFFECTS_UP, "Effects 10%", 90, 10, false},
        {PlayerControl::MUTE, "Sound off", 90, 10, true},
        {PlayerControl::MUSIC_DOWN, "Music 80% (muted)", 80, 10, true},
        {PlayerControl::MUTE, "Sound on", 80, 10, false},
    };
    platform::use_virtual_clock(true);
    platform::notices_open(640, 480);
    for (const auto& s : steps) {
        platform::player_control(s.control, &options);
        ASSERT_NE(platform::current_notice(), nullptr);
        EXPECT_STREQ(platform::current_notice(), s.notice);
        EXPECT_EQ(options.music_volume, s.music);
        EXPECT_EQ(options.effects_volume, s.effects);
        EXPECT_EQ(options.mute, s.mute);
    }
    // The last step's notice is now 1990 ms old and still up; ten more make 2000 and it is gone,
    // so the two seconds do not include their last instant.
    platform::advance_virtual_clock(1990);
    EXPECT_NE(platform::current_notice(), nullptr);
    platform::advance_virtual_clock(10);
    EXPECT_EQ(platform::current_notice(), nullptr) << "a notice shows for two seconds";
    platform::notices_close();
    // The output volumes are set apart from the local options and outlive them, so they go back to
    // 100 for the tests that follow.
    platform::set_output_volumes(100, 100);
    platform::use_virtual_clock(false);
}

TEST(PlayerControls, ANoticeIsDrawnOnACopyAndTheGamesFrameStaysAsItWas) {
    platform::use_virtual_clock(true);
    ASSERT_TRUE(platform::notices_open(640, 480));
    // The fill is neither 0xFFFF nor 0x0000, so a pixel can be counted as letter, box or untouched
    // by its value alone.
    std::vector<uint16_t> frame(640 * 480, 0x1234);
    int pitch = 0;
    EXPECT_EQ(platform::with_notice(frame.data(), 640 * 2, &pitch), frame.data()) << "no notice, no copy";
    platform::show_notice("Music 60%");
    const uint16_t* shown = platform::with_notice(frame.data(), 640 * 2, &pitch);
    ASSERT_NE(shown, frame.data());
    int white = 0, dark = 0, same = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            // The pitch is in bytes and belongs to the returned picture, which may differ from the
            // frame's; halved, it counts 16-bit pixels. With a pitch of 1280, x 5 on row 2 is at
            // index 2 * 640 + 5 = 1285.
            uint16_t p = shown[y * (pitch / 2) + x];
            white += p == 0xFFFF;
            dark += p == 0x0000;
            same += p == 0x1234;
        }
    EXPECT_GT(white, 50) << "the notice's letters";
    EXPECT_GT(dark, 500) << "its box";
    // The picture has 307200 pixels, so more than 297200 must keep their value and the notice has
    // less than 10000 to cover.
    EXPECT_GT(same, 640 * 480 - 10000) << "the rest of the picture as the game drew it";
    for (uint16_t p : frame) ASSERT_EQ(p, 0x1234);
    platform::notices_close();
    platform::use_virtual_clock(false);
}

// The levels write their timer, distance and health along the top (Level 3's lines of dialogue
// too) and Level 3 its health at the bottom right: even the longest notice keeps out of them.
TEST(PlayerControls, ANoticeKeepsOffEveryLevelsCounters) {
    platform::use_virtual_clock(true);
    ASSERT_TRUE(platform::notices_open(640, 480));
    std::vector<uint16_t> frame(640 * 480, 0x1234);
    // Two hundred letters across 640 pixels would leave about 3 pixels for each, so this text asks
    // for more room than a row has.
    const std::string longest(200, 'W');
    for (const std::string& notice : {std::string("Sound off"), std::string("Music 100%"), longest}) {
        platform::show_notice(notice.c_str());
        int pitch = 0;
        const uint16_t* shown = platform::with_notice(frame.data(), 640 * 2, &pitch);
        // The right and bottom edges are exclusive: the first box is rows 0 to 44 across the whole
        // width, the second the last 120 columns of the last 25 rows.
        const platform::Rect counters[] = {{0, 0, 640, 45}, {520, 455, 640, 480}};
        int changed = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                if (shown[y * (pitch / 2) + x] == 0x1234) continue;
                ++changed;
                for (const platform::Rect& r : counters)
                    ASSERT_FALSE(x >= r.left && x < r.right && y >= r.top && y < r.bottom)
                        << notice << " at (" << x << ", " << y << ")";
            }
        // Without this count a notice that drew nothing would pass the check of the counters.
        EXPECT_GT(changed, 500) << notice;
    }
    platform::notices_close();
    platform::use_virtual_clock(false);
}

TEST(PlayerControls, AScreenshotIsTheLastFrameAsAPngInAFolderMadeForIt) {
    platform::PixelSurface* picture = platform::surface_new(640, 480);
    int pitch = 0;
    uint16_t* pixels = platform::lock_pixels(picture, &pitch);
    // Neighbouring pixels differ, which keeps the PNG from shrinking to almost nothing and gives
    // the size check below a meaning. The largest products, 639 * 37 = 23643 and 479 * 101 =
    // 48379, fit in 16 bits, so the cast drops nothing.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) pixels[y * (pitch / 2) + x] = static_cast<uint16_t>(x * 37 ^ y * 101);
    platform::unlock_pixels(picture);
    ASSERT_TRUE(platform::display_open(640, 480));
    // save_screenshot is given no picture, so one has to be presented first for it to have a frame
    // to write.
    ASSERT_TRUE(platform::display_present(picture));
    // mkdtemp writes the chosen name over the X's, so this has to be an array of its own and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/brindleway-shots-XXXXXX";
    std::string dir = mkdtemp(tmpl);
    std::string error;
    // Neither Pictures nor the folder in it exists yet, so the save has to make both levels.
    std::string first = platform::save_screenshot(dir + "/Pictures/brindleway", &error);
    ASSERT_FALSE(first.empty()) << error;
    std::string second = platform::save_screenshot(dir + "/Pictures/brindleway", &error);
    ASSERT_FALSE(second.empty()) << error;
    EXPECT_NE(first, second) << "two within a second get names of their own";
    struct stat info {};
    ASSERT_EQ(stat(first.c_str(), &info), 0);
    EXPECT_GT(info.st_size, 1000);
    // rfind from position 0 can match only at the start, so a result of 0 means the path begins
    // with this text.
    EXPECT_EQ(first.rfind(dir + "/Pictures/brindleway/brindleway-", 0), 0u) << first;
    EXPECT_EQ(first.substr(first.size() - 4), ".png");

    std::system(("touch '" + dir + "/blocked'").c_str());  // a file where the folder should be
    EXPECT_TRUE(platform::save_screenshot(dir + "/blocked/brindleway", &error).empty());
    EXPECT_NE(error.find(dir + "/blocked"), std::string::npos) << error;
    std::system(("rm -rf '" + dir + "'").c_str());
    platform::display_close();
    platform::surface_free(picture);
}

TEST(PicturesFolder, UserDirsLinesAreReadAsXdgUserDirsWritesThem) {
    // With the C++ escapes taken off, the fifth row reads $HOME/a\"b\\c\$d in the file, and
    // dropping the backslashes there gives a"b\c$d. An escaped dollar is thus a plain character,
    // while a bare $USER or a backquote makes the line refused. $HOME/ gives the home itself, but
    // $HOME without the slash is passed over. Of two good lines the later wins, and a bad one
    // after a good one takes nothing away.
    const struct {
        const char* text;
        const char* dir;  // empty: the line is passed over
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\"", "/home/ann/Pictures"},
        {"XDG_PICTURES_DIR=\"/srv/shots/\"", "/srv/shots"},
        {"  XDG_PICTURES_DIR = \"$HOME/My Pictures\"", "/home/ann/My Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/\"", "/home/ann"},
        {"XDG_PICTURES_DIR=\"$HOME/a\\\"b\\\\c\\$d\"", "/home/ann/a\"b\\c$d"},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"  # mine\r", "/home/ann/Bilder"},
        {"XDG_PICTURES_DIR=\"/first\"\nXDG_PICTURES_DIR=\"/second\"\n", "/second"},
        {"XDG_PICTURES_DIR=\"/good\"\nXDG_PICTURES_DIR=bad\n", "/good"},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\nXDG_PICTURES_DIR=\"$HOME/Fotos\"\nXDG_VIDEOS_DIR=\"/v\"", "/home/ann/Fotos"},
        {"XDG_PICTURES_DIR=$HOME/Pictures", ""},
        {"XDG_PICTURES_DIR='$HOME/Pictures'", ""},
        {"XDG_PICTURES_DIR=\"Pictures\"", ""},
        {"XDG_PICTURES_DIR=\"~/Pictures\"", ""},
        {"XDG_PICTURES_DIR=\"$HOME\"", ""},
        {"XDG_PICTURES_DIR=\"$HOME/Pictures", ""},
        {"XDG_PICTURES_DIR=\"$XDG_DATA_HOME/shots\"", ""},
        {"XDG_PICTURES_DIR=\"$HOME/$USER\"", ""},
        {"XDG_PICTURES_DIR=\"$HOME/`id -un`\"", ""},
        {"XDG_PICTURES_DIR=\"/srv/a\" b", ""},
        {"XDG_PICTURES_DIR \"/srv/a\"", ""},
        {"XDG_PICTURES_DIRS=\"/srv/a\"", ""},
        {"# XDG_PICTURES_DIR=\"/srv/a\"", ""},
        {"export XDG_PICTURES_DIR=\"/srv/a\"", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::pictures_dir_in(c.text, "/home/ann"), c.dir);
    }
    EXPECT_EQ(platform::pictures_dir_in("XDG_PICTURES_DIR=\"$HOME/Pictures\"", ""), "") << "no home to expand";
    // An absolute path does not use the home, so an empty one does no harm here.
    EXPECT_EQ(platform::pictures_dir_in("XDG_PICTURES_DIR=\"/srv/a\"", ""), "/srv/a");
}

// The variables a test changes, put back as they were when it ends.
class SavedEnvironment {
public:
    explicit SavedEnvironment(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            // The text is copied because a later setenv may change or free what getenv returned.
            // The flag tells a variable that was empty from one that was not there, since both are
            // stored as an empty string.
            saved.push_back({name, value ? value : "", value != nullptr});
        }
    }
    ~SavedEnvironment() {
        // A variable that was not set is removed, because setting it to an empty string would
        // leave it present.
        for (const Saved& s : saved) s.set ? setenv(s.name, s.value.c_str(), 1) : unsetenv(s.name);
    }

private:
    struct Saved {
        // Kept as a pointer, so the name must outlive this object; the string literals passed in
        // do.
        const char* name;
        std::string value;
        bool set;
    };
    std::vector<Saved> saved;
};

TEST(PicturesFolder, TheEnvironmentFirstThenUserDirsThenPicturesAtHome) {
    // Made before the first setenv so that it saves the outside values, and its destructor puts
    // them back even when an assertion ends the test early.
    const SavedEnvironment environment{"HOME", "XDG_PICTURES_DIR", "XDG_CONFIG_HOME"};
    char tmpl[] = "/tmp/brindleway-home-XXXXXX";
    const std::string home = mkdtemp(tmpl);
    mkdir((home + "/.config").c_str(), 0755);
    mkdir((home + "/elsewhere").c_str(), 0755);
    const struct {
        const char* name;
        const char* pictures;   // $XDG_PICTURES_DIR, or nullptr for none
        const char* config;     // $XDG_CONFIG_HOME under home, or nullptr for none
        const char* user_dirs;  // the text of user-dirs.dirs in that folder, or nullptr for no file
        std::string folder;     // the screenshots' folder
    } cases[] = {
        {"the environment's", "/srv/shots", nullptr, "XDG_PICTURES_DIR=\"/srv/file\"", "/srv/shots/brindleway"},
        {"a relative one in the environment is passed over", "shots", nullptr, "XDG_PICTURES_DIR=\"$HOME/Fotos\"",
         home + "/Fotos/brindleway"},
        {"~/.config/user-dirs.dirs", nullptr, nullptr, "XDG_PICTURES_DIR=\"$HOME/Bilder\"",
         home + "/Bilder/brindleway"},
        {"$XDG_CONFIG_HOME/user-dirs.dirs", nullptr, "/elsewhere", "XDG_PICTURES_DIR=\"/srv/file\"",
         "/srv/file/brindleway"},
        {"a file that names none", nullptr, nullptr, "XDG_MUSIC_DIR=\"$HOME/Music\"", home + "/Pictures/brindleway"},
        {"no file", nullptr, nullptr, nullptr, home + "/Pictures/brindleway"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string config = c.config ? home + c.config : home + "/.config";
        // Both places are cleared for each row, or a row without a file would read the one written
        // for the row before.
        std::remove((home + "/.config/user-dirs.dirs").c_str());
        std::remove((home + "/elsewhere/user-dirs.dirs").c_str());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before screenshot_folder looks for it. The comment line on top has to be passed
        // over as well.
        if (c.user_dirs) std::ofstream(config + "/user-dirs.dirs") << "# written by hand\n" << c.user_dirs << "\n";
        setenv("HOME", home.c_str(), 1);
        c.pictures ? setenv("XDG_PICTURES_DIR", c.pictures, 1) : unsetenv("XDG_PICTURES_DIR");
        c.config ? setenv("XDG_CONFIG_HOME", config.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(platform::screenshot_folder(), c.folder);
    }
    // The last row wrote no file, so the name is free for a folder, and the search must then fall
    // through to Pictures at home.
    mkdir((home + "/.config/user-dirs.dirs").c_str(), 0755);  // a folder where the file should be
    unsetenv("XDG_PICTURES_DIR");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(platform::screenshot_folder(), home + "/Pictures/brindleway");
    std::system(("rm -rf '" + home + "'").c_str());
}

}  // namespace
