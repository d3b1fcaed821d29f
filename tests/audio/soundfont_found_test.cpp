// The music's SoundFont found by the search when none is named: one only in an sf3 folder of
// $XDG_DATA_DIRS plays; with none anywhere the game says so on the terminal and in the window, and
// plays on with silent music.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "audio/music.h"
#include "platform/desktop/notices.h"
#include "platform/services/soundfont_search.h"
#include "sound_fixture.h"

namespace {

namespace fs = std::filesystem;

// The search's variable set for one test and put back as it was after it.
class SoundFontFoundTest : public SoundTest {
protected:
    void SetUp() override {
        const char* dirs = std::getenv("XDG_DATA_DIRS");
        saved_dirs = dirs ? std::optional<std::string>(dirs) : std::nullopt;
        unsetenv("BRINDLEWAY_SOUNDFONT");
        SoundTest::SetUp();
    }
    void TearDown() override {
        music_delete_all();
        music_shutdown();
        SoundTest::TearDown();
        if (saved_dirs)
            setenv("XDG_DATA_DIRS", saved_dirs->c_str(), 1);
        else
            unsetenv("XDG_DATA_DIRS");
    }
    std::optional<std::string> saved_dirs;
};

TEST_F(SoundFontFoundTest, OneOnlyInAnSf3FolderPlays) {
    std::vector<std::string> system = platform::find_soundfonts(nullptr);
    ASSERT_FALSE(system.empty()) << "needs a General MIDI SoundFont (timgm6mb-soundfont)";
    // As Debian's SoundFont packages link theirs: default-GM.sf3 names the chosen one.
    fs::create_directories(dir.path("data/sounds/sf3"));
    fs::create_symlink(fs::canonical(system.front()), dir.path("data/sounds/sf3/default-GM.sf3"));
    setenv("XDG_DATA_DIRS", dir.path("data").c_str(), 1);

    testing::internal::CaptureStderr();
    ASSERT_EQ(music_init(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    int id = music_load_midi(dir.write("a.mid", midi_file(4, 125)).c_str());
    MixCapture capture;
    ASSERT_EQ(music_play(id), 1);
    run_ms(450);
    EXPECT_GT(std::sqrt(capture.energy(frames_in_ms(50), frames_in_ms(450), 0)), 100.0);
}

TEST_F(SoundFontFoundTest, NoneAnywhereIsSaidOnTheTerminalAndInTheWindow) {
    fs::create_directories(dir.path("data/sounds/sf2"));
    setenv("XDG_DATA_DIRS", dir.path("data").c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(music_init(), 0);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(
        said.find("no General MIDI SoundFont in " + dir.path("data/sounds/sf2") + ", " + dir.path("data/sounds/sf3")),
        std::string::npos)
        << said;
    EXPECT_NE(said.find("timgm6mb-soundfont"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    ASSERT_NE(platform::current_notice(), nullptr);
    EXPECT_STREQ(platform::current_notice(), "No music: no SoundFont found");

    // The game plays on: the music calls fail quietly and the mixer runs on.
    EXPECT_EQ(music_load_midi(dir.write("a.mid", midi_file(2, 100)).c_str()), -1);
    EXPECT_EQ(music_play(0), 0);
    run_ms(100);
}

}  // namespace
