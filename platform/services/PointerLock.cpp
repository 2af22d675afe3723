/*
 * Keeps the wanted or reported lock state and the window layer's handler in one shared object.
 */
#include "platform/services/PointerLock.h"

namespace nd {

namespace {

struct PointerLockState {
    PointerLockHandler handler;
    bool locked = false;
};

PointerLockState& state() {
    // Built on first use, so it doesn't depend on the initialisation order of other globals.
    static PointerLockState pointer;
    return pointer;
}

void setLocked(bool locked) {
    // Stored before the handler runs, so pointerLocked() already gives the new state inside it.
    state().locked = locked;
    // A copy, so a handler may replace itself while it runs.
    const PointerLockHandler handler = state().handler;
    if (handler) handler(locked);
}

}  // namespace

void setPointerLockHandler(PointerLockHandler handler) {
    state().handler = std::move(handler);
}
void lockPointer() {
    setLocked(true);
}
void releasePointerLock() {
    setLocked(false);
}
bool pointerLocked() {
    return state().locked;
}
void notePointerLockState(bool locked) {
    state().locked = locked;
}

}  // namespace nd
