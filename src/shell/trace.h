// The headless trace: one JSON object a line after every frame, with the shell's variables and
// the current level's state under their own names.
#pragma once
#include <cstdio>

bool trace_open(const char* path);
void trace_close();
void trace_frame(int frame);
// The same line, written to any stream.
void trace_write(std::FILE* out, int frame);
