/*
 * Hands one triangle mesh both to the physics world, as a shape, and to callers that collect
 * triangles; both are made from the same two arrays, which are also registered for writing by
 * name.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/ColliderShape.h"

namespace nd {

ND_COMPONENT(MeshCollider) {
    r.base<Collider>()
        .field("vertices", &MeshCollider::vertices)
        .field("indices", &MeshCollider::indices)
        .noticing(&Collider::fieldsEdited);
}

void MeshCollider::appendTriangles(const Transform& transform, std::vector<Vec3>& out,
                                   std::vector<int>& outIndices) const {
    appendMeshTriangles(transform, vertices, indices, out, outIndices);
}

// The key holds just the two lengths: going from 300 to 303 indices is noticed, while overwriting
// 300 with 300 others compares equal and needs refreshShape().
ShapeKey MeshCollider::shapeKey() const {
    return {{float(vertices.size()), float(indices.size())}};
}

std::unique_ptr<ColliderShape> MeshCollider::buildShape(const Vec3& scale, bool forBody) const {
    auto shape = makeMeshShape(vertices, indices, scale, forBody);
    if (!shape)
        Log::get().error(gameObject().path() + " MeshCollider: no valid triangles (" +
                         std::to_string(indices.size()) + " indices for " +
                         std::to_string(vertices.size()) + " vertices)");
    return shape;
}

}  // namespace nd
