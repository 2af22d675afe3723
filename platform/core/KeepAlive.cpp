/*
 * awake() keeps the first object and sets a class-wide flag, which makes every later awake()
 * destroy its own object.
 */
#include "platform/core/KeepAlive.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"

namespace nd {

ND_COMPONENT(KeepAlive) {}

void KeepAlive::awake() {
    World& world = gameObject().world();
    if (created) {
        world.destroyImmediate(&gameObject());
        return;
    }
    world.keep(&gameObject());
    created = true;
}

}  // namespace nd
