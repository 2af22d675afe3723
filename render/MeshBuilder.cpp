/*
 * Turns simple solids into triangles appended to a MeshStream. add() and addShell() choose a
 * Style, then emit() builds the shape around its own origin in local_ and localIndices_, moves it
 * to world space and copies it out with the style applied. Box and plane are made of quads; the
 * round shapes stack rings, join them with strips and close the ends with fans. The scratch
 * vectors are reused from part to part, so one builder handles one part at a time.
 */
#include "render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/graphics/MeshRenderer.h"

namespace nd {
namespace {

constexpr float kPi = 3.14159265358979f;

// Clamps before rounding, so values outside 0..1 cannot wrap: 1.2 gives 255 and 0.5 gives 128.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void MeshBuilder::add(const MeshRenderer& part, const glm::mat4& toWorld) {
    const Color& c = part.colour;
    const Color& p = part.patternColour;
    Style style{{toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)},
                static_cast<std::uint8_t>(part.receivesLight ? 255 : 0), 0};
    if (part.surface != SurfacePattern::Plain) {
        style.pattern[0] = toByte(p.r);
        style.pattern[1] = toByte(p.g);
        style.pattern[2] = toByte(p.b);
        style.pattern[3] = toByte(p.a);
        style.surface = static_cast<std::uint8_t>(part.surface);
        // NaN would pass through the clamp, so a scale that is not finite counts as 1. In
        // sixteenths, 1.5 is stored as 24, and the smallest step is 1.
        const float scale = std::isfinite(part.patternScale) ? part.patternScale : 1.0f;
        style.scale = static_cast<std::uint8_t>(std::lround(std::clamp(scale * 16, 1.0f, 255.0f)));
    }
    emit(part, toWorld, style);
}

void MeshBuilder::addShell(const MeshRenderer& part, const glm::mat4& toWorld, float inflate,
                           const Color& c) {
    // The shell is unlit and opaque: the alpha of `c` is ignored, and the pattern stays at its
    // defaults.
    emit(part, toWorld, {{toByte(c.r), toByte(c.g), toByte(c.b), 255}, 0, inflate});
}

void MeshBuilder::emit(const MeshRenderer& part, const glm::mat4& toWorld, const Style& style) {
    local_.clear();
    localIndices_.clear();
    switch (part.shape) {
    case MeshShape::Box: box(part.size); break;
    case MeshShape::Plane: plane(part.size); break;
    case MeshShape::Cylinder: cylinder(part.radius, part.height); break;
    case MeshShape::Sphere: capsule(part.radius, 2 * part.radius); break;
    case MeshShape::Capsule: capsule(part.radius, part.height); break;
    }
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling, where
    // toWorld itself would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    const Vec3 centre = Vec3(toWorld * glm::vec4(0, 0, 0, 1));
    // Taken before vertices are appended: with 24 already in the stream, local index 3 becomes 27.
    const auto base = static_cast<std::uint32_t>(out_.vertices.size());
    for (MeshVertex v : local_) {
        Vec3 p = Vec3(toWorld * glm::vec4(v.position[0], v.position[1], v.position[2], 1));
        Vec3 n = normalMatrix * Vec3(v.normal[0], v.normal[1], v.normal[2]);
        const float len = glm::length(n);
        // A normal of zero or NaN length fails this test and becomes kUp. The sides of a box with
        // no thickness get here, as their cross product is zero.
        n = len > 0 ? n / len : kUp;
        if (style.inflate > 0) {
            const Vec3 out = p - centre;
            const float d = glm::length(out);
            // Pushes away from the centre rather than along the normal, so corner vertices shared
            // by position but not by normal move together and the shell does not split. A vertex
            // at the centre has no such direction and uses its normal.
            p += (d > 1e-6f ? out / d : n) * style.inflate;
        }
        std::copy_n(&p.x, 3, v.position);
        std::copy_n(&n.x, 3, v.normal);
        std::copy_n(style.colour, 4, v.colour);
        std::copy_n(style.pattern, 4, v.pattern);
        v.lit = style.lit;
        v.surface = style.surface;
        v.scale = style.scale;
        out_.vertices.push_back(v);
    }
    for (std::uint32_t i : localIndices_) out_.indices.push_back(base + i);
}

void MeshBuilder::vertex(const Vec3& p, const Vec3& n) {
    local_.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {}, {}, 0, 0, 16, 0});
}

// u and v are half extents with cross(u, v) along the outward normal.
void MeshBuilder::quad(const Vec3& centre, const Vec3& u, const Vec3& v) {
    // The corners run from u towards v, which makes both triangles clockwise from outside in this
    // left-handed world.
    const Vec3 n = glm::normalize(glm::cross(u, v));
    const auto first = static_cast<std::uint32_t>(local_.size());
    vertex(centre - u - v, n);
    vertex(centre + u - v, n);
    vertex(centre + u + v, n);
    vertex(centre - u + v, n);
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) localIndices_.push_back(first + i);
}

