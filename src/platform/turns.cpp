// Natively each turn waits out its own period, so the turns simply follow one another.
#include "platform/backend.h"

namespace platform {

void run_turns(bool (*turn)(), uint32_t) {
    while (turn()) {
    }
}

}  // namespace platform
