/*
 * Keeps one process-wide set of axes, keys and buttons in two halves: writers change the written
 * half at any moment, sample() carries it over to the latched half, and the getters read only the
 * latter. A write therefore stays invisible until the next sample(). One mutex covers both halves
 * and the tuning, so a sample never sees a half-made change.
 */
#include "platform/input/TouchControls.h"

#include <cmath>

namespace nd {

TouchControls& TouchControls::instance() {
    static TouchControls controls;
    return controls;
}

bool TouchControls::isDeltaAxis(std::string_view name) {
    return name == "Mouse X" || name == "Mouse Y";
}

void TouchControls::setAxis(std::string_view name, float value) {
    // A NaN let into a look axis would swallow the other movements summed up to the next sample.
    if (!std::isfinite(value)) return;
    std::lock_guard lock(mutex_);
    auto it = axes_.find(name);
    if (it == axes_.end()) it = axes_.emplace(std::string(name), Axis{}).first;
    // Look writes of 3 and 2 between two samples latch as 5; stick writes of 0.3 and 0.8 latch as
    // 0.8.
    if (isDeltaAxis(name))
        it->second.written += value;
    else
        it->second.written = value;
}

void TouchControls::pressKey(std::string_view name) {
    std::lock_guard lock(mutex_);
    keys_.press(name);
}

void TouchControls::releaseKey(std::string_view name) {
    std::lock_guard lock(mutex_);
    keys_.release(name);
}

void TouchControls::pressButton(std::string_view name) {
    std::lock_guard lock(mutex_);
    buttons_.press(name);
}

void TouchControls::releaseButton(std::string_view name) {
    std::lock_guard lock(mutex_);
    buttons_.release(name);
}

float TouchControls::getAxis(std::string_view name) const {
    std::lock_guard lock(mutex_);
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second.latched;
}

bool TouchControls::getKey(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return keys_.held(name);
}

bool TouchControls::getKeyDown(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return keys_.pressedThisFrame(name);
}

bool TouchControls::getButton(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return buttons_.held(name);
}

bool TouchControls::getButtonDown(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return buttons_.pressedThisFrame(name);
}

void TouchControls::setTuning(const ControlTuning& tuning) {
    std::lock_guard lock(mutex_);
    tuning_ = tuning;
}

ControlTuning TouchControls::tuning() const {
    std::lock_guard lock(mutex_);
    return tuning_;
}

void TouchControls::sample() {
    std::lock_guard lock(mutex_);
    for (auto& [name, axis] : axes_) {
        axis.latched = axis.written;
        // A stick axis leaves here with its written value intact, so a stick held still reads the
        // same next frame.
        if (!isDeltaAxis(name)) continue;
        axis.written = 0;
        // Scaling the sum at the latch treats both writers alike: a "Mouse Y" of 3 with lookScale
        // 2 and invertLook reads -6.
        axis.latched *= tuning_.lookScale;
        if (tuning_.invertLook && name == "Mouse Y") axis.latched = -axis.latched;
    }
    keys_.sample();
    buttons_.sample();
}

void TouchControls::reset() {
    std::lock_guard lock(mutex_);
    axes_.clear();
    keys_.clear();
    buttons_.clear();
}

}  // namespace nd
