/*
 * Streams JSON straight to the given file, keeping only a nesting depth and one flag per level
 * that tells whether a comma is due. Each field passes through name, which writes the comma, the
 * quoted key and the colon before the value. Every begin call needs its matching end call, because
 * the depth is the sole record of what is open.
 */
#include "core/trace_writer.h"

TraceWriter::TraceWriter(std::FILE* out) : out_(out) {}

void TraceWriter::begin_line() { open('{'); }

void TraceWriter::end_line() {
    close('}');
    std::fputc('\n', out_);
}

void TraceWriter::begin_object(const char* field_name) {
    name(field_name);
    open('{');
}

void TraceWriter::end_object() { close('}'); }

void TraceWriter::field(const char* field_name, int value) {
    name(field_name);
    std::fprintf(out_, "%d", value);
}

void TraceWriter::field(const char* field_name, float value) {
    name(field_name);
    std::fprintf(out_, "%.9g", value);
}

void TraceWriter::field(const char* field_name, const char* value) {
    name(field_name);
    text(value);
}

void TraceWriter::field(const char* field_name, const int32_t* values, int count) {
    name(field_name);
    std::fputc('[', out_);
    for (int i = 0; i < count; i++) std::fprintf(out_, i == 0 ? "%d" : ",%d", values[i]);
    std::fputc(']', out_);
}

void TraceWriter::open(char bracket) {
    std::fputc(bracket, out_);
    // A new level starts with its flag set, so in {"a":1,"b":{"c":2}} there is a comma before b
    // but none before c.
    if (depth_ < MAX_DEPTH) first_[depth_] = true;
    depth_++;
}

void TraceWriter::close(char bracket) {
    if (depth_ > 0) depth_--;
    std::fputc(bracket, out_);
}

// The comma before every field but an object's first, then the quoted name and its colon.
void TraceWriter::name(const char* field_name) {
    const int level = depth_ > 0 ? depth_ - 1 : 0;
    if (level < MAX_DEPTH) {
        if (!first_[level]) std::fputc(',', out_);
        first_[level] = false;
    }
    text(field_name);
    std::fputc(':', out_);
}

// A JSON string: quotes and backslashes escaped, control characters as \u00XX.
void TraceWriter::text(const char* value) {
    std::fputc('"', out_);
    // Reading the bytes as unsigned keeps those from 0x80 up out of the control-character branch,
    // so UTF-8 text passes through unchanged.
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(value); *c != 0; c++) {
        if (*c == '"' || *c == '\\')
            std::fprintf(out_, "\\%c", *c);
        else if (*c < 0x20)
            std::fprintf(out_, "\\u%04x", *c);
        else
            std::fputc(*c, out_);
    }
    std::fputc('"', out_);
}
