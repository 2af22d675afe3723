#pragma once
// The platform's own standard input: the "Fire1" button, down while a mouse button or any
// finger is on the screen, with the same held / pressed-this-frame rules as the touch
// controls (see ButtonLatch). Written by the window layer from any thread, latched by
// InputSystem at the start of each frame.
#include <mutex>
#include <string_view>

#include "platform/input/ButtonLatch.h"

namespace nd {

class StandardInput {
public:
    static StandardInput& instance();

    // One pointer (mouse button or finger) went down / came up. Fire1 goes down with the first
    // pointer and up with the last, so a second finger is not a second press.
    void pointerDown();
    void pointerUp();
    // Every pointer is gone (a cancelled touch, the window lost focus).
    void releaseAll();

    bool getButton(std::string_view name) const;
    bool getButtonDown(std::string_view name) const;

    void sample();
    void reset();

    static constexpr std::string_view kFire1 = "Fire1";

private:
    mutable std::mutex mutex_;
    int pointersDown_ = 0;
    ButtonLatch latch_;
};

}  // namespace nd
