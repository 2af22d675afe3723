/*
 * Switches on gravity for the object's own Rigidbody, if it has one.
 */
#include "neighbour_world/DetectionCollision.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody.h"

namespace nd {

void DetectionCollision::onCollisionEnter(const Contact&) {
    if (auto* body = gameObject().getComponent<Rigidbody>()) {
        body->useGravity = true;
        // A sleeping body is not simulated, so gravity alone might not move it.
        body->wakeUp();
    }
}

ND_COMPONENT(DetectionCollision) {}

}  // namespace nd
