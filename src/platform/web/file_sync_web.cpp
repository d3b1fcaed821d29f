// Syncing a written file in the browser build. In the page, Emscripten's fsync stores the folder in
// the browser's storage (suspending the game meanwhile). Under Node the files are the machine's own,
// written straight through, and Emscripten's fsync looks for a mount that Node's raw file system
// has not: there nothing is to be done.
#include <emscripten.h>
#include <unistd.h>

#include "platform/services/file_writer.h"

namespace platform {
namespace {

EM_JS(bool, files_are_the_machines, (), { return ENVIRONMENT_IS_NODE; });

}  // namespace

int sync_file(int fd) { return files_are_the_machines() ? 0 : fsync(fd); }

}  // namespace platform
