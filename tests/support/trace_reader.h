// The headless trace read back: every line of the file parsed as one JSON object a frame. A frame's
// fields are found by name; a field of a nested object by "object.field".
#pragma once
#include <map>
#include <string>
#include <vector>

class TraceFrame {
public:
    bool has(const std::string& name) const;
    // A field's value; a missing field, or one of another kind, fails the calling test and gives
    // 0, "" or nothing.
    double number(const std::string& name) const;
    int integer(const std::string& name) const { return static_cast<int>(number(name)); }
    std::string text(const std::string& name) const;
    std::vector<int> integers(const std::string& name) const;

    // What the reader fills in.
    struct Value {
        enum Kind { NUMBER, TEXT, ARRAY } kind = NUMBER;
        double number = 0;
        std::string text;
        std::vector<int> integers;
    };
    std::map<std::string, Value> fields;

private:
    const Value* find(const std::string& name, Value::Kind kind) const;
};

// The frames of a trace file in order; a line that is not a JSON object of the trace's kinds
// (numbers, strings, arrays of whole numbers, nested objects) fails the calling test and is left out.
std::vector<TraceFrame> trace_read(const std::string& path);
// One line of a trace; false when it is not such an object.
bool trace_parse(const std::string& line, TraceFrame* frame);
