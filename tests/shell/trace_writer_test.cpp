// The trace writer and the tests' reader: the line written is JSON that reads back to the fields it
// was given, and the reader takes nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/trace_writer.h"
#include "trace_reader.h"

namespace {

// The text a writer session leaves in a stream.
template <typename Write>
std::string written(Write write) {
    std::FILE* out = std::tmpfile();
    TraceWriter line(out);
    write(line);
    std::string text(static_cast<size_t>(std::ftell(out)), '\0');
    std::rewind(out);
    if (!text.empty()) {
        EXPECT_EQ(std::fread(text.data(), 1, text.size(), out), text.size());
    }
    std::fclose(out);
    return text;
}

TEST(TraceWriter, WritesFieldsAndNestedObjectsWithCommasOnlyBetweenThem) {
    const int32_t robots[3] = {5, 0, -1};
    const std::string text = written([&](TraceWriter& line) {
        line.begin_line();
        line.field("frame", 7);
        line.begin_object("rider");
        line.field("x", 1.5f);
        line.field("vy", -0.1f);
        line.end_object();
        line.begin_object("empty");
        line.end_object();
        line.field("robots", robots, 3);
        line.field("none", robots, 0);
        line.end_line();
    });
    EXPECT_EQ(text,
              "{\"frame\":7,\"rider\":{\"x\":1.5,\"vy\":-0.100000001},\"empty\":{},\"robots\":[5,0,-1],\"none\":[]}\n");
    // The tests' reader gives the fields back, nested ones by their dotted names.
    TraceFrame frame;
    ASSERT_TRUE(trace_parse(text.substr(0, text.size() - 1), &frame));
    EXPECT_EQ(frame.integer("frame"), 7);
    EXPECT_EQ(frame.number("rider.x"), 1.5);
    EXPECT_FALSE(frame.has("rider"));
    EXPECT_EQ(frame.integers("robots"), (std::vector<int>{5, 0, -1}));
    EXPECT_TRUE(frame.integers("none").empty());
}

TEST(TraceWriter, EscapesQuotesBackslashesAndControlCharactersInText) {
    const char* const said = "He said \"no\"\\\tthen\nleft\x01";
    const std::string text = written([&](TraceWriter& line) {
        line.begin_line();
        line.field("said", said);
        line.end_line();
    });
    EXPECT_EQ(text, "{\"said\":\"He said \\\"no\\\"\\\\\\u0009then\\u000aleft\\u0001\"}\n");
    TraceFrame frame;
    ASSERT_TRUE(trace_parse(text.substr(0, text.size() - 1), &frame));
    EXPECT_EQ(frame.text("said"), said);
}

TEST(TraceReader, RefusesLinesThatAreNotOneTraceObject) {
    const char* const lines[] = {
        "", "{", "{\"a\":}", "{\"a\":1} extra", "[1]", "{\"a\":1,\"a\":2}", "{\"a\":\"open}", "{\"a\":true}",
    };
    for (const char* line : lines) {
        TraceFrame frame;
        EXPECT_FALSE(trace_parse(line, &frame)) << line;
    }
}

}  // namespace
