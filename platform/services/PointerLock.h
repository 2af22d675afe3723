#pragma once
// Pointer lock (the hidden, captured mouse of first-person play). The window layer installs a
// handler that does the real work; without one (headless runs) only the state is recorded.
// Main thread only.
#include <functional>

namespace nd {

using PointerLockHandler = std::function<void(bool locked)>;

// An empty handler removes the current one.
void setPointerLockHandler(PointerLockHandler handler);

// Both record the new state and pass it to the handler, even when it is already current, so
// a window that lost the lock on its own is brought back in line.
void lockPointer();
void releasePointerLock();

bool pointerLocked();

// For the window layer when the system changed the lock by itself (focus lost, Escape pressed);
// records the state without calling the handler.
void notePointerLockState(bool locked);

}  // namespace nd
