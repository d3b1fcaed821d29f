// The optional error log: time-stamped lines to a text file. The game never opens it.
#include "graphics/error_log.h"

#include <chrono>
#include <cstdarg>
#include <ctime>

#include "platform/services/files.h"

std::FILE* log_file = nullptr;

namespace {

// The classic 25-character text form of a time, "Tue Jan 04 09:03:07 2000\n", in English
// whatever the locale.
void time_text(const std::tm& when, char (&text)[26]) {
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::snprintf(text, sizeof text, "%s %s %02d %02d:%02d:%02d %04d\n", days[when.tm_wday % 7],
                  months[when.tm_mon % 12], when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec,
                  (when.tm_year + 1900) % 10000);
}

// "Tue Jan 04 09:03:07.87, 2000\n": the text form with the milliseconds after the seconds.
void time_stamp(char (&stamp)[40]) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto milliseconds = duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[26];
    time_text(local, text);
    std::snprintf(stamp, sizeof stamp, "%.19s.%hu, %s", text, static_cast<unsigned short>(milliseconds), text + 20);
}

}  // namespace

int log_open(const char* file_name, std::FILE* stream) {
    if (stream) {
        log_file = stream;
    } else {
        if (!file_name) return 0;
        log_file = platform::open_file(file_name, "w");
        if (!log_file) return 0;
    }
    char stamp[40];
    time_stamp(stamp);
    log_write("\nOpening Error Output File (%s) on %s\n", file_name ? file_name : "", stamp);
    if (stream) return 1;
    std::fclose(log_file);
    log_file = platform::open_file(file_name, "a+");
    return log_file ? 1 : 0;
}

int log_close() {
    if (!log_file) return 0;
    log_write("\nClosing Error Output File.");
    if (log_file != stdout && log_file != stderr) std::fclose(log_file);
    log_file = nullptr;
    return 1;
}

// A line longer than LOG_LINE_MAX - 1 characters is cut to fit.
int log_write(const char* format, ...) {
    if (!format || !log_file) return 0;
    char line[LOG_LINE_MAX] = {};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    std::fputs(line, log_file);
    std::fflush(log_file);
    return 1;
}
