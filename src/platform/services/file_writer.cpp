#include "platform/services/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/testing.h"

namespace platform {
namespace {

// The file a path names once its links are followed, so writing keeps the link and changes its
// target; the path itself when it is no link (or the links go round).
std::string link_target(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path at = path;
    std::error_code error;
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(at, error)); ++hops) {
        fs::path next = fs::read_symlink(at, error);
        if (error) break;
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return at.string();
}

// A new file beside `target` only this writer has open: ".NAME.PID-N" in its folder.
int make_temporary(const std::string& target, std::string* temporary) {
    static unsigned made = 0;
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = target.substr(slash == std::string::npos ? 0 : slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = folder + "." + name + "." + std::to_string(getpid()) + "-" + std::to_string(++made);
        const int fd = ::open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0) temporary->clear();
            return fd;
        }
    }
    temporary->clear();
    return -1;
}

// The tests' stand-in for a disk that fills: writes fail with fault_error past fault_bytes.
int fault_error = 0;
long fault_bytes = 0;

std::atomic<int> failure_state{0};  // 0 none, 1 being noted, 2 noted
char failure_line[512];

}  // namespace

bool FileWriter::open(const std::string& path, const char* what) {
    abandon();
    what_ = what;
    error_number_ = 0;
    error_.clear();
    path_ = path;
    target_ = link_target(path);
    struct stat old {};
    const bool exists = stat(target_.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        file_ = std::fopen(target_.c_str(), "wb");
        seekable_ = false;
    } else {
        const int fd = make_temporary(target_, &temporary_);
        if (fd >= 0) {
            // The new file takes the old one's mode and owner (the owner where this user may give it);
            // a new one gets what the user's umask leaves of 0666. By path, as the browser build's
            // file system serves only that.
            if (exists) {
                chmod(temporary_.c_str(), old.st_mode & 07777);
                const int given = chown(temporary_.c_str(), old.st_uid, old.st_gid);
                (void)given;
            }
            file_ = fdopen(fd, "wb");
            if (!file_) close(fd);
        }
        seekable_ = true;
    }
    if (!file_) {
        fail(errno);
        abandon();
        return false;
    }
    buffer_.resize(BUFFER_BYTES);
    std::setvbuf(file_, buffer_.data(), _IOFBF, buffer_.size());
    return true;
}

bool FileWriter::fail(int error_number) {
    if (error_number_) return false;
    error_number_ = error_number ? error_number : EIO;
    error_ = std::string(what_) + " " + path_ + ": " + std::strerror(error_number_);
    return false;
}

bool FileWriter::write(const void* bytes, size_t size) {
    if (!file_ || error_number_) return false;
    if (size && std::fwrite(bytes, 1, size, file_) != size) return fail(errno);
    return check();
}

bool FileWriter::write_at(long offset, const void* bytes, size_t size) {
    if (!file_ || error_number_ || !seekable_) return false;
    if (std::fseek(file_, offset, SEEK_SET) != 0) return fail(errno);
    if (!write(bytes, size)) return false;
    if (std::fseek(file_, 0, SEEK_END) != 0) return fail(errno);
    return true;
}

bool FileWriter::check() {
    if (file_ && !error_number_ && std::ferror(file_)) fail(errno);
    if (file_ && !error_number_ && fault_error && std::ftell(file_) > fault_bytes) fail(fault_error);
    return !error_number_;
}

bool FileWriter::flush() {
    if (check() && file_ && std::fflush(file_) != 0) fail(errno);
    return !error_number_;
}

bool FileWriter::commit() {
    if (!file_) return false;
    flush();
    // A device or a fifo cannot be synced, and needs not be.
    if (!error_number_ && sync_file(fileno(file_)) != 0 && seekable_) fail(errno);
    if (std::fclose(file_) != 0) fail(errno);
    file_ = nullptr;
    if (!error_number_ && !temporary_.empty() && std::rename(temporary_.c_str(), target_.c_str()) != 0) fail(errno);
    if (!error_number_) temporary_.clear();
    abandon();
    return !error_number_;
}

void FileWriter::abandon() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!temporary_.empty()) unlink(temporary_.c_str());
    temporary_.clear();
}

void set_write_fault(int error_number, long after_bytes) {
    fault_error = error_number;
    fault_bytes = after_bytes;
}

void note_write_failure(const std::string& line) {
    int none = 0;
    if (!failure_state.compare_exchange_strong(none, 1)) return;
    std::snprintf(failure_line, sizeof failure_line, "%s", line.c_str());
    failure_state.store(2);
}

const char* write_failure() { return failure_state.load() == 2 ? failure_line : nullptr; }

void clear_write_failure() { failure_state.store(0); }

}  // namespace platform
