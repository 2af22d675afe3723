/*
 * Two request flags drive this component: update answers isSimpleThrow with a pushed copy and
 * isAutoThrow with a falling one, and each routine lowers its own flag at the end. Both build the
 * copy through makeCopy, then tell the controller and the interactions that the item has left the
 * hand.
 */
#include "player/ThrowEventCall.h"

#include "neighbour_world/DetectEnemy.h"
#include "neighbour_world/Peer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerEye.h"

namespace nd {

// With one of these on every hand model, instance names the last to start, not the one held;
// ThrowMe goes through HandObject instead.
void ThrowEventCall::start() { instance.reset(this); }

void ThrowEventCall::update() {
    // Refreshed each frame before either routine runs, so the template to change is
    // MainPrefabObject; a value written to ObjectsToThrow is replaced here.
    ObjectsToThrow = MainPrefabObject;
    if (isSimpleThrow) throwCopy();
    if (isAutoThrow) dropCopy();
}

GameObject* ThrowEventCall::makeCopy() {
    // Both PrefabPositionToThrow and ObjectsToThrow have to be set before a request is made.
    const Transform& hand = PrefabPositionToThrow->transform();
    GameObject* copy = instantiate(*ObjectsToThrow, hand.position(), hand.rotation());
    copy->setActive(true);
    if (CopyLifetime > 0) copy->world().destroy(copy, CopyLifetime);
    return copy;
}

void ThrowEventCall::throwCopy() {
    PhysicsWorld* physics = PhysicsWorld::currentOrNull();
    const Transform* eye = playerEye(gameObject().world());
    if (!physics || !eye) return;
    auto hit = physics->raycast(eye->position(), eye->forward(), kRayLength);
    if (!hit) return;  // looking at nothing: try again next frame

    GameObject* copy = makeCopy();
    // Aimed from the hand, not the eye, because the copy starts there. Scaling to length 1 makes
    // the push equal at any distance: an offset of (0, 3, 4) gives (0, 0.6, 0.8), and a ThrowForce
    // of 30 makes it (0, 18, 24).
    Vec3 direction = hit->point - PrefabPositionToThrow->transform().position();
    const float length = glm::length(direction);
    direction = length > 1e-5f ? direction / length : Vec3{0, 0, 0};
    if (auto* body = copy->getComponent<Rigidbody>()) body->addForce(direction * ThrowForce);

    World& world = gameObject().world();
    Peer::find(world, "SC_FPSController").setBool("HandObjectThrow", false);
    Peer interactions = Peer::find(world, "PlayerInteractions");
    interactions.setActive("ThrowButton", false);
    interactions.call("ThrowObject");  // hides this hand model: this component rests till then
    isSimpleThrow = false;
}

void ThrowEventCall::dropCopy() {
    GameObject* copy = makeCopy();
    // Taking another item is no throw: what the dropped item lands on costs nothing.
    for (auto* reaction : copy->getComponents<DetectEnemy>()) copy->removeComponent(reaction);
    if (auto* body = copy->getComponent<Rigidbody>()) body->useGravity = true;
    Transform& t = copy->transform();
    t.setRotation(t.rotation() * glm::angleAxis(glm::radians(-90.0f), kRight));

    World& world = gameObject().world();
    Peer::find(world, "SC_FPSController").setBool("HandObjectThrow", false);
    Peer::find(world, "PlayerInteractions").call("ThrowObjects");
    isAutoThrow = false;
}

ND_COMPONENT(ThrowEventCall) {
    r.field("ThrowForce", &ThrowEventCall::ThrowForce)
        .field("MainPrefabObject", &ThrowEventCall::MainPrefabObject)
        .field("PrefabPositionToThrow", &ThrowEventCall::PrefabPositionToThrow)
        .field("ObjectsToThrow", &ThrowEventCall::ObjectsToThrow)
        .field("isSimpleThrow", &ThrowEventCall::isSimpleThrow)
        .field("isAutoThrow", &ThrowEventCall::isAutoThrow)
        .field("CopyLifetime", &ThrowEventCall::CopyLifetime);
}

}  // namespace nd
