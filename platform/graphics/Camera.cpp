/*
 * Registers the camera's settings and picks the drawing camera by one pass over the world's
 * cameras.
 */
#include "platform/graphics/Camera.h"

#include "platform/core/Reflection.h"
#include "platform/core/World.h"

namespace nd {

ND_COMPONENT(Camera) {
    r.field("priority", &Camera::priority)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("near", &Camera::nearPlane)
        .field("far", &Camera::farPlane)
        .field("clearColour", &Camera::clearColour);
}

Camera* Camera::active(const World& world) {
    Camera* best = nullptr;
    for (Camera* camera : world.findObjectsOfType<Camera>()) {
        if (!camera->enabled()) continue;
        // Strictly greater keeps the earlier camera on a tie: priorities 0, 5, 5 give the second
        // one.
        if (!best || camera->priority > best->priority) best = camera;
    }
    return best;
}

}  // namespace nd
