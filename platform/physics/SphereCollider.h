#pragma once
// A sphere volume around `center` (object space); a non-uniform scale uses its largest part.
#include "platform/physics/Collider.h"

namespace nd {

class SphereCollider : public Collider {
public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;

    void appendTriangles(const Transform& transform, std::vector<Vec3>& vertices,
                         std::vector<int>& indices) const override;

protected:
    ShapeKey shapeKey() const override;
    std::unique_ptr<ColliderShape> buildShape(const Vec3& scale, bool forBody) const override;
};

}  // namespace nd
