// The generator makes the same bytes on every run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "audio_fixtures.h"

namespace fs = std::filesystem;

namespace {

// The generator is built beside the asset folder it fills.
fs::path generator() { return fs::path(BRINDLEWAY_ASSETGEN); }

// Keys are paths relative to the root, so two folders in different places can be compared by name.
std::map<std::string, std::string> folder_contents(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), root).string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

TEST(Generator, TwoRunsWriteTheSameBytes) {
    ASSERT_TRUE(fs::exists(generator())) << generator();
    TempDir first, second;
    for (const TempDir* dir : {&first, &second}) {
        std::string command = generator().string() + " " + dir->path("out");
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    auto a = folder_contents(first.path("out")), b = folder_contents(second.path("out"));
    ASSERT_FALSE(a.empty());
    // Equal counts, together with finding each of the first run's names in the second, prove that
    // both runs wrote the same set of files.
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        auto other = b.find(name);
        ASSERT_NE(other, b.end()) << name;
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole binary files; only
        // the name is reported.
        EXPECT_TRUE(bytes == other->second) << name << " differs between runs";
    }
}

TEST(Generator, RefusesToRunWithoutAFolder) {
    // The output is discarded so that the expected failure doesn't clutter the test log.
    std::string command = generator().string() + " > /dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
