#pragma once
// Base of the collision volumes. A collider takes part in the physics world while it is enabled
// and its object is active; switching it off (or removing it) takes it out at once and reports
// trigger exits for every volume it was touching.
//
// Which Bullet object carries it follows from its place in the hierarchy: the nearest Rigidbody
// on its object or a parent owns it (solid colliders become part of that body, triggers move with
// it); without one it is static geometry, which may still be moved by game code (re-read before
// every physics step). Changes to the object's scale are picked up at the next physics step, and so
// are changes to isTrigger and the shape fields once the world hears of them: code that writes them
// on a collider already in the world calls fieldsEdited() (writes by name, as scene files, the
// driver and level staging make them, do so themselves). The world then compares them at the
// next step instead of comparing every volume's fields at every step.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nd {

class PhysicsWorld;
class Rigidbody;
class Transform;
struct ColliderSlot;
struct ColliderShape;
template <class T>
class ClassBuilder;

// The values a collider's shape was built from, so that edits are noticed.
struct ShapeKey {
    std::array<float, 8> values{};
    bool operator==(const ShapeKey&) const = default;
};

class Collider : public Component {
public:
    Collider() = default;
    ~Collider() override;

    bool isTrigger = false;
    std::int32_t layer = 0;  // 0 to 31; ray casts filter on a mask of layers

    void onEnable() override;
    void onDisable() override;

    // The body that carries this collider, or null for static geometry.
    Rigidbody* attachedRigidbody() const;
    // Appends the volume's world-space triangles, wound so that cross(b - a, c - a) points out.
    virtual void appendTriangles(const Transform& transform, std::vector<Vec3>& vertices,
                                 std::vector<int>& indices) const = 0;
    // Forces a rebuild of the shape at the next step (after editing mesh data in place).
    void refreshShape();
    // isTrigger or a shape field may have been written: the next step compares them with what the
    // volume was built from (and rebuilds it if they differ).
    void fieldsEdited();
    // Stable number used to order contact events.
    std::uint64_t physicsId() const { return id_; }

    static void reflectBase(ClassBuilder<Collider>& r);

protected:
    friend class PhysicsWorld;
    virtual ShapeKey shapeKey() const = 0;
    // `forBody`: the shape moves with a rigid body (triangle meshes become convex hulls).
    virtual std::unique_ptr<ColliderShape> buildShape(const Vec3& scale, bool forBody) const = 0;
    virtual bool isCharacter() const { return false; }
    PhysicsWorld* physics() const { return physics_; }
    const ColliderSlot* slot() const { return slot_; }

private:
    PhysicsWorld* physics_ = nullptr;
    ColliderSlot* slot_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace nd
