/*
 * Each name owns one State with a live side that press and release edit and a latched side that
 * held and pressedThisFrame read. sample() copies the first to the second. There is no lock here,
 * so calls from several threads need one around them.
 */
#include "platform/input/ButtonLatch.h"

namespace nd {

ButtonLatch::State& ButtonLatch::stateOf(std::string_view name) {
    auto it = states_.find(name);
    if (it == states_.end()) it = states_.emplace(std::string(name), State{}).first;
    return it->second;
}

const ButtonLatch::State* ButtonLatch::find(std::string_view name) const {
    auto it = states_.find(name);
    return it == states_.end() ? nullptr : &it->second;
}

void ButtonLatch::press(std::string_view name) {
    State& s = stateOf(name);
    // A repeated press while down (key repeat, a second writer) is not a new press.
    if (s.down) return;
    s.down = true;
    s.pressEvent = true;
}

void ButtonLatch::release(std::string_view name) {
    // Looks up without inserting, so releasing an unknown name adds no entry.
    auto it = states_.find(name);
    if (it != states_.end()) it->second.down = false;
}

void ButtonLatch::sample() {
    for (auto& [name, s] : states_) {
        s.pressed = s.pressEvent;
        s.held = s.down || s.pressEvent;
        // Cleared after both latched flags have used it.
        s.pressEvent = false;
    }
}

bool ButtonLatch::held(std::string_view name) const {
    const State* s = find(name);
    return s && s->held;
}

bool ButtonLatch::pressedThisFrame(std::string_view name) const {
    const State* s = find(name);
    return s && s->pressed;
}

}  // namespace nd
