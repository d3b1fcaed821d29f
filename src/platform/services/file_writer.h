// Every file the game writes goes through a FileWriter: the bytes go to a temporary file beside the
// file, every write is checked, and commit() flushes, syncs and renames it into place, so the file
// is either the old one or the whole new one. A link is written through to the file it names, and
// a file written again keeps its mode and owner. What is not a regular file (a device such as
// /dev/null or /dev/stdout, a fifo) is written in place, with the same checks.
//
// The first failure is kept with its real cause ("No space left on device"); after it every write
// is refused and commit() removes the temporary file, leaving the old file as it was.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

class FileWriter {
public:
    FileWriter() = default;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    ~FileWriter() { abandon(); }

    // `what` begins the failure's line ("cannot write the trace file"). False when it cannot start.
    bool open(const std::string& path, const char* what);
    bool is_open() const { return file_ != nullptr; }

    // The stream to write to; check() after writing through it directly.
    std::FILE* stream() { return file_; }
    bool write(const void* bytes, size_t size);
    // Writes at `offset` from the start and comes back to the end (false where the file cannot seek).
    bool write_at(long offset, const void* bytes, size_t size);
    bool seekable() const { return seekable_; }
    // False once any write through stream() has failed.
    bool check();
    // Hands what is buffered to the system now, so a failure shows at once.
    bool flush();
    bool failed() const { return error_number_ != 0; }

    // Puts the whole file in place. False when anything failed, the file then as it was before.
    bool commit();
    // Drops what was written; the file stays as it was.
    void abandon();

    // One line: what, the file and the cause ("cannot write the trace file F: No space left on device").
    const std::string& error() const { return error_; }

private:
    static constexpr size_t BUFFER_BYTES = size_t{64} * 1024;

    bool fail(int error_number);

    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;  // the stream's, made at open so that writing allocates nothing
    std::string path_, target_, temporary_;
    const char* what_ = "";
    int error_number_ = 0;
    bool seekable_ = false;
    std::string error_;
};

// Has the system put the open file's bytes on its disk: 0, else -1 with errno (each build its own way).
int sync_file(int fd);

// The first failure of a file written while the game runs (a trace, a WAV, a capture), kept for
// the run to stop on. Noting one allocates nothing, so the sound thread may note one.
void note_write_failure(const std::string& line);
// The line of the first failure noted, or nullptr while none was.
const char* write_failure();

}  // namespace platform
