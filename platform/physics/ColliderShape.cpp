/*
 * Turns collider fields into Bullet shapes at one world scale. The scale is baked into the
 * dimensions and the centre offset, so a changed scale means making the shape anew. The primitive
 * makers start from withOffset() and fill in the shape; makeMeshShape() checks the indices first
 * and then makes either a convex hull or a triangle mesh.
 */
#include "platform/physics/ColliderShape.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BulletConvert.h"

namespace nd {

namespace {

constexpr float kDefaultMargin = 0.04f;

Vec3 absScale(const Vec3& s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

std::unique_ptr<ColliderShape> withOffset(const Vec3& center, const Vec3& scale) {
    auto out = std::make_unique<ColliderShape>();
    out->offset = center * scale;
    return out;
}

}  // namespace

std::unique_ptr<ColliderShape> makeBoxShape(const Vec3& center, const Vec3& size, const Vec3& scale) {
    auto out = withOffset(center, scale);
    // Mirroring scales are negative; half extents must not be, though the offset keeps its sign.
    const Vec3 half = absScale(size * scale) * 0.5f;
    auto box = std::make_unique<btBoxShape>(toBt(half));
    // Bullet keeps the margin inside the box; a thin box needs a thinner one.
    const float smallest = std::min({half.x, half.y, half.z});
    // A half extent of 0.02 gives a margin of 0.01.
    box->setMargin(std::min(kDefaultMargin, smallest * 0.5f));
    out->shape = std::move(box);
    return out;
}

std::unique_ptr<ColliderShape> makeSphereShape(const Vec3& center, float radius, const Vec3& scale) {
    auto out = withOffset(center, scale);
    const Vec3 s = absScale(scale);
    // A sphere cannot stretch, so the largest axis wins: radius 1 at scale (1, 3, 2) gives 3.
    out->shape = std::make_unique<btSphereShape>(std::fabs(radius) * std::max({s.x, s.y, s.z}));
    return out;
}

std::unique_ptr<ColliderShape> makeCapsuleShape(const Vec3& center, float radius, float height,
                                                const Vec3& scale) {
    auto out = withOffset(center, scale);
    const Vec3 s = absScale(scale);
    const float r = std::fabs(radius) * std::max(s.x, s.z);
    const float h = std::fabs(height) * s.y;
    // Bullet wants the length between the cap centres. Height 2 and radius 0.5 give 1; a height
    // below the diameter gives 0, a sphere.
    out->shape = std::make_unique<btCapsuleShape>(r, std::max(0.0f, h - 2 * r));
    return out;
}

namespace {

bool validTriangles(const std::vector<Vec3>& vertices, const std::vector<int>& indices) {
    if (indices.empty() || indices.size() % 3 != 0) return false;
    const auto n = static_cast<int>(vertices.size());
    // Bullet would read outside the vertex array on a bad index.
    return std::all_of(indices.begin(), indices.end(), [n](int i) { return i >= 0 && i < n; });
}

void makeConvexHull(ColliderShape& out, const std::vector<Vec3>& vertices, const Vec3& scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    // The false puts off the bounds, which are then computed once after the loop.
    for (const Vec3& v : vertices) hull->addPoint(toBt(v * scale), false);
    hull->recalcLocalAabb();
    out.shape = std::move(hull);
}

void makeTriangleMesh(ColliderShape& out, const std::vector<Vec3>& vertices,
                      const std::vector<int>& indices, const Vec3& scale) {
    out.meshVertices.reserve(vertices.size() * 3);
    for (const Vec3& v : vertices) {
        const Vec3 p = v * scale;
        out.meshVertices.insert(out.meshVertices.end(), {p.x, p.y, p.z});
    }
    out.meshIndices = indices;
    // Bullet keeps these pointers and copies nothing, so both vectors must be full by now and stay
    // unchanged as long as the shape lives.
    out.mesh = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(indices.size() / 3), out.meshIndices.data(), 3 * int(sizeof(int)),
        static_cast<int>(vertices.size()), out.meshVertices.data(), 3 * int(sizeof(btScalar)));
    out.shape = std::make_unique<btBvhTriangleMeshShape>(out.mesh.get(), true);
}

}  // namespace

std::unique_ptr<ColliderShape> makeMeshShape(const std::vector<Vec3>& vertices,
                                             const std::vector<int>& indices, const Vec3& scale,
                                             bool convex) {
    if (!validTriangles(vertices, indices)) return nullptr;
    auto out = std::make_unique<ColliderShape>();
    if (convex)
        makeConvexHull(*out, vertices, scale);
    else
        makeTriangleMesh(*out, vertices, indices, scale);
    return out;
}

}  // namespace nd
