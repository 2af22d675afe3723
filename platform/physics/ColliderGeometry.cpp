/*
 * Turns collider volumes into world-space triangles appended to the caller's lists. Existing
 * entries stay untouched, and new indices are offset by the vertex count found on entry. Boxes and
 * meshes send each vertex through the full transform, so a mirroring scale needs its winding
 * flipped. Capsules and spheres are built from absolute, already scaled sizes and only rotated and
 * moved, so theirs never does.
 */
#include "platform/physics/ColliderGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace nd {

namespace {

// A mirroring scale turns the winding inside out.
bool mirrored(const Transform& t) {
    // The sign of the product tells an odd number of negative axes from an even one: (-1, 1, 1)
    // mirrors, while (-1, -1, 1) is only a half turn.
    const Vec3 s = t.lossyScale();
    return s.x * s.y * s.z < 0;
}

void addTriangle(std::vector<int>& indices, int a, int b, int c, bool flip) {
    // Swapping two corners reverses cross(b - a, c - a), which makes it point outwards again.
    if (flip) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

}  // namespace

void collectStaticTriangles(const GameObject& object, std::vector<Vec3>& vertices,
                            std::vector<int>& indices) {
    for (const Collider* c : object.getComponents<Collider>())
        if (c->enabled() && !c->isTrigger)
            c->appendTriangles(object.transform(), vertices, indices);
}

void appendBoxTriangles(const Transform& transform, const Vec3& center, const Vec3& size,
                        std::vector<Vec3>& vertices, std::vector<int>& indices) {
    // Corner i has +x when bit 0 is set, +y for bit 1, +z for bit 2.
    static constexpr int kFaces[6][4] = {{1, 3, 7, 5}, {0, 4, 6, 2}, {2, 6, 7, 3},
                                         {0, 1, 5, 4}, {4, 5, 7, 6}, {0, 2, 3, 1}};
    const int base = static_cast<int>(vertices.size());
    const Vec3 half = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        const Vec3 sign{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
        vertices.push_back(transform.transformPoint(center + half * sign));
    }
    const bool flip = mirrored(transform);
    // Each face lists its corners in order around the edge and is split along the diagonal from
    // f[0] to f[2]. For {1, 3, 7, 5} the first triangle's edges run along +y and then +y+z, whose
    // cross product points to +x.
    for (const auto& f : kFaces) {
        addTriangle(indices, base + f[0], base + f[1], base + f[2], flip);
        addTriangle(indices, base + f[0], base + f[2], base + f[3], flip);
    }
}

namespace {

constexpr int kSegments = 8;

struct Ring {
    float y;
    float radius;
};

// Rings from the top pole to the bottom pole: two per cap, the equator twice for a capsule.
std::vector<Ring> capsuleRings(float radius, float halfSegment) {
    // At 45 degrees sine and cosine are equal, so c is both the ring's height above the equator
    // and its radius.
    const float c = radius * std::cos(std::numbers::pi_v<float> / 4);
    std::vector<Ring> rings{{halfSegment + radius, 0}, {halfSegment + c, c}, {halfSegment, radius}};
    // Without a straight part the two equators would coincide and add a band of triangles with no
    // area.
    if (halfSegment > 0) rings.push_back({-halfSegment, radius});
    rings.push_back({-halfSegment - c, c});
    rings.push_back({-halfSegment - radius, 0});
    return rings;
}

}  // namespace

namespace {

void appendHull(const Vec3& origin, const Quat& rot, float r, float halfSegment,
                std::vector<Vec3>& vertices, std::vector<int>& indices) {
    const std::vector<Ring> rings = capsuleRings(r, halfSegment);
    std::vector<int> first;  // index of each ring's first vertex (a pole has only one)
    for (const Ring& ring : rings) {
        first.push_back(static_cast<int>(vertices.size()));
        const int count = ring.radius > 0 ? kSegments : 1;
        for (int k = 0; k < count; ++k) {
            const float a = 2 * std::numbers::pi_v<float> * float(k) / kSegments;
            const Vec3 local{ring.radius * std::cos(a), ring.y, ring.radius * std::sin(a)};
            vertices.push_back(origin + rot * local);
        }
    }
    auto at = [&](std::size_t ring, int k) {
        // The modulo closes the ring: corner 8 is corner 0 again. A pole returns its single vertex
        // for every k.
        return rings[ring].radius > 0 ? first[ring] + (k % kSegments) : first[ring];
    };
    // Quad (upper k, upper k+1, lower k+1, lower k); at the poles one of its triangles is empty.
    for (std::size_t j = 0; j + 1 < rings.size(); ++j) {
        for (int k = 0; k < kSegments; ++k) {
            const int a = at(j, k), b = at(j, k + 1), c = at(j + 1, k + 1), d = at(j + 1, k);
            // Equal indices mean that edge has shrunk to a pole. With radius 0 every ring is a
            // single vertex, and no triangle is added at all.
            if (a != b) addTriangle(indices, a, b, c, false);
            if (c != d) addTriangle(indices, a, c, d, false);
        }
    }
}

}  // namespace

void appendCapsuleTriangles(const Transform& transform, const Vec3& center, float radius,
                            float height, std::vector<Vec3>& vertices, std::vector<int>& indices) {
    const Vec3 s = glm::abs(transform.lossyScale());
    const float r = std::fabs(radius) * std::max(s.x, s.z);
    // Height includes both caps. Height 2 and radius 0.5 at unit scale leave a half segment of
    // 0.5; height 0.8 would give -0.1, so it is clamped to 0 and the hull is a sphere.
    const float halfSegment = std::max(0.0f, std::fabs(height) * s.y * 0.5f - r);
    appendHull(transform.transformPoint(center), transform.rotation(), r, halfSegment, vertices,
               indices);
}

void appendSphereTriangles(const Transform& transform, const Vec3& center, float radius,
                           std::vector<Vec3>& vertices, std::vector<int>& indices) {
    const Vec3 s = glm::abs(transform.lossyScale());
    // The largest axis sets the radius, so scale (1, 3, 1) triples it in every direction.
    const float r = std::fabs(radius) * std::max({s.x, s.y, s.z});
    appendHull(transform.transformPoint(center), transform.rotation(), r, 0, vertices, indices);
}

void appendMeshTriangles(const Transform& transform, const std::vector<Vec3>& meshVertices,
                         const std::vector<int>& meshIndices, std::vector<Vec3>& vertices,
                         std::vector<int>& indices) {
    const auto n = static_cast<int>(meshVertices.size());
    const int base = static_cast<int>(vertices.size());
    for (const Vec3& v : meshVertices) vertices.push_back(transform.transformPoint(v));
    const bool flip = mirrored(transform);
    // The bound drops an incomplete last triple: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < meshIndices.size(); i += 3) {
        const int a = meshIndices[i], b = meshIndices[i + 1], c = meshIndices[i + 2];
        // Indices are checked against this mesh's own vertex count before the offset is added;
        // otherwise a bad one could land on another object's vertices. Only that triangle is
        // skipped.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        addTriangle(indices, base + a, base + b, base + c, flip);
    }
}

}  // namespace nd
