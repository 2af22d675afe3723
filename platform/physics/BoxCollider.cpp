/*
 * Describes a box to the rest of the engine by passing its centre and size, still in object space,
 * to shared helpers that turn them into triangles or a physics shape.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Reflection.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/ColliderShape.h"

namespace nd {

ND_COMPONENT(BoxCollider) {
    r.base<Collider>()
        .field("center", &BoxCollider::center)
        .field("size", &BoxCollider::size)
        .noticing(&Collider::fieldsEdited);
}

void BoxCollider::appendTriangles(const Transform& transform, std::vector<Vec3>& vertices,
                                  std::vector<int>& indices) const {
    appendBoxTriangles(transform, center, size, vertices, indices);
}

// Scale is not in the key; it reaches buildShape as an argument of its own.
ShapeKey BoxCollider::shapeKey() const {
    return {{center.x, center.y, center.z, size.x, size.y, size.z}};
}

std::unique_ptr<ColliderShape> BoxCollider::buildShape(const Vec3& scale, bool) const {
    return makeBoxShape(center, size, scale);
}

}  // namespace nd
