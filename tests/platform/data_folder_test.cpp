// The game's files are found in the folder named, else the current one, else beside the program.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/services/data_folder.h"

namespace {

// Builds a small tree of installs and loose folders under /tmp, then runs the folder search over
// it with different named, current and program paths. Each case checks both the folder chosen and
// the ordered list of folders tried, and the tree is removed after the test. A separate test
// checks the path the running program reports for itself.
class DataFolder : public ::testing::Test {
protected:
    std::string root;
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/brindleway-data-XXXXXX";
        root = mkdtemp(tmpl);
        // An install with its files, one without, and a folder holding the files by themselves.
        for (const char* folder : {"/full", "/full/games", "/full/share", "/full/share/games",
                                   "/full/share/games/brindleway", "/bare", "/bare/games", "/loose", "/empty"})
            mkdir((root + folder).c_str(), 0755);
        // The files are empty, as the search is expected to go by the presence of menu.bmp and not
        // by its contents.
        for (const char* file : {"/full/games/brindleway", "/full/share/games/brindleway/menu.bmp",
                                 "/bare/games/brindleway", "/loose/menu.bmp"})
            std::fclose(std::fopen((root + file).c_str(), "w"));
    }
    void TearDown() override { std::system(("rm -rf '" + root + "'").c_str()); }
};

TEST_F(DataFolder, TakesTheNamedFolderElseTheCurrentOneElseTheInstalledOne) {
    const struct {
        const char* name;
        std::string named, current, program;
        std::string found;
        std::vector<std::string> looked_in;
    } cases[] = {
        {"named folder, even without the files",
         root + "/empty",
         root + "/loose",
         root + "/full/games/brindleway",
         root + "/empty",
         {root + "/empty"}},
        {"current folder holds the files",
         "",
         root + "/loose",
         root + "/full/games/brindleway",
         root + "/loose",
         {root + "/loose"}},
        {"installed beside the program",
         "",
         root + "/empty",
         root + "/full/games/brindleway",
         root + "/full/share/games/brindleway",
         {root + "/empty", root + "/full/share/games/brindleway"}},
        {"nowhere",
         "",
         root + "/empty",
         root + "/bare/games/brindleway",
         "",
         {root + "/empty", root + "/bare/share/games/brindleway"}},
        {"program path unknown", "", root + "/empty", "", "", {root + "/empty"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The installed folder is relative to the program's own folder: /full/games/brindleway
        // loses its last part, and ../share/games/brindleway then leads from /full/games to
        // /full/share/games/brindleway.
        platform::DataFolderSearch search{c.named, c.current, c.program, "../share/games/brindleway", "menu.bmp"};
        EXPECT_EQ(platform::find_data_folder(search), c.found);
        EXPECT_EQ(platform::folders_looked_in(), c.looked_in);
    }
}

TEST(ProgramFile, IsThisTestProgram) {
    const std::string self = platform::program_file();
    // Tied to the name of the test binary, so renaming that target means changing this string.
    EXPECT_EQ(self.substr(self.rfind('/') + 1), "test_platform");
}

}  // namespace
