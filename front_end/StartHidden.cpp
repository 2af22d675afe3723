/*
 * Switches its own object off at start and registers no fields or operations.
 */
#include "front_end/StartHidden.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(StartHidden) {}

void StartHidden::start() { gameObject().setActive(false); }

}  // namespace nd
