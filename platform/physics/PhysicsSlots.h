#pragma once
// What the physics world keeps for each registered collider and rigid body. Every Bullet object
// carries a pointer to its slot; internal to platform/physics.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/WorldPose.h"

namespace nd {

class GameObject;
class Rigidbody;
struct BodySlot;

struct PhysicsSlot {
    enum class Kind { Collider, Body };
    explicit PhysicsSlot(Kind k) : kind(k) {}
    Kind kind;
};

// What a step looks at for each volume (the collider, what its shape was built from, whether it
// waits for a build) shares the slot's first cache line: a house is hundreds of volumes.
struct alignas(64) ColliderSlot : PhysicsSlot {
    ColliderSlot() : PhysicsSlot(Kind::Collider) {}
    Collider* collider = nullptr;
    // What the Bullet side was built from.
    ShapeKey key;
    std::uint64_t order = 0;  // registration order: volumes are looked at in it
    bool needsBuild = true;
    bool trigger = false;
    bool listed = false;  // on the world's list of volumes to look at before the next step
    BodySlot* owner = nullptr;  // the rigid body that carries it
    std::unique_ptr<ColliderShape> shape;
    std::unique_ptr<btCollisionObject> object;  // standalone volumes and the mover's proxy
    int childIndex = -1;                        // place in the owner's compound shape
    Vec3 scale{1, 1, 1};
    Pose pose;                                 // world pose (standalone) or pose under the body
    std::vector<const GameObject*> ancestry;   // the object and its parents
    bool standalone() const { return childIndex < 0; }
};

struct BodySlot : PhysicsSlot {
    BodySlot() : PhysicsSlot(Kind::Body) {}
    Rigidbody* body = nullptr;
    bool needsBuild = true;
    std::unique_ptr<btCollisionShape> shape;  // compound of the solids, or empty without any
    std::unique_ptr<btRigidBody> rigid;
    std::vector<ColliderSlot*> solids;        // in compound child order
    // What the Bullet body was built or last updated from.
    bool kinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;
    float mass = 1;
    Pose written;  // the object's pose after the last write-back or read
    std::uint64_t seen = 0;  // Transform::changeClock() when `written` was last compared
    Vec3 velocityBefore{0, 0, 0};  // at the start of the last step (contacts report it)
};

// The slot behind a Bullet object (null for objects that are not ours).
inline PhysicsSlot* slotOf(const btCollisionObject* object) {
    return object ? static_cast<PhysicsSlot*>(object->getUserPointer()) : nullptr;
}

// The collider behind a contact or hit on `object`; `childIndex` picks a compound's child.
Collider* colliderAt(const btCollisionObject* object, int childIndex);
// The game object a Bullet object stands for (the collider's, or the rigid body's).
const GameObject* gameObjectOf(const btCollisionObject* object);
// The rigid body that carries the Bullet object (itself for a body), or null.
const BodySlot* ownerOf(const btCollisionObject* object);

}  // namespace nd
