// The settings file: what each line does, what a bad one says, and saving what the game changed.
#include "platform/services/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/testing.h"

namespace {

// Puts settings text and files through the parser, the reader and the saver, and checks the
// Options, the warnings and the bytes on disk. Reading fills an Options line by line and collects
// a warning for what it cannot use. Saving compares two Options, the one from before and the one
// now, and writes the differences into the file among the lines already there. The tests that use
// the disk each work in a new folder under /tmp and remove it at their end.
std::string temp_dir() {
    char tmpl[] = "/tmp/brindleway-settings-XXXXXX";
    return mkdtemp(tmpl);
}

// Read as binary so that line ends arrive unchanged. A file that cannot be opened gives an empty
// string.
std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Settings, EachLineSetsItsSettingOrGetsOneWarningNamingItsLine) {
    // The rows form one file, so their order matters: a section line decides how those below it
    // are read, and "jump" is refused once as a key's line and once as a button's. An unknown
    // section is reported at the first setting in it, so [display] has no warning and width = 3
    // has it.
    const struct {
        const char* line;
        const char* warning;  // empty: the line is good
    } lines[] = {
        {"; a comment", ""},
        {"# another", ""},
        {"", ""},
        {"scale = 3", ""},
        {"fullscreen = yes", ""},
        {"integer_scaling = true", ""},
        {"music_volume = 60", ""},
        {"effects_volume = 0", ""},
        {"mute = on", ""},
        {"pause_on_focus_loss = false", ""},
        {"game_speed = 75", ""},
        {"soundfont = /usr/share/sounds/sf2/other.sf2", ""},
        {"music_volume = 101", "music_volume '101' is not a whole number from 0 to 100"},
        {"effects_volume = loud", "effects_volume 'loud' is not a whole number from 0 to 100"},
        {"scale = 9", "scale '9' is not a whole number from 1 to 8"},
        {"game_speed = 60", "game_speed '60' is not 100, 75 or 50"},
        {"mute = perhaps", "mute 'perhaps' is not true or false"},
        {"colour = blue", "unknown setting 'colour'"},
        {"just some words", "cannot read 'just some words'"},
        {"soundfont =", "soundfont needs the path"},
        {"[keys]", ""},
        {"UP = W", ""},
        {"space = K, L", ""},
        {"jump = J", "'jump' is not a game key"},
        {"LEFT = W7", "unknown key 'W7' for LEFT"},
        {"[gamepad]", ""},
        {"escape = start", ""},
        {"RETURN = y, leftshoulder", ""},
        {"jump = a", "'jump' is not a game key"},
        {"SPACE = trigger", "unknown button 'trigger' for SPACE"},
        {"C =", "C needs one or more button names"},
        {"[display]", ""},
        {"width = 3", "unknown section [display]"},
    };
    std::string text;
    for (const auto& l : lines) text += std::string(l.line) + "\n";
    // This comes to 308 characters before the line end. It stands in the unknown section, yet the
    // warning must be about its length.
    text += "scale = " + std::string(300, '4') + "\n";  // longer than any settings line
    platform::Options options;
    std::vector<std::string> warnings;
    platform::parse_settings(text, "my.ini", &options, &warnings);

    std::vector<std::string> expected;
    int number = 0;
    for (const auto& l : lines) {
        // Good lines are counted too, since a warning gives the line's number in the file:
        // music_volume = 101 is the thirteenth row and must be reported as my.ini:13.
        ++number;
        if (*l.warning) expected.push_back("my.ini:" + std::to_string(number) + ": " + l.warning);
    }
    expected.push_back("my.ini:" + std::to_string(number + 1) + ": the line is too long");
    // This stops the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(warnings.size(), expected.size()) << text;
    // Only the start of each warning is compared, so it may go on to say more.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(warnings[i].rfind(expected[i], 0), 0u) << warnings[i] << "\n  wanted " << expected[i];

    EXPECT_EQ(options.scale, 3);  // the bad lines after the good ones kept what was set
    EXPECT_TRUE(options.fullscreen);
    EXPECT_TRUE(options.integer_scaling);
    EXPECT_EQ(options.music_volume, 60);
    EXPECT_EQ(options.effects_volume, 0);
    EXPECT_TRUE(options.mute);
    EXPECT_FALSE(options.pause_on_focus_loss);
    EXPECT_EQ(options.game_speed, 75);
    EXPECT_EQ(options.soundfont, "/usr/share/sounds/sf2/other.sf2");
    // (key or button, game key): W Up, K and L Space; SDL's Start 6 Escape, Y 3 and left shoulder 9 Return.
    auto pairs = [](const std::vector<platform::KeyBinding>& bindings) {
        std::vector<std::pair<int, int>> out;
        for (const platform::KeyBinding& b : bindings) out.emplace_back(b.key, b.game_key);
        return out;
    };
    using Pairs = std::vector<std::pair<int, int>>;
    // The bindings keep the order of the file, and a line with two keys gives two entries. A
    // refused line such as LEFT = W7 leaves none.
    EXPECT_EQ(pairs(options.key_bindings), (Pairs{{0x11, 0xC8}, {0x25, 0x39}, {0x26, 0x39}}));
    EXPECT_EQ(pairs(options.gamepad_bindings), (Pairs{{6, 0x01}, {3, 0x1C}, {9, 0x1C}}));
}

