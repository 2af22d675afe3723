/*
 * Looks for the tagged object first and asks for the active camera only when there is none,
 * returning a pointer to a transform the caller does not own.
 */
#include "player/PlayerEye.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"

namespace nd {

const Transform* playerEye(const World& world) {
    if (GameObject* tagged = world.findWithTag("MainCamera")) return &tagged->transform();
    if (Camera* camera = Camera::active(world)) return &camera->transform();
    return nullptr;
}

}  // namespace nd
