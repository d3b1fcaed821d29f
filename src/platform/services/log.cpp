/*
 * Passes the three log functions through one write, which drops messages above the shown level,
 * adds the prefix and sends the line to the sink or standard error. The level comes from the
 * environment at the first message, unless set_log_level ran before it.
 */
#include "platform/services/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

bool level_set = false;
LogLevel shown = LogLevel::WARNING;
LogSink sink = nullptr;

LogLevel level_from_environment() {
    const char* named = std::getenv("BRINDLEWAY_LOG");
    if (!named) return LogLevel::WARNING;
    if (std::strcmp(named, "quiet") == 0) return LogLevel::ERROR;
    if (std::strcmp(named, "verbose") == 0) return LogLevel::INFO;
    return LogLevel::WARNING;  // "normal", and any other word
}

// Formats into a buffer of its own, so a message written while frames run allocates nothing.
void write(LogLevel level, const char* format, va_list arguments) {
    if (!level_set) {
        shown = level_from_environment();
        level_set = true;
    }
    // Levels run from ERROR up to INFO, so with WARNING shown an INFO message stops here, before
    // any formatting.
    if (level > shown) return;
    char line[1024] = "brindleway: ";
    const size_t prefix = std::strlen(line);
    // The 12-character prefix leaves 1012 bytes; a longer message is cut and still ends in a null.
    std::vsnprintf(line + prefix, sizeof line - prefix, format, arguments);
    if (sink) {
        // The line lives on this stack frame, so a sink that keeps it must copy it.
        sink(level, line);
        return;
    }
    std::fputs(line, stderr);
    std::fputc('\n', stderr);
}

}  // namespace

void log_error(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::ERROR, format, arguments);
    va_end(arguments);
}

void log_warning(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::WARNING, format, arguments);
    va_end(arguments);
}

void log_info(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::INFO, format, arguments);
    va_end(arguments);
}

void set_log_level(LogLevel level) {
    shown = level;
    level_set = true;
}

void set_log_sink(LogSink new_sink) { sink = new_sink; }

}  // namespace platform