// Editors may start a UTF-8 file with a byte order mark; the first line is read past it.
TEST(Settings, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    for (const char* first : {"; a comment", "music_volume = 50"}) {
        platform::Options options;
        std::vector<std::string> warnings;
        // The three bytes are joined to the first line. If they were not skipped, it would begin
        // neither with a semicolon nor with a known name and would get a warning.
        platform::parse_settings(std::string("\xEF\xBB\xBF") + first + "\neffects_volume = 40\n", "my.ini", &options,
                                 &warnings);
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(warnings.empty()) << first << ": " << warnings.front();
        // With the comment as first line nothing sets the music volume and it keeps its default of
        // 100.
        EXPECT_EQ(options.music_volume, first[0] == ';' ? 100 : 50) << first;
        EXPECT_EQ(options.effects_volume, 40) << first;
    }
}

TEST(Settings, AFileThatIsNoSettingsFileGetsOneWarningAndChangesNothing) {
    std::string dir = temp_dir();
    mkdir((dir + "/folder.ini").c_str(), 0755);
    // The length is given because the constructor would otherwise stop at the zero byte: ten
    // characters of a good line and four bytes that are not text make 14.
    std::ofstream(dir + "/binary.ini", std::ios::binary) << std::string("scale = 3\n\0\x01\x02\xff", 14);
    // Read as settings this would be one long comment, so its size is what is wrong with it.
    std::ofstream(dir + "/huge.ini") << std::string(200000, ';');
    const struct {
        const char* name;
        const char* warning;  // empty: no warning
    } files[] = {
        {"missing.ini", ""},
        {"folder.ini", "not a file"},
        {"binary.ini", "not a text file"},
        {"huge.ini", "too big for a settings file"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        platform::Options options;
        std::vector<std::string> warnings;
        platform::read_settings(dir + "/" + f.name, &options, &warnings);
        // binary.ini starts with a good scale = 3, so the default here shows that nothing was
        // taken before the file was refused.
        EXPECT_EQ(options.scale, platform::Options{}.scale);
        if (!*f.warning) {
            EXPECT_TRUE(warnings.empty());
            continue;
        }
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(dir + "/" + f.name), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(f.warning), std::string::npos) << warnings[0];
    }
    std::system(("rm -rf '" + dir + "'").c_str());
}

TEST(Settings, SavingRewritesOnlyWhatTheGameChangedAndKeepsEveryOtherLine) {
    std::string dir = temp_dir();
    std::string path = dir + "/brindleway.ini";
    const std::string old_text =
        "; my settings\nscale = 3\nmusic_volume = 80   ; a bit quieter\nmystery = 7\n[keys]\nup = W\n";
    std::ofstream(path) << old_text;
    // This stands for what was read from the file, and scale and music_volume match its lines. The
    // save sees two differences, music_volume from 80 to 40 and mute from false to true.
    platform::Options before;
    before.scale = 3;
    before.music_volume = 80;
    platform::Options now = before;
    now.music_volume = 40;
    now.mute = true;
    std::string warning;
    ASSERT_TRUE(platform::save_settings(path, before, now, &warning)) << warning;
    // The changed line is written anew and loses its trailing comment, while the unknown mystery
    // line stays. The new mute line goes in above [keys], because below it the line would be read
    // as a key binding.
    EXPECT_EQ(read_all(path),
              "; my settings\nscale = 3\nmusic_volume = 40\nmystery = 7\nmute = true\n[keys]\nup = W\n");
    platform::Options again;
    std::vector<std::string> warnings;
    // The mystery line gives a warning on reading, so the list is not checked here.
    platform::read_settings(path, &again, &warnings);
    EXPECT_EQ(again.music_volume, 40);
    EXPECT_TRUE(again.mute);

    // A missing file and its folders are made; nothing changed writes nothing.
    std::string fresh = dir + "/new/brindleway/brindleway.ini";
    // The scale is 3 in both Options, so it is not written, although the new file says nothing
    // about it.
    ASSERT_TRUE(platform::save_settings(fresh, before, now, &warning)) << warning;
    EXPECT_EQ(read_all(fresh), "music_volume = 40\nmute = true\n");
    std::string untouched = dir + "/untouched.ini";
    // With no difference the save reports success without making the file, so the stat below has
    // to fail.
    EXPECT_TRUE(platform::save_settings(untouched, now, now, &warning));
    struct stat info {};
    EXPECT_NE(stat(untouched.c_str(), &info), 0);
    std::system(("rm -rf '" + dir + "'").c_str());
}

