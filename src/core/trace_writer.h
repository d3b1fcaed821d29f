// Writes one line of the headless trace: a JSON object of named, typed fields, with nested
// objects and arrays of whole numbers. Text is escaped; numbers are written as the trace has
// always had them (whole numbers in decimal, floats to nine significant digits). Writing
// allocates nothing.
#pragma once
#include <cstdint>
#include <cstdio>

class TraceWriter {
public:
    explicit TraceWriter(std::FILE* out);

    // The line's own object: begin_line opens it, end_line closes it and ends the line.
    void begin_line();
    void end_line();
    // A field holding an object; its fields follow until end_object.
    void begin_object(const char* name);
    void end_object();

    void field(const char* field_name, int value);
    void field(const char* field_name, float value);
    void field(const char* field_name, const char* value);
    void field(const char* field_name, const int32_t* values, int count);

private:
    static constexpr int MAX_DEPTH = 8;

    void open(char bracket);
    void close(char bracket);
    void name(const char* field_name);
    void text(const char* value);

    std::FILE* out_;
    int depth_ = 0;
    bool first_[MAX_DEPTH] = {};
};
