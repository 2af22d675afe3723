#pragma once
// An upright capsule (along the object's Y axis) around `center`: `height` from the bottom of
// the lower cap to the top of the upper one; a height below 2 * radius makes it a sphere.
#include "platform/physics/Collider.h"

namespace nd {

class CapsuleCollider : public Collider {
public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2.0f;

    void appendTriangles(const Transform& transform, std::vector<Vec3>& vertices,
                         std::vector<int>& indices) const override;

protected:
    ShapeKey shapeKey() const override;
    std::unique_ptr<ColliderShape> buildShape(const Vec3& scale, bool forBody) const override;
};

}  // namespace nd
