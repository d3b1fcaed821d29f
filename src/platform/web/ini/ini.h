// For the browser build: the one call of inih's (ini.h) the settings reader makes, with inih's
// own types. Debian ships inih only as a native library; ini_stream.cpp serves this call there.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

typedef int (*ini_handler)(void* user, const char* section, const char* name, const char* value);
typedef char* (*ini_reader)(char* str, int num, void* stream);

// Reads lines from `reader` (as fgets would) and calls `handler` with each setting; 0, or the
// number of the first line that was not a setting, a comment or a section.
int ini_parse_stream(ini_reader reader, void* stream, ini_handler handler, void* user);

#ifdef __cplusplus
}
#endif
