#pragma once
// A collider's Bullet shape at one world scale, with the storage a triangle mesh refers to.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace nd {

struct ColliderShape {
    // Declared before the shape: the shape refers to them and is destroyed first.
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::unique_ptr<btCollisionShape> shape;
    // Shape origin in the object's unscaled, unrotated frame (the collider's centre times scale).
    Vec3 offset{0, 0, 0};
};

std::unique_ptr<ColliderShape> makeBoxShape(const Vec3& center, const Vec3& size, const Vec3& scale);
std::unique_ptr<ColliderShape> makeSphereShape(const Vec3& center, float radius, const Vec3& scale);
// An upright capsule: `height` from the bottom of the lower cap to the top of the upper one.
std::unique_ptr<ColliderShape> makeCapsuleShape(const Vec3& center, float radius, float height,
                                                const Vec3& scale);
// A triangle mesh for static geometry, or its convex hull when it has to move with a body.
// Returns null for a mesh without valid triangles.
std::unique_ptr<ColliderShape> makeMeshShape(const std::vector<Vec3>& vertices,
                                             const std::vector<int>& indices, const Vec3& scale,
                                             bool convex);

}  // namespace nd
