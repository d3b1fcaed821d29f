// Game file names resolve as the original platform read them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/services/files.h"

namespace {

// Resolves game file names inside a temporary folder that becomes the current directory, because
// the names under test are relative. The tree mixes upper and lower case, so a result shows which
// spelling on disk was picked. The tests cover resolving alone and then opening, with its report
// of what was missing.
class FileNames : public ::testing::Test {
protected:
    std::string root;
    std::string previous;
    void SetUp() override {
        char tmpl[] = "/tmp/brindleway-files-XXXXXX";
        root = mkdtemp(tmpl);
        char here[4096];
        previous = getcwd(here, sizeof here) ? here : "/";
        ASSERT_EQ(chdir(root.c_str()), 0);
        mkdir("Level2", 0755);
        mkdir("Level2/Scan", 0755);
        touch("Level2/Scan/1.bmp");
        touch("Level2/Water.wav");
        touch("menu.bmp");
        // These two names differ only in case, so the test needs a file system that tells them
        // apart.
        touch("Both.bmp");
        touch("both.bmp");
    }
    void TearDown() override {
        // The process leaves the folder before it is deleted, so later tests do not run in a
        // directory that is gone.
        ASSERT_EQ(chdir(previous.c_str()), 0);
        std::system(("rm -rf '" + root + "'").c_str());
    }
    static void touch(const char* path) { std::fclose(std::fopen(path, "w")); }
};

TEST_F(FileNames, SeparatorsAndCaseResolveToTheFileThatExists) {
    // An exact match wins over a match by case, so both.bmp and Both.bmp each find themselves. A
    // name that matches nothing still has its backslashes turned into slashes.
    const struct {
        const char* game_name;
        const char* path;
    } cases[] = {
        {"menu.bmp", "menu.bmp"},
        {"MENU.BMP", "menu.bmp"},
        {"level2//scan//1.bmp", "Level2/Scan/1.bmp"},
        {"level2\\scan\\1.BMP", "Level2/Scan/1.bmp"},
        {"level2\\water.wav", "Level2/Water.wav"},
        {"Level2\\\\Water.wav", "Level2/Water.wav"},
        {"both.bmp", "both.bmp"},
        {"Both.bmp", "Both.bmp"},
        {"BOTH.bmp", "Both.bmp"},
        {"missing\\file.bmp", "missing/file.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game_name);
        EXPECT_EQ(platform::resolve_path(c.game_name), c.path);
    }
}

TEST_F(FileNames, OpeningReportsWhatIsMissing) {
    platform::clear_file_report();
    std::FILE* found = platform::open_file("LEVEL2\\WATER.WAV", "rb");
    ASSERT_NE(found, nullptr);
    std::fclose(found);
    EXPECT_EQ(platform::open_file("nothing.bmp", "rb"), nullptr);
    EXPECT_EQ(platform::open_file("", "rb"), nullptr);
    platform::report_unreadable("menu.bmp");
    EXPECT_EQ(platform::files_opened(), 0);
    // The empty name fails to open but is not listed, while menu.bmp is listed although it exists,
    // because it was reported unreadable.
    EXPECT_EQ(platform::files_missing(), "nothing.bmp, menu.bmp");
}

}  // namespace
