/*
 * Ties a collider's enabled state to the physics world: enabling registers it, disabling removes
 * it, and later edits are passed on only while physics_ is set.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Reflection.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsSlots.h"
#include "platform/physics/PhysicsWorld.h"

namespace nd {

Collider::~Collider() {
    if (physics_) physics_->forgetCollider(*this);
}

void Collider::reflectBase(ClassBuilder<Collider>& r) {
    r.field("isTrigger", &Collider::isTrigger).field("layer", &Collider::layer);
}

void Collider::onEnable() {
    if (PhysicsWorld* world = PhysicsWorld::currentOrNull()) world->addCollider(*this);
}

void Collider::onDisable() {
    if (physics_) physics_->removeCollider(*this);
}

// Null when the collider has no slot, its slot has no owner, or the owner carries no body.
Rigidbody* Collider::attachedRigidbody() const {
    return slot_ && slot_->owner ? slot_->owner->body : nullptr;
}

void Collider::refreshShape() {
    if (physics_) physics_->rebuildCollider(*this);
}

void Collider::fieldsEdited() {
    if (physics_) physics_->colliderEdited(*this);
}

}  // namespace nd
