/*
 * Keeps game code's view of a body in step with Bullet's. Velocity reads come from the Bullet body
 * once one exists and from the held fields until then; writes store the field and also reach
 * Bullet while the body is dynamic. Plain forces gather in pendingForce_, whereas impulses and
 * velocity changes go through setVelocity at once.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Reflection.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsSlots.h"
#include "platform/physics/PhysicsWorld.h"

ND_ENUM(nd::ForceMode, {"Force", 0}, {"Impulse", 1}, {"VelocityChange", 2});

namespace nd {

ND_COMPONENT(Rigidbody) {
    r.field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("freezeRotation", &Rigidbody::freezeRotation)
        .field("continuousCollision", &Rigidbody::continuousCollision)
        .op("WakeUp", &Rigidbody::wakeUp);
}

namespace {
// Goes by the slot's kinematic flag, since a change to the isKinematic field takes effect only at
// the next step.
btRigidBody* dynamicBody(const BodySlot* slot) {
    return slot && slot->rigid && !slot->kinematic ? slot->rigid.get() : nullptr;
}
}  // namespace

Rigidbody::~Rigidbody() {
    if (physics_) physics_->forgetBody(*this);
}

void Rigidbody::onEnable() {
    if (PhysicsWorld* world = PhysicsWorld::currentOrNull()) world->addBody(*this);
}

void Rigidbody::onDisable() {
    // Uses physics_, not currentOrNull(), which may return a newer world by now.
    if (physics_) physics_->removeBody(*this);
}

Vec3 Rigidbody::velocity() const {
    return slot_ && slot_->rigid ? toNd(slot_->rigid->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(const Vec3& v) {
    velocity_ = v;
    if (btRigidBody* body = dynamicBody(slot_)) {
        body->setLinearVelocity(toBt(v));
        // Bullet does not move a sleeping body, so without this the new velocity would have no
        // effect until something else woke it.
        body->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    return slot_ && slot_->rigid ? toNd(slot_->rigid->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vec3& v) {
    angularVelocity_ = v;
    if (btRigidBody* body = dynamicBody(slot_)) {
        body->setAngularVelocity(toBt(v));
        body->activate(true);
    }
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force: pendingForce_ += force; break;
        case ForceMode::Impulse:
            // With mass 2, an impulse of 10 adds 5 to the speed; a mass of zero or less ignores
            // the impulse.
            if (mass > 0) setVelocity(velocity() + force / mass);
            break;
        case ForceMode::VelocityChange: setVelocity(velocity() + force); break;
    }
}

bool Rigidbody::isSleeping() const {
    const btRigidBody* body = dynamicBody(slot_);
    // False too when there is no Bullet body or it is kinematic.
    return body && !body->isActive();
}

void Rigidbody::wakeUp() {
    if (btRigidBody* body = dynamicBody(slot_)) body->activate(true);
}

}  // namespace nd
