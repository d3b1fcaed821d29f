// The game's messages: one "brindleway: " line each, shown from the quietest level set.
#include "platform/services/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sends log calls through a sink that collects lines in a shared vector and compares them with the
// text expected, then lets a line go to stderr with no sink set. The sink and the level outlast a
// test, so a test that changes one sets it again before it ends, and the vector is cleared before
// each use.
std::vector<std::string> lines;
void keep(platform::LogLevel, const char* line) { lines.emplace_back(line); }

TEST(Log, EachLevelShowsItsOwnAndLouderMessagesOnly) {
    using platform::LogLevel;
    const struct {
        LogLevel shown;
        std::vector<std::string> expected;
    } cases[] = {
        {LogLevel::ERROR, {"brindleway: error 1"}},
        {LogLevel::WARNING, {"brindleway: error 1", "brindleway: warning two"}},
        {LogLevel::INFO, {"brindleway: error 1", "brindleway: warning two", "brindleway: info 3.5"}},
    };
    platform::set_log_sink(keep);
    for (const auto& c : cases) {
        lines.clear();
        platform::set_log_level(c.shown);
        platform::log_error("error %d", 1);
        platform::log_warning("warning %s", "two");
        platform::log_info("info %.1f", 3.5);
        EXPECT_EQ(lines, c.expected) << static_cast<int>(c.shown);
    }
    platform::set_log_sink(nullptr);
    // The last test logs a warning and needs at least this level to find it on stderr.
    platform::set_log_level(LogLevel::WARNING);
}

TEST(Log, AMessageLongerThanItsLineIsCutNotOverrun) {
    platform::set_log_sink(keep);
    lines.clear();
    const std::string path(5000, 'x');
    platform::log_error("cannot read %s: %s", path.c_str(), "no such file");
    platform::set_log_sink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("brindleway: cannot read xxx", 0), 0u);
    // The path alone has 5000 characters, so a size below 1024 shows the cut, while the start of
    // the line is kept.
    EXPECT_LT(lines[0].size(), 1024u);
}

TEST(Log, WithoutASinkTheLineGoesToStandardError) {
    testing::internal::CaptureStderr();
    platform::log_warning("the SoundFont %s is not a SoundFont", "a.sf2");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "brindleway: the SoundFont a.sf2 is not a SoundFont\n");
}

}  // namespace