void MeshBuilder::box(const Vec3& size) {
    const Vec3 h = size * 0.5f;
    const Vec3 x{h.x, 0, 0}, y{0, h.y, 0}, z{0, 0, h.z};
    // Swapping the two extents turns the normal round: cross(y, z) points along x, cross(z, y)
    // along -x.
    quad(x, y, z);
    quad(-x, z, y);
    quad(y, z, x);
    quad(-y, x, z);
    quad(z, x, y);
    quad(-z, y, x);
}

void MeshBuilder::plane(const Vec3& size) {
    const Vec3 x{size.x * 0.5f, 0, 0}, z{0, 0, size.z * 0.5f};
    // Two faces back to back, up and then down, so the plane shows from both sides under face
    // culling; size.y is not used.
    quad({}, z, x);
    quad({}, x, z);
}

// A ring of kRoundSegments vertices; the normal is (cos a * normalScale, normalY, sin a *
// normalScale) at angle a.
void MeshBuilder::ring(float y, float radius, float normalY, float normalScale) {
    for (int i = 0; i < kRoundSegments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kRoundSegments;
        const float c = std::cos(a), s = std::sin(a);
        vertex({radius * c, y, radius * s}, {c * normalScale, normalY, s * normalScale});
    }
}

void MeshBuilder::strip(std::uint32_t lower, std::uint32_t upper) {
    for (std::uint32_t i = 0; i < kRoundSegments; ++i) {
        // Wraps the last segment to vertex 0, closing the band without a duplicate vertex. Both
        // rings must hold kRoundSegments consecutive vertices.
        const std::uint32_t j = (i + 1) % kRoundSegments;
        for (std::uint32_t k : {lower + i, upper + i, lower + j, lower + j, upper + i, upper + j})
            localIndices_.push_back(k);
    }
}

void MeshBuilder::fan(std::uint32_t ringStart, const Vec3& apex, const Vec3& normal, bool up) {
    const auto centre = static_cast<std::uint32_t>(local_.size());
    vertex(apex, normal);
    for (std::uint32_t i = 0; i < kRoundSegments; ++i) {
        const std::uint32_t a = ringStart + i;
        const std::uint32_t b = ringStart + (i + 1) % kRoundSegments;
        localIndices_.push_back(centre);
        // Seen from outside, a bottom cap runs round the opposite way from a top one, so `up`
        // swaps the order to keep both clockwise.
        localIndices_.push_back(up ? b : a);
        localIndices_.push_back(up ? a : b);
    }
}

void MeshBuilder::cylinder(float radius, float height) {
    const float h = height * 0.5f;
    const auto bottomSide = static_cast<std::uint32_t>(local_.size());
    ring(-h, radius, 0, 1);
    const auto topSide = static_cast<std::uint32_t>(local_.size());
    ring(h, radius, 0, 1);
    strip(bottomSide, topSide);
    // The caps get rings of their own because their normals point along the axis; sharing the
    // side's vertices would shade the rim as if it were rounded.
    const auto bottomCap = static_cast<std::uint32_t>(local_.size());
    ring(-h, radius, -1, 0);
    fan(bottomCap, {0, -h, 0}, {0, -1, 0}, false);
    const auto topCap = static_cast<std::uint32_t>(local_.size());
    ring(h, radius, 1, 0);
    fan(topCap, {0, h, 0}, {0, 1, 0}, true);
}

// Two hemispheres joined by a straight part; a sphere is a capsule without the straight part.
void MeshBuilder::capsule(float radius, float height) {
    // Radius 0.5 and height 2 leave 0.5 on each side of the middle. A height below twice the
    // radius gives 0, so the result is a full sphere, taller than asked.
    const float straight = std::max(0.0f, height * 0.5f - radius);
    const int half = kSphereRings / 2;
    std::vector<std::uint32_t> rings;
    for (int k = 1; k <= half; ++k) {  // lower hemisphere, up to its equator
        // With three steps the rings lie at -60, -30 and 0 degrees; the pole itself is left to the
        // fan.
        const float lat = -kPi / 2 + (kPi / 2) * static_cast<float>(k) / half;
        rings.push_back(static_cast<std::uint32_t>(local_.size()));
        ring(-straight + radius * std::sin(lat), radius * std::cos(lat), std::sin(lat),
             std::cos(lat));
    }
    // Without a straight part both equators coincide, so the second is skipped and five rings
    // remain instead of six; otherwise the strip between them forms the straight wall.
    for (int k = straight > 0 ? 0 : 1; k < half; ++k) {  // upper hemisphere, from its equator
        const float lat = (kPi / 2) * static_cast<float>(k) / half;
        rings.push_back(static_cast<std::uint32_t>(local_.size()));
        ring(straight + radius * std::sin(lat), radius * std::cos(lat), std::sin(lat),
             std::cos(lat));
    }
    // The rings were pushed from bottom to top, as strip() expects the lower one first.
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) strip(rings[i], rings[i + 1]);
    fan(rings.front(), {0, -straight - radius, 0}, {0, -1, 0}, false);
    fan(rings.back(), {0, straight + radius, 0}, {0, 1, 0}, true);
}

}  // namespace nd
