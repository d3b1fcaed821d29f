// The SoundFont search over a temporary tree of data folders, as $XDG_DATA_DIRS names them.
#include "platform/services/soundfont_search.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "audio_fixtures.h"

namespace {

namespace fs = std::filesystem;
using platform::find_soundfonts;
using platform::soundfont_folders;

// gtest builds a new fixture object for each test, so no test sees the files of another.
class SoundFontSearchTest : public ::testing::Test {
protected:
    // Writes a file (its folders made) under the temporary tree and returns its path.
    std::string add(const std::string& name) {
        fs::path file = dir.path(name);
        fs::create_directories(file.parent_path());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a search runs. These four bytes are the whole file.
        std::ofstream(file) << "RIFF";
        return file.string();
    }
    // Joins the names, each placed under the temporary tree, with colons between them and none in
    // front. Nothing is created here, so a name may stand for a folder that does not exist.
    std::string dirs(std::initializer_list<const char*> names) {
        std::string list;
        for (const char* name : names) list += (list.empty() ? "" : ":") + dir.path(name);
        return list;
    }
    TempDir dir;
};

// An unset variable and an empty one both give the two default data folders.
TEST_F(SoundFontSearchTest, FoldersAreEachDataFoldersSf2ThenSf3) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {nullptr,
         {"/usr/local/share/sounds/sf2", "/usr/local/share/sounds/sf3", "/usr/share/sounds/sf2",
          "/usr/share/sounds/sf3"}},
        {"",
         {"/usr/local/share/sounds/sf2", "/usr/local/share/sounds/sf3", "/usr/share/sounds/sf2",
          "/usr/share/sounds/sf3"}},
        {"/opt/a/:/b", {"/opt/a/sounds/sf2", "/opt/a/sounds/sf3", "/b/sounds/sf2", "/b/sounds/sf3"}},
        {"relative:/b::", {"/b/sounds/sf2", "/b/sounds/sf3"}},  // relative and empty entries are skipped
    };
    for (const auto& [xdg, expected] : cases) {
        SCOPED_TRACE(xdg ? xdg : "(unset)");
        std::vector<std::string> folders = soundfont_folders(xdg);
        // The sizes must match before the loop indexes expected by the positions of folders.
        ASSERT_EQ(folders.size(), expected.size());
        // Compared as paths, so a doubled slash, as from "/opt/a/" joined with "/sounds", makes no
        // difference.
        for (size_t i = 0; i < folders.size(); ++i) EXPECT_EQ(fs::path(folders[i]), fs::path(expected[i]));
    }
}

TEST_F(SoundFontSearchTest, AnSf3FolderAloneIsFound) {
    std::string only = add("data/sounds/sf3/MuseScore_General.sf3");
    add("data/sounds/sf3/readme.txt");
    // The folder "empty" was not made and must be passed over, and the text file beside the
    // SoundFont must not be listed.
    EXPECT_EQ(find_soundfonts(dirs({"empty", "data"}).c_str()), std::vector<std::string>{only});
}

// The defaults lead in data folder order, first before second, although one is an sf3 and was
// written earlier. The rest keep folder order too: Zeta comes before alpha because sf2 is searched
// before sf3. Zeta.SF2 also shows that the extension's case does not matter, while .sf2x is no
// match.
TEST_F(SoundFontSearchTest, DefaultLinksComeFirstThenTheRestByName) {
    std::string zeta = add("first/sounds/sf2/Zeta.SF2");
    std::string alpha = add("first/sounds/sf3/alpha.sf3");
    std::string later_default = add("second/sounds/sf3/default-GM.sf3");
    std::string beta = add("second/sounds/sf2/beta.sf2");
    std::string first_default = add("first/sounds/sf2/default-GM.sf2");
    add("first/sounds/sf2/notes.sf2x");
    fs::create_directories(dir.path("first/sounds/sf2/folder.sf2"));  // a folder is no SoundFont
    std::vector<std::string> expected = {first_default, later_default, zeta, alpha, beta};
    EXPECT_EQ(find_soundfonts(dirs({"first", "second"}).c_str()), expected);
}

// Three names lead to one file. The default link in sf2 comes first in the order, so its own path
// is the one listed, not the path it points to; the real name and the sf3 link are dropped as
// repeats.
TEST_F(SoundFontSearchTest, AFileReachedThroughALinkIsListedOnce) {
    std::string real = add("data/sounds/sf2/TimGM6mb.sf2");
    fs::create_symlink(real, dir.path("data/sounds/sf2/default-GM.sf2"));
    fs::create_directories(dir.path("data/sounds/sf3"));
    fs::create_symlink(real, dir.path("data/sounds/sf3/default-GM.sf3"));
    // The target does not exist, so this link must be left out without failing the search.
    fs::create_symlink(dir.path("data/sounds/nowhere.sf2"), dir.path("data/sounds/sf2/broken.sf2"));
    EXPECT_EQ(find_soundfonts(dirs({"data"}).c_str()),
              std::vector<std::string>{dir.path("data/sounds/sf2/default-GM.sf2")});
}

TEST_F(SoundFontSearchTest, NothingFoundIsAnEmptyList) {
    // The extension fits, but the folder is neither sf2 nor sf3, so the file must not be found.
    add("data/sounds/other/x.sf2");
    EXPECT_TRUE(find_soundfonts(dirs({"data", "missing"}).c_str()).empty());
}

}  // namespace
