/*
 * Describes an upright capsule by passing its centre, radius and height, still in object space, to
 * shared helpers that turn them into triangles or a physics shape.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/Reflection.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/ColliderShape.h"

namespace nd {

ND_COMPONENT(CapsuleCollider) {
    r.base<Collider>()
        .field("center", &CapsuleCollider::center)
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .noticing(&Collider::fieldsEdited);
}

void CapsuleCollider::appendTriangles(const Transform& transform, std::vector<Vec3>& vertices,
                                      std::vector<int>& indices) const {
    appendCapsuleTriangles(transform, center, radius, height, vertices, indices);
}

ShapeKey CapsuleCollider::shapeKey() const {
    return {{center.x, center.y, center.z, radius, height}};
}

// Radius and height go on as set, so a height below 2 * radius is left for makeCapsuleShape to
// deal with.
std::unique_ptr<ColliderShape> CapsuleCollider::buildShape(const Vec3& scale, bool) const {
    return makeCapsuleShape(center, radius, height, scale);
}

}  // namespace nd
