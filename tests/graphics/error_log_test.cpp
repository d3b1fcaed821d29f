/*
 * Checks the text the log leaves in its file and the return codes of opening, writing and closing.
 * The open stream sits in the global log_file, which the tests read directly and which must be
 * null before each one starts. A test opens the log on a path or on a stream of its own, writes
 * lines, closes it and compares the bytes read back. Messages bring their own newline at the
 * front, which shapes the expected texts.
 */
#include "graphics/error_log.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <regex>
#include <string>

#include "bmp_fixture.h"

namespace {

std::string contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

class ErrorLogTest : public ::testing::Test {
protected:
    // log_file outlives a test, so a log left open would reach the next one; TearDown closes it
    // even after a failed ASSERT.
    void SetUp() override { ASSERT_EQ(log_file, nullptr); }
    void TearDown() override { log_close(); }
};

TEST_F(ErrorLogTest, NothingIsWrittenWhileClosed) {
    EXPECT_EQ(log_write("\npixel format = %d", 16), 0);
    EXPECT_EQ(log_close(), 0);
}

TEST_F(ErrorLogTest, NamedFileHoldsTheOpeningLineThenEachLineThenTheClosingLine) {
    // A short name, as the opening line holds only about 15 characters of it before the cut.
    const auto path = fixture_dir() / "errors.txt";
    std::ofstream(path) << "old text that opening empties";
    // A bare relative name keeps the opening line short. The directory is put back before the
    // ASSERT, so that a failure cannot leave later tests running inside fixture_dir.
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(fixture_dir());
    const std::time_t before = std::time(nullptr);
    const int opened = log_open("errors.txt", nullptr);
    std::filesystem::current_path(here);
    ASSERT_EQ(opened, 1);
    ASSERT_NE(log_file, nullptr);
    EXPECT_EQ(log_write("\npixel format = %d", 16), 1);
    EXPECT_EQ(log_write("\npixel format = 5.6.5"), 1);
    EXPECT_EQ(log_write(nullptr), 0);
    EXPECT_EQ(log_close(), 1);
    EXPECT_EQ(log_file, nullptr);

    const std::string text = contents(path);
    const std::string opening = "\nOpening Error Output File (errors.txt) on ";
    ASSERT_EQ(text.substr(0, opening.size()), opening);
    const std::string rest = text.substr(opening.size());
    std::smatch stamp;
    ASSERT_TRUE(std::regex_search(
        rest, stamp, std::regex(R"(^([A-Z][a-z]{2} [A-Z][a-z]{2} \d\d \d\d:\d\d:\d\d)\.([1-9]\d{0,2}|0), (\d{4})\n)")))
        << rest;
    // The opening line ends with a newline and the first message starts with one, hence the empty
    // line between them.
    EXPECT_EQ(rest.substr(static_cast<size_t>(stamp.length(0))),
              "\n\npixel format = 16\npixel format = 5.6.5\nClosing Error Output File.");

    // The stamp is the local time of the call, in English, the day with a leading zero.
    char expected[32];
    std::tm local{};
    localtime_r(&before, &local);
    std::strftime(expected, sizeof expected, "%a %b %d", &local);
    EXPECT_EQ(stamp[1].str().substr(0, 10), expected);
    std::strftime(expected, sizeof expected, "%Y", &local);
    EXPECT_EQ(stamp[3].str(), expected);
}

TEST_F(ErrorLogTest, LongLinesAreCutTo79Characters) {
    const auto path = fixture_dir() / "long.txt";
    const std::string long_name = (fixture_dir() / std::string(60, 'n')).string();
    ASSERT_EQ(log_open(path.c_str(), nullptr), 1);
    const std::string long_text(200, 'x');
    EXPECT_EQ(log_write("\n%s", long_text.c_str()), 1);
    EXPECT_EQ(log_write("\n%s", "after"), 1);
    log_close();

    const std::string text = contents(path);
    const size_t start = text.find("\nxxx");
    ASSERT_NE(start, std::string::npos);
    // The leading newline counts towards the 79 characters, so 78 of the 200 x's are kept, and the
    // next line is written whole.
    EXPECT_EQ(text.substr(start), "\n" + std::string(78, 'x') + "\nafter\nClosing Error Output File.");

    ASSERT_EQ(log_open(long_name.c_str(), nullptr), 1);
    log_close();
    const std::string opening = contents(long_name);
    // The cut also takes the opening line's final newline, so the closing line's own newline
    // follows directly after the kept characters.
    EXPECT_EQ(opening.find("\nClosing"), static_cast<size_t>(LOG_LINE_MAX - 1));
    EXPECT_EQ(opening.substr(0, 28), "\nOpening Error Output File (");
}

TEST_F(ErrorLogTest, GivenStreamIsUsedAndStandardErrorIsNotClosed) {
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    ASSERT_EQ(log_open("given", stream), 1);
    EXPECT_EQ(log_file, stream);
    EXPECT_EQ(log_write("\nline %d", 2), 1);
    // C requires a flush or a repositioning between writing to a stream and reading from it.
    std::rewind(stream);
    char text[200] = {};
    const size_t length = std::fread(text, 1, sizeof text - 1, stream);
    EXPECT_EQ(std::string(text, length).rfind("\nOpening Error Output File (given) on ", 0), 0u);
    EXPECT_NE(std::string(text, length).find("\n\nline 2"), std::string::npos);
    // Detached first, so that TearDown's log_close finds nothing open and the stream is closed
    // just once, below.
    log_file = nullptr;
    std::fclose(stream);

    ASSERT_EQ(log_open("stderr", stderr), 1);
    EXPECT_EQ(log_close(), 1);
    EXPECT_NE(fcntl(STDERR_FILENO, F_GETFD), -1);
    EXPECT_GE(std::fputs("\n", stderr), 0);
}

TEST_F(ErrorLogTest, UnopenableFileIsRefused) {
    EXPECT_EQ(log_open((fixture_dir() / "no_such_dir" / "log.txt").c_str(), nullptr), 0);
    EXPECT_EQ(log_file, nullptr);
}

}  // namespace
