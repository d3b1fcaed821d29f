// Syncing a written file natively: the system's fsync.
#include <unistd.h>

#include "platform/services/file_writer.h"

namespace platform {

int sync_file(int fd) { return fsync(fd); }

}  // namespace platform
