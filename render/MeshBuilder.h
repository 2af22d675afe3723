#pragma once
// Triangles of the simple solids, written straight into a vertex/index stream in world space
// (the renderer merges many parts into one buffer: on a software rasteriser draw calls cost more
// than vertices). Front faces wind clockwise as seen, since the world is left-handed.
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/Math.h"

namespace nd {

class MeshRenderer;

struct MeshVertex {
    float position[3];
    float normal[3];
    std::uint8_t colour[4];
    std::uint8_t pattern[4];  // the surface pattern's second colour; alpha 0: a shade of colour
    std::uint8_t lit;         // 255: lit by the scene's lights, 0: shows its own colour
    std::uint8_t surface;     // SurfacePattern
    std::uint8_t scale;       // pattern scale in sixteenths (16 = natural size)
    std::uint8_t pad;
};

struct MeshStream {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    void clear() {
        vertices.clear();
        indices.clear();
    }
};

class MeshBuilder {
public:
    explicit MeshBuilder(MeshStream& out) : out_(out) {}

    // Appends one part at `toWorld`. With `inflate` above 0 every vertex moves that many metres
    // away from the part's centre (the outline shell) and `colour` replaces the part's own.
    void add(const MeshRenderer& part, const glm::mat4& toWorld);
    void addShell(const MeshRenderer& part, const glm::mat4& toWorld, float inflate,
                  const Color& colour);

    static constexpr int kRoundSegments = 12;
    static constexpr int kSphereRings = 6;

private:
    struct Style {
        std::uint8_t colour[4];
        std::uint8_t lit;
        float inflate;
        std::uint8_t pattern[4] = {0, 0, 0, 0};
        std::uint8_t surface = 0;
        std::uint8_t scale = 16;
    };
    void emit(const MeshRenderer& part, const glm::mat4& toWorld, const Style& style);
    void box(const Vec3& size);
    void plane(const Vec3& size);
    void cylinder(float radius, float height);
    void capsule(float radius, float height);
    void quad(const Vec3& centre, const Vec3& u, const Vec3& v);
    void ring(float y, float radius, float normalY, float normalScale);
    void strip(std::uint32_t lowerRing, std::uint32_t upperRing);
    void fan(std::uint32_t ringStart, const Vec3& apex, const Vec3& normal, bool up);
    void vertex(const Vec3& p, const Vec3& n);

    MeshStream& out_;
    std::vector<MeshVertex> local_;
    std::vector<std::uint32_t> localIndices_;
};

}  // namespace nd
