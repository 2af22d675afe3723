/*
 * Counts the pointers that are down and turns the count leaving or reaching zero into a press or
 * release of one latched button. The mutex covers count and latch together, because the latch has
 * no lock.
 */
#include "platform/input/StandardInput.h"

namespace nd {

StandardInput& StandardInput::instance() {
    static StandardInput input;
    return input;
}

void StandardInput::pointerDown() {
    std::lock_guard lock(mutex_);
    if (pointersDown_++ == 0) latch_.press(kFire1);
}

void StandardInput::pointerUp() {
    std::lock_guard lock(mutex_);
    // An unmatched release (a touch that began before the window had focus) is ignored.
    if (pointersDown_ == 0) return;
    if (--pointersDown_ == 0) latch_.release(kFire1);
}

void StandardInput::releaseAll() {
    std::lock_guard lock(mutex_);
    // With the count at zero, late pointerUp calls for those pointers fall into the unmatched
    // case.
    pointersDown_ = 0;
    latch_.release(kFire1);
}

bool StandardInput::getButton(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return latch_.held(name);
}

bool StandardInput::getButtonDown(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return latch_.pressedThisFrame(name);
}

void StandardInput::sample() {
    std::lock_guard lock(mutex_);
    latch_.sample();
}

void StandardInput::reset() {
    std::lock_guard lock(mutex_);
    pointersDown_ = 0;
    latch_.clear();
}

}  // namespace nd
