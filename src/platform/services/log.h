// The game's own messages on standard error, one line each: "brindleway: what", where what names
// its file and line first ("file:line: what") when it is about one. BRINDLEWAY_LOG=quiet shows the
// errors only, normal (the default) errors and warnings, verbose every message.
#pragma once

namespace platform {

enum class LogLevel { ERROR, WARNING, INFO };

void log_error(const char* format, ...) __attribute__((format(printf, 1, 2)));
void log_warning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void log_info(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The quietest level shown (INFO shows all); read from BRINDLEWAY_LOG until one is set here.
void set_log_level(LogLevel level);

// Where each shown line goes (with its "brindleway: " and without its newline), in place of standard
// error; null goes back to it. For tests.
using LogSink = void (*)(LogLevel level, const char* line);
void set_log_sink(LogSink sink);

}  // namespace platform
