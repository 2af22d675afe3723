#pragma once
// A triangle mesh in the object's space (scaled by the object's scale), for static geometry.
// On a rigid body it collides as the convex hull of its vertices. After editing the arrays in
// place without changing their lengths, call refreshShape().
#include <cstdint>

#include "platform/physics/Collider.h"

namespace nd {

class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;
    std::vector<std::int32_t> indices;  // three per triangle

    void appendTriangles(const Transform& transform, std::vector<Vec3>& out,
                         std::vector<int>& outIndices) const override;

protected:
    ShapeKey shapeKey() const override;
    std::unique_ptr<ColliderShape> buildShape(const Vec3& scale, bool forBody) const override;
};

}  // namespace nd
