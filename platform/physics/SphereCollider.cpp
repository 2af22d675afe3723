/*
 * Registers a sphere's fields for reflection and hands its center and radius to shared helpers
 * that make its triangles and its physics shape.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/Reflection.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/ColliderShape.h"

namespace nd {

ND_COMPONENT(SphereCollider) {
    r.base<Collider>()
        .field("center", &SphereCollider::center)
        .field("radius", &SphereCollider::radius)
        .noticing(&Collider::fieldsEdited);
}

void SphereCollider::appendTriangles(const Transform& transform, std::vector<Vec3>& vertices,
                                     std::vector<int>& indices) const {
    appendSphereTriangles(transform, center, radius, vertices, indices);
}

// Holds each field that buildShape reads; the scale is passed there separately, so it is not part
// of this key.
ShapeKey SphereCollider::shapeKey() const { return {{center.x, center.y, center.z, radius}}; }

std::unique_ptr<ColliderShape> SphereCollider::buildShape(const Vec3& scale, bool) const {
    return makeSphereShape(center, radius, scale);
}

}  // namespace nd
