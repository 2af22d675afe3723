#pragma once
// A box volume: `size` across, centred on `center`, both in the object's space.
#include "platform/physics/Collider.h"

namespace nd {

class BoxCollider : public Collider {
public:
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};

    void appendTriangles(const Transform& transform, std::vector<Vec3>& vertices,
                         std::vector<int>& indices) const override;

protected:
    ShapeKey shapeKey() const override;
    std::unique_ptr<ColliderShape> buildShape(const Vec3& scale, bool forBody) const override;
};

}  // namespace nd
