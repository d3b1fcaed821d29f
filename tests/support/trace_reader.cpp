/*
 * Turns a trace file, one JSON object a line, into frames of named values. The parser walks a line
 * by recursive descent and flattens nested objects into dotted names, so tests look fields up in a
 * single map. Lookups and trace_read report problems as non-fatal test failures and carry on with
 * a default or the next line.
 */
#include "trace_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

// A small reader of exactly what the trace writer writes.
class Parser {
public:
    // Keeps a pointer into the line's own text, so the line must outlive the parser.
    Parser(const std::string& line, TraceFrame* frame) : p_(line.c_str()), frame_(frame) {}

    bool line() { return object("") && (skip_space(), *p_ == '\0'); }

private:
    void skip_space() {
        while (*p_ == ' ' || *p_ == '\t' || *p_ == '\r') p_++;
    }
    bool take(char c) {
        skip_space();
        if (*p_ != c) return false;
        p_++;
        return true;
    }
    // The prefix carries the enclosing names: {"a":{"b":1}} stores 1 under "a.b". An empty object
    // is accepted and stores nothing.
    bool object(const std::string& prefix) {
        if (!take('{')) return false;
        if (take('}')) return true;
        // A comma must be followed by another member, so a trailing comma is refused.
        do {
            std::string name;
            if (!string(&name) || !take(':') || !value(prefix + name)) return false;
        } while (take(','));
        return take('}');
    }
    bool value(const std::string& name) {
        skip_space();
        TraceFrame::Value v;
        if (*p_ == '{') return object(name + ".");
        if (*p_ == '"') {
            v.kind = TraceFrame::Value::TEXT;
            if (!string(&v.text)) return false;
        } else if (*p_ == '[') {
            v.kind = TraceFrame::Value::ARRAY;
            take('[');
            if (!take(']')) {
                do {
                    double n = 0;
                    if (!number(&n)) return false;
                    // The fraction is dropped: 2.9 becomes 2.
                    v.integers.push_back(static_cast<int>(n));
                } while (take(','));
                if (!take(']')) return false;
            }
        } else if (!number(&v.number)) {
            return false;
        }
        // emplace does not overwrite, so a name that occurs twice makes the whole line fail.
        return frame_->fields.emplace(name, v).second;
    }
    bool number(double* n) {
        skip_space();
        char* end = nullptr;
        *n = std::strtod(p_, &end);
        // strtod leaves end at the start when it finds no number.
        if (end == p_) return false;
        p_ = end;
        return true;
    }
    bool string(std::string* out) {
        if (!take('"')) return false;
        for (; *p_ != '"'; p_++) {
            if (*p_ == '\0') return false;
            if (*p_ != '\\') {
                out->push_back(*p_);
                continue;
            }
            p_++;
            switch (*p_) {
                case '"': out->push_back('"'); break;
                case '\\': out->push_back('\\'); break;
                case '/': out->push_back('/'); break;
                case 'n': out->push_back('\n'); break;
                case 't': out->push_back('\t'); break;
                case 'r': out->push_back('\r'); break;
                case 'u': {
                    // The writer escapes only control characters this way.
                    const std::string hex(p_ + 1, p_ + 5);
                    if (hex.size() != 4) return false;
                    char* end = nullptr;
                    const long code = std::strtol(hex.c_str(), &end, 16);
                    if (end != hex.c_str() + 4 || code > 0x7F) return false;
                    out->push_back(static_cast<char>(code));
                    // Moves to the last hex digit; the loop's own step then passes it.
                    p_ += 4;
                    break;
                }
                default: return false;
            }
        }
        p_++;
        return true;
    }

    const char* p_;
    TraceFrame* frame_;
};

}  // namespace

bool TraceFrame::has(const std::string& name) const { return fields.count(name) != 0; }

const TraceFrame::Value* TraceFrame::find(const std::string& name, Value::Kind kind) const {
    const auto field = fields.find(name);
    // A field of another kind counts as missing: number() on a text field fails the test and
    // returns 0.
    if (field == fields.end() || field->second.kind != kind) {
        ADD_FAILURE() << "the trace frame has no "
                      << (kind == Value::NUMBER ? "number"
                          : kind == Value::TEXT ? "text"
                                                : "array")
                      << " field " << name;
        return nullptr;
    }
    return &field->second;
}

double TraceFrame::number(const std::string& name) const {
    const Value* v = find(name, Value::NUMBER);
    return v ? v->number : 0;
}

std::string TraceFrame::text(const std::string& name) const {
    const Value* v = find(name, Value::TEXT);
    return v ? v->text : std::string();
}

std::vector<int> TraceFrame::integers(const std::string& name) const {
    const Value* v = find(name, Value::ARRAY);
    return v ? v->integers : std::vector<int>();
}

bool trace_parse(const std::string& line, TraceFrame* frame) {
    // Clearing first lets a frame be reused. After a failed parse it still holds the fields read
    // before the error.
    frame->fields.clear();
    return Parser(line, frame).line();
}

std::vector<TraceFrame> trace_read(const std::string& path) {
    std::vector<TraceFrame> frames;
    std::ifstream in(path);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        number++;
        TraceFrame frame;
        if (!trace_parse(line, &frame)) {
            ADD_FAILURE() << path << " line " << number << " is not a trace object: " << line;
            // A bad line, an empty one included, adds no frame, so later frames have lower indexes
            // than their line numbers suggest.
            continue;
        }
        frames.push_back(std::move(frame));
    }
    return frames;
}
