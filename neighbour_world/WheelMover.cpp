/*
 * Turns the object by direction * turnSpeed degrees each frame about each axis switched on,
 * whatever the frame time.
 */
#include "neighbour_world/WheelMover.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(WheelMover) {
    r.field("turnSpeed", &WheelMover::turnSpeed)
        .field("X", &WheelMover::X)
        .field("Y", &WheelMover::Y)
        .field("Z", &WheelMover::Z)
        .field("direction", &WheelMover::direction);
}

void WheelMover::update() {
    const float degrees = direction * turnSpeed;
    Transform& t = transform();
    const auto turn = [&](const Vec3& axis) {
        // Multiplying on the right turns about the object's own axis, as already tilted by the
        // turns before it.
        t.setLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(degrees), axis));
    };
    if (X) turn(kRight);
    if (Y) turn(kUp);
    if (Z) turn(kForward);
}

}  // namespace nd