TEST(Settings, AFailedWriteGetsOneWarningAndTheOldFileStays) {
    std::string dir = temp_dir();
    // The changed line is 18 bytes long, so a disk that fills after 8 fails in the middle of it.
    // In the second row a file stands where a folder is needed. The rows keep this order because
    // a-file, once made, would add to the count of files that the first row checks.
    const struct {
        const char* path;     // under dir
        const char* blocker;  // made a file first, so the write fails even for root
        int fault;            // else the disk fills after this many bytes
        const char* cause;
    } cases[] = {
        {"/brindleway.ini", nullptr, 8, "No space left on device"},
        {"/a-file/brindleway.ini", "/a-file", 0, "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string path = dir + c.path;
        if (c.blocker)
            std::ofstream(dir + c.blocker) << "not a folder\n";
        else
            std::ofstream(path) << "music_volume = 80\n";
        platform::Options before, now;
        now.music_volume = 20;
        std::string warning;
        platform::set_write_fault(ENOSPC, c.fault);
        EXPECT_FALSE(platform::save_settings(path, before, now, &warning));
        // Cleared right after the save so that the fault does not reach later writes.
        platform::set_write_fault(0, 0);
        EXPECT_NE(warning.find("cannot save the settings to " + path + ": " + c.cause), std::string::npos) << warning;
        if (!c.blocker) {
            // A save that wrote straight into this file would have left it cut short at the fault,
            // so the whole old line must still be there.
            EXPECT_EQ(read_all(path), "music_volume = 80\n");
            // The empty braces stand for the end iterator, so this counts the folder's entries,
            // and the settings file has to be the one that is left.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "a temporary file was left";
        }
    }
    std::system(("rm -rf '" + dir + "'").c_str());
}

// A file only its owner may read, and a link a dotfile manager made, stay so: the link's target
// gets the new settings, with its mode.
TEST(Settings, SavingKeepsTheFilesModeAndWritesThroughALink) {
    namespace fs = std::filesystem;
    const std::string dir = temp_dir();
    mkdir((dir + "/dotfiles").c_str(), 0755);
    const std::string target = dir + "/dotfiles/brindleway.ini", link = dir + "/brindleway.ini";
    const struct {
        const char* name;
        std::string path;  // saved to
        mode_t mode;
    } cases[] = {{"mode 600", target, 0600}, {"a link", link, 0640}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away a link left by an earlier row; when there is none, this does nothing.
        fs::remove(link);
        std::ofstream(target) << "; mine\nmusic_volume = 80\n";
        // The mode of a newly made file is narrowed by the umask, while chmod sets exactly the
        // bits given.
        chmod(target.c_str(), c.mode);
        // A relative link is resolved from the folder it lies in, not from the working directory,
        // so the save has to reach dotfiles under dir.
        if (c.path == link) fs::create_symlink("dotfiles/brindleway.ini", link);
        platform::Options before, now;
        now.music_volume = 20;
        std::string warning;
        ASSERT_TRUE(platform::save_settings(c.path, before, now, &warning)) << warning;
        EXPECT_EQ(read_all(target), "; mine\nmusic_volume = 20\n");
        struct stat info {};
        ASSERT_EQ(stat(target.c_str(), &info), 0);
        // The mask removes the file type from st_mode and leaves the permission bits, so 0600 can
        // be compared as it stands.
        EXPECT_EQ(info.st_mode & 07777, c.mode);
        if (c.path == link) {
            EXPECT_TRUE(fs::is_symlink(link)) << "the link was replaced by a file";
        }
        // The count is taken beside the target, where both rows end up writing, so that anything
        // left there in passing shows.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir + "/dotfiles"), {}), 1) << "a temporary file was left";
    }
    fs::remove_all(dir);
}

}  // namespace
