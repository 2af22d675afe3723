/*
 * Keeps one process-wide flag that stays raised until it is cleared.
 */
#include "platform/services/Quit.h"

#include <atomic>

namespace nd {

namespace {
std::atomic<bool> quitFlag{false};
// A signal handler may touch only lock-free atomics.
static_assert(std::atomic<bool>::is_always_lock_free);
}  // namespace

void requestQuit() {
    quitFlag.store(true);
}
bool quitRequested() {
    return quitFlag.load();
}
void clearQuitRequest() {
    quitFlag.store(false);
}

}  // namespace nd
