// The headless trace: one JSON object a line after every frame, with the shell's variables and
// the current level's state under their own names.
#pragma once
#include <cstdio>
#include <string>

// False with a line naming the file and the cause.
bool trace_open(const char* path, std::string* error);
// Puts the whole trace in place; false (the failure noted) when it could not be written.
bool trace_close();
// Drops the trace of a run that never started; no file is left.
void trace_abandon();
void trace_frame(int frame);
// The same line, written to any stream.
void trace_write(std::FILE* out, int frame);
