/*
 * Passes a button's held state on to TouchControls as a key or button.
 */
#include "platform/ui/TouchButton.h"

#include "platform/core/Reflection.h"
#include "platform/input/TouchControls.h"

namespace nd {

ND_COMPONENT(TouchButton) {
    r.field("key", &TouchButton::key).field("isButton", &TouchButton::isButton);
}

void TouchButton::setHeld(bool held) {
    // Repeats are dropped, so onDisable after a normal release sends no second one.
    if (held == holding_ || key.empty()) return;
    holding_ = held;
    TouchControls& touch = TouchControls::instance();
    if (held)
        isButton ? touch.pressButton(key) : touch.pressKey(key);
    else
        isButton ? touch.releaseButton(key) : touch.releaseKey(key);
}

}  // namespace nd
