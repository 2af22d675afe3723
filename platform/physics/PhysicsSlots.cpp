/*
 * Follows a Bullet object's user pointer back to its slot, and from there to the collider, game
 * object or carrying body. The slot's kind decides which cast is valid.
 */
#include "platform/physics/PhysicsSlots.h"

#include "platform/physics/Rigidbody.h"

namespace nd {

Collider* colliderAt(const btCollisionObject* object, int childIndex) {
    PhysicsSlot* slot = slotOf(object);
    if (!slot) return nullptr;
    if (slot->kind == PhysicsSlot::Kind::Collider) return static_cast<ColliderSlot*>(slot)->collider;
    const auto& solids = static_cast<BodySlot*>(slot)->solids;
    // With one solid the index is ignored: the body may use that solid's shape directly, and box
    // ray hits arrive with index -1.
    if (solids.size() == 1) return solids[0]->collider;
    if (childIndex < 0 || childIndex >= static_cast<int>(solids.size())) return nullptr;
    return solids[std::size_t(childIndex)]->collider;
}

const GameObject* gameObjectOf(const btCollisionObject* object) {
    PhysicsSlot* slot = slotOf(object);
    if (!slot) return nullptr;
    if (slot->kind == PhysicsSlot::Kind::Collider)
        return &static_cast<ColliderSlot*>(slot)->collider->gameObject();
    return &static_cast<BodySlot*>(slot)->body->gameObject();
}

const BodySlot* ownerOf(const btCollisionObject* object) {
    PhysicsSlot* slot = slotOf(object);
    if (!slot) return nullptr;
    if (slot->kind == PhysicsSlot::Kind::Collider) return static_cast<ColliderSlot*>(slot)->owner;
    return static_cast<BodySlot*>(slot);
}

}  // namespace nd
