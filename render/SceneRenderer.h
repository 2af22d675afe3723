#pragma once
// Draws the 3D scene as the active camera sees it: static parts from one merged buffer (rebuilt
// only when the set of shown static parts changes), moving parts, see-through parts, outline
// shells and particles streamed each frame, lit per pixel by the directional light, the
// ambient sky colour and the nearest few point and spot lights.
#include <cstdint>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "render/GlFunctions.h"
#include "render/GpuMesh.h"
#include "render/MeshBuilder.h"
#include "render/ShaderProgram.h"

namespace nd {

class Camera;
class Glow;
class Light;
class MeshRenderer;
class OutlineHighlight;
class ParticleSystem;
class World;

struct SceneStats {
    std::size_t staticTriangles = 0;
    std::size_t dynamicTriangles = 0;
    int lights = 0;
    int drawCalls = 0;
    std::uint64_t staticRebuilds = 0;
};

class SceneRenderer {
public:
    static constexpr int kMaxLights = 8;
    // Point and spot lights drawn at once: the nearest to reaching the eye among those in view.
    static constexpr int kMaxLocalLights = 3;

    explicit SceneRenderer(const GlFunctions& gl);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    bool init(std::string& error);

    // Clears and draws; without an active camera the frame is cleared to black.
    void draw(const World& world, int width, int height);
    const SceneStats& stats() const { return stats_; }

    // View-projection of the camera for a viewport (the world is left-handed; GL is not).
    static glm::mat4 viewProjection(const Camera& camera, float aspect);

    // Static parts are grouped by place into cells of this size (metres); parts larger than a
    // cell (floors, walls, ceilings) form one group of their own, drawn last.
    static constexpr float kCellSize = 4;

private:
    struct Cell {
        GLsizei first = 0, count = 0;  // indices in the static buffer
        glm::vec3 low{0}, high{0};     // bounds in world space
        bool large = false;
    };
    struct Gathered {
        std::vector<const MeshRenderer*> fixed;  // static and opaque
        std::vector<const MeshRenderer*> moving;
        std::vector<const MeshRenderer*> seeThrough;
        std::vector<const Light*> lights;
        std::vector<const OutlineHighlight*> outlines;
        std::vector<const ParticleSystem*> particles;
        std::vector<const Glow*> glows;
    };
    void paintSurfaces();
    void gather(const World& world, Gathered& out) const;
    void rebuildStatic(const std::vector<const MeshRenderer*>& parts);
    void closeCell(Cell cell);
    void drawStatic(const glm::mat4& viewProj, const glm::vec3& eye);
    ShaderProgram* programFor(const std::string& kinds, std::string& error);
    ShaderProgram& useLights(const std::vector<const Light*>& lights, const glm::vec3& eye,
                             const glm::mat4& viewProj);
    void buildShells(const Gathered& g, const glm::vec3& eye, float pixelAngle);
    void buildSoft(const Gathered& g, const Camera& camera, double seconds);
    void drawStream(GpuMesh& mesh, const MeshStream& stream);

    const GlFunctions& gl_;
    std::map<std::string, std::unique_ptr<ShaderProgram>> programs_;  // by kinds of light
    GpuMesh static_, moving_, seeThrough_, shells_, particles_, glows_;
    std::unique_ptr<ShaderProgram> soft_;  // particles and glows
    std::vector<Cell> cells_;
    MeshStream scratch_;
    MeshStream glowScratch_;  // the soft shapes added to the scene
    const World* staticWorld_ = nullptr;
    std::uint64_t staticVersion_ = ~std::uint64_t{0};
    SceneStats stats_;
    GLuint surfaces_ = 0;  // the surface patterns' pictures, a texture array
    glm::vec2 invPeriod_[7]{};
};

}  // namespace nd
