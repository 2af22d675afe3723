/*
 * Runs both samplers in turn, each under its own lock, touch controls first.
 */
#include "platform/input/InputSystem.h"

#include "platform/input/StandardInput.h"
#include "platform/input/TouchControls.h"

namespace nd {

void InputSystem::sampleInput() {
    TouchControls::instance().sample();
    StandardInput::instance().sample();
}

}  // namespace nd
