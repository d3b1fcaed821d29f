// The optional error log: time-stamped lines to a text file. The game never opens it.
#pragma once
#include <cstdio>

constexpr int LOG_LINE_MAX = 80;
extern std::FILE* log_file;

int log_open(const char* file_name, std::FILE* stream);
int log_close();
int log_write(const char* format, ...) __attribute__((format(printf, 1, 2)));
