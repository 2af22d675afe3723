/*
 * Builds test objects at a given position, adds one physics component with its fields set, and
 * writes received contacts down as text lines.
 */
#include "PhysicsFixture.h"

#include "platform/core/GameObject.h"

using namespace nd;

namespace phystest {

void ContactLog::note(const char* kind, const Contact& c) {
    // Without a current world the line still gets written, with step 0.
    const PhysicsWorld* w = PhysicsWorld::currentOrNull();
    lines.push_back(std::string(kind) + " " + (c.other ? c.other->name() : "?") + "@" +
                    std::to_string(w ? w->stepCount() : 0));
}

GameObject* PhysicsFixture::object(const std::string& name, const Vec3& position) {
    GameObject* o = world.createObject(name);
    // Colliders are added only after this, so they start out on an object already in its place.
    o->transform().setPosition(position);
    return o;
}

GameObject* PhysicsFixture::box(const std::string& name, const Vec3& position, const Vec3& size,
                                bool trigger) {
    GameObject* o = object(name, position);
    auto* c = o->addComponent<BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    return o;
}

GameObject* PhysicsFixture::sphere(const std::string& name, const Vec3& position, float radius,
                                   bool trigger) {
    GameObject* o = object(name, position);
    auto* c = o->addComponent<SphereCollider>();
    c->radius = radius;
    c->isTrigger = trigger;
    return o;
}

Rigidbody* PhysicsFixture::body(GameObject* o, float mass, bool gravity, bool kinematic) {
    // The fields are filled in after the component is added, so callers can still change them
    // through the returned pointer before the next step.
    auto* b = o->addComponent<Rigidbody>();
    b->mass = mass;
    b->useGravity = gravity;
    b->isKinematic = kinematic;
    return b;
}

CharacterController* PhysicsFixture::mover(const std::string& name, const Vec3& position) {
    GameObject* o = object(name, position);
    // The centre keeps its default here; a caller that wants the origin at the feet sets it
    // itself.
    auto* c = o->addComponent<CharacterController>();
    c->radius = 0.3f;
    c->height = 1.8f;
    return c;
}

}  // namespace phystest
