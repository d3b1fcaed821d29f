// Settings lines split as inih splits them, built as Debian builds it, for the browser build's
// settings reader: a blank line or one starting with ';' or '#' is skipped; "[name]" starts a
// section; "name = value" or "name: value" is a setting, spaces around both cut off; a ';' after a
// space starts a comment; an indented line goes on with the setting above it, taken whole with
// any comment (as Debian's inih 55 takes it; newer ones cut the comment off); a UTF-8 byte order
// mark before the first line is skipped; the reader is asked for at most 199 bytes a line (the
// settings reader warns of a longer one). The Node build's test holds this against the native
// program on one file of all these kinds of lines.
#include <ini.h>

#include <cctype>
#include <cstring>

namespace {

constexpr int MOST_LINE = 200;  // with the line's end and the terminating zero
constexpr size_t MOST_SECTION = 50;
constexpr size_t MOST_NAME = 50;

bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

char* skip_spaces(char* text) {
    while (*text && is_space(*text)) ++text;
    return text;
}

// Cuts the spaces off the end of the text that ends at `end`.
void cut_spaces(char* text, char* end) {
    while (end > text && is_space(end[-1])) *--end = '\0';
}

// The first of `chars` in the text, else the start of a comment (';' after a space), else its end.
char* find_or_comment(char* text, const char* chars) {
    bool after_space = false;
    while (*text && !(chars && std::strchr(chars, *text)) && !(after_space && *text == ';')) {
        after_space = is_space(*text);
        ++text;
    }
    return text;
}

// Copies as much of the text as fits in `size` bytes with its terminating zero.
void copy_cut(char* to, const char* from, size_t size) {
    size_t i = 0;
    for (; i + 1 < size && from[i]; ++i) to[i] = from[i];
    to[i] = '\0';
}

}  // namespace

extern "C" int ini_parse_stream(ini_reader reader, void* stream, ini_handler handler, void* user) {
    char line[MOST_LINE];
    char section[MOST_SECTION] = "";
    char name_above[MOST_NAME] = "";  // the setting an indented line goes on with
    int number = 0;
    int error = 0;
    auto fail = [&](bool failed) {
        if (failed && !error) error = number;
    };
    while (reader(line, MOST_LINE, stream)) {
        ++number;
        const size_t length = std::strlen(line);
        char* start = line;
        if (number == 1 && std::strncmp(start, "\xEF\xBB\xBF", 3) == 0) start += 3;
        start = skip_spaces(start);
        cut_spaces(start, line + length);
        if (*start == '\0' || *start == ';' || *start == '#') continue;
        if (*name_above && start > line) {
            fail(!handler(user, section, name_above, start));  // the whole line, comment and all
        } else if (*start == '[') {
            char* end = find_or_comment(start + 1, "]");
            fail(*end != ']');
            if (*end != ']') continue;
            *end = '\0';
            copy_cut(section, start + 1, sizeof section);
            *name_above = '\0';
        } else {
            char* end = find_or_comment(start, "=:");
            fail(*end != '=' && *end != ':');
            if (*end != '=' && *end != ':') continue;
            *end = '\0';
            cut_spaces(start, end);
            char* value = end + 1;
            end = find_or_comment(value, nullptr);
            *end = '\0';
            value = skip_spaces(value);
            cut_spaces(value, end);
            copy_cut(name_above, start, sizeof name_above);
            fail(!handler(user, section, start, value));
        }
    }
    return error;
}
