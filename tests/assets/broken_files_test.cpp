// The whole game played with one file of each kind broken: deleted, cut to half its length, or
// overwritten with random bytes. The game must start, name every broken file in its one warning
// and play the whole-game script to its last frame.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "graphics/bitmap.h"

namespace {

namespace fs = std::filesystem;

constexpr int FRAMES = 8480;  // the whole-game script's length

// A full-screen picture, a sprite sheet, a collision picture, a sound and a track.
const char* const SAMPLE[] = {"menu.bmp", "l3kivo0.BMP", "level2/color/3.BMP", "l3hurt.wav", "l2bg.mid"};

enum class Breakage { deleted, truncated, random_bytes };

void break_file(const fs::path& path, Breakage how, std::mt19937* random) {
    const auto size = fs::file_size(path);
    if (how == Breakage::deleted) {
        fs::remove(path);
    } else if (how == Breakage::truncated) {
        fs::resize_file(path, size / 2);
    } else {
        std::string noise(size, '\0');
        for (char& c : noise) c = static_cast<char>((*random)());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << noise;
    }
}

struct GameRun {
    int exit_code;
    std::string said;  // standard error
    int frames;        // lines of the trace
};

GameRun play_whole_game(const fs::path& assets, const fs::path& work) {
    const fs::path trace = work / "trace.jsonl", said = work / "said.txt";
    const std::string command = "'" BRINDLEWAY_GAME_BINARY "' --headless --frames " + std::to_string(FRAMES) +
                                " --seed 20240611 --assets '" + assets.string() +
                                "' --input '" BRINDLEWAY_SOURCE_DIR "/tests/scripts/full_game.txt' --trace '" +
                                trace.string() + "' 2> '" + said.string() + "'";
    const int status = std::system(command.c_str());
    GameRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, 0};
    std::ifstream said_file(said);
    run.said.assign(std::istreambuf_iterator<char>(said_file), std::istreambuf_iterator<char>());
    std::ifstream trace_file(trace);
    for (std::string line; std::getline(trace_file, line);) ++run.frames;
    return run;
}

TEST(BrokenFiles, TheGameNamesThemAndPlaysToTheEnd) {
    const struct {
        const char* name;
        Breakage how;
    } cases[] = {
        {"deleted", Breakage::deleted}, {"truncated", Breakage::truncated}, {"random_bytes", Breakage::random_bytes}};
    std::mt19937 random(1218);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path work = fs::temp_directory_path() / ("brindleway-broken-" + std::to_string(getpid()) + c.name);
        fs::remove_all(work);
        const fs::path assets = work / "assets";
        fs::create_directories(work);
        fs::copy(BRINDLEWAY_ASSET_DIR, assets, fs::copy_options::recursive);
        for (const char* name : SAMPLE) break_file(assets / name, c.how, &random);

        const GameRun run = play_whole_game(assets, work);
        EXPECT_EQ(run.exit_code, 0) << run.said;
        EXPECT_EQ(run.frames, FRAMES) << run.said;
        EXPECT_NE(run.said.find("missing or unreadable asset files"), std::string::npos) << run.said;
        for (const char* name : SAMPLE)
            EXPECT_NE(run.said.find(fs::path(name).filename().string()), std::string::npos) << name << ": " << run.said;
        fs::remove_all(work);
    }
}

// The game's 16-bit display never opens its palette file, so the palette reader takes the three
// breakages on its own: each leaves a usable palette and nothing read past the file.
TEST(BrokenFiles, PaletteFileDeletedCutOrRandom) {
    const fs::path work = fs::temp_directory_path() / ("brindleway-broken-palette-" + std::to_string(getpid()));
    fs::create_directories(work);
    const fs::path path = work / "PALDATA2.PAL";
    PaletteEntry saved[256];
    for (int i = 0; i < 256; ++i)
        saved[i] = PaletteEntry{static_cast<uint8_t>(i), static_cast<uint8_t>(i / 2), static_cast<uint8_t>(255 - i), 4};
    std::mt19937 random(1218);
    for (Breakage how : {Breakage::deleted, Breakage::truncated, Breakage::random_bytes}) {
        ASSERT_EQ(palette_save_file(path.c_str(), saved), 1);
        break_file(path, how, &random);
        PaletteEntry loaded[256];
        for (PaletteEntry& entry : loaded) entry = PaletteEntry{1, 2, 3, 4};
        const int read = palette_load_file(path.c_str(), loaded);
        EXPECT_EQ(read, how == Breakage::deleted ? 0 : 1);
        if (how == Breakage::deleted) {
            EXPECT_EQ(loaded[0].red, 1) << "a missing file leaves the palette";
        }
        if (how == Breakage::truncated) {
            EXPECT_EQ(loaded[10].blue, 245) << "the lines before the cut are read";
            EXPECT_EQ(loaded[255].red, 1) << "the entries after the cut keep theirs";
        }
    }
    fs::remove_all(work);
}

}  // namespace
