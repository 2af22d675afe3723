#pragma once
// World-space triangles of an object's colliders, for building navigation meshes from the same
// geometry the physics uses. Triangles are wound so that cross(b - a, c - a) points out of the
// solid (up on floors); indices refer to `vertices` as a whole, so several objects can be
// collected into one soup.
#include <vector>

#include "platform/core/Math.h"

namespace nd {

class GameObject;
class Transform;

// Appends the triangles of every enabled, non-trigger collider on `object` (not its children):
// a box as 12 triangles, a mesh as its own triangles, a sphere or capsule as a coarse hull.
void collectStaticTriangles(const GameObject& object, std::vector<Vec3>& vertices,
                            std::vector<int>& indices);

// The pieces, in the collider's object space (center, size, radius as the collider has them).
void appendBoxTriangles(const Transform& transform, const Vec3& center, const Vec3& size,
                        std::vector<Vec3>& vertices, std::vector<int>& indices);
// Coarse hulls: an upright capsule, and a sphere (largest part of a non-uniform scale).
void appendCapsuleTriangles(const Transform& transform, const Vec3& center, float radius,
                            float height, std::vector<Vec3>& vertices, std::vector<int>& indices);
void appendSphereTriangles(const Transform& transform, const Vec3& center, float radius,
                           std::vector<Vec3>& vertices, std::vector<int>& indices);
void appendMeshTriangles(const Transform& transform, const std::vector<Vec3>& meshVertices,
                         const std::vector<int>& meshIndices, std::vector<Vec3>& vertices,
                         std::vector<int>& indices);

}  // namespace nd
