#include "render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/effects/Glow.h"
#include "platform/effects/Light.h"
#include "platform/effects/OutlineHighlight.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/RenderSettings.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "render/SurfacePictures.h"

namespace nd {
namespace {

// Light i: uLightPos = position, 1 / range squared; uLightColour = colour x intensity;
// uLightDir = direction it shines, cosine of the cone's half angle. Each set of light kinds gets
// its own program with the lights written out one by one (DIRECTIONAL and LOCAL below): on a
// software rasteriser a loop over the lights with a branch per kind costs as much again as the
// rest of a pixel. The sky and the directional lights are the same across a flat face, so they
// are worked out per vertex; point and spot lights per pixel.
const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aLit;
layout(location = 4) in vec4 aPattern;
layout(location = 5) in vec2 aSurface;
uniform mat4 uViewProj;
uniform vec3 uAmbient;
uniform vec4 uLightColour[8];
uniform vec4 uLightDir[8];
out vec3 vPos;
out vec3 vNormal;
out vec4 vColour;
out float vLit;
out vec4 vPattern;
out vec3 vSky;
flat out vec2 vSurface;
vec3 directional(int i, vec3 n) {
    return uLightColour[i].rgb * max(dot(n, -uLightDir[i].xyz), 0.0);
}
void main() {
    vPos = aPos;
    vNormal = aNormal;
    vColour = aColour;
    vLit = aLit;
    vPattern = aPattern;
    vSurface = aSurface;
    vec3 n = normalize(aNormal);
    // The sky's light comes from above: faces turned up take a little more of it than walls,
    // faces turned down a little less, so floors, walls and ceilings part at a glance.
    vSky = uAmbient * (1.0 + 0.15 * n.y);
DIRECTIONAL
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* const kFragment = R"(#version 300 es
precision highp float;
in vec3 vPos;
in vec3 vNormal;
in vec4 vColour;
in float vLit;
in vec4 vPattern;
in vec3 vSky;
flat in vec2 vSurface;
uniform mediump sampler2DArray uSurfaces;
uniform vec2 uInvPeriod[7];
uniform vec4 uLightPos[8];
uniform vec4 uLightColour[8];
uniform vec4 uLightDir[8];
out vec4 fragColour;
// Light falling off to nothing at the range, over the squared distance d2.
float falloff(int i, float d2) {
    float fall = clamp(1.0 - d2 * uLightPos[i].w, 0.0, 1.0);
    return fall * fall;
}
vec3 point(int i, vec3 n) {
    vec3 d = uLightPos[i].xyz - vPos;
    float d2 = max(dot(d, d), 1e-8);
    return uLightColour[i].rgb * (falloff(i, d2) * max(dot(n, d), 0.0) * inversesqrt(d2));
}
vec3 spot(int i, vec3 n) {
    vec3 d = uLightPos[i].xyz - vPos;
    float d2 = max(dot(d, d), 1e-8);
    vec3 l = d * inversesqrt(d2);
    float outer = uLightDir[i].w;
    float cone = smoothstep(outer, mix(outer, 1.0, 0.25), dot(-l, uLightDir[i].xyz));
    return uLightColour[i].rgb * (falloff(i, d2) * cone * max(dot(n, l), 0.0));
}
PATTERNS
void main() {
    if (vLit < 0.5) {
        fragColour = vColour;
        return;
    }
    vec3 n = normalize(vNormal);
    vec3 light = vSky;
LOCAL
    vec3 base = surfaceColour(n);
    fragColour = vec4(base * light, vColour.a);
}
)";

// Soft shapes (particles and glows): a quad whose colour fades smoothly to nothing at its edge.
// aNormal carries the quad's own coordinates: x and y from -1 to 1 across a round one; for a
// shaft (z = 1) x runs across it and y from 0 at its source to 1 at its end, where it has faded.
// The pattern colour's red is how crisp the edge is: 0 fades from the middle out, 0.8 only over
// the outer part.
// No branch: both falloffs are worked out and mixed by z.
const char* const kSoftVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 4) in vec4 aPattern;
uniform mat4 uViewProj;
out vec3 vUv;
out vec4 vColour;
out float vFade;
void main() {
    vUv = aNormal;
    vColour = aColour;
    vFade = max(1.0 - aPattern.r, 0.05);
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* const kSoftFragment = R"(#version 300 es
precision mediump float;
in vec3 vUv;
in vec4 vColour;
in float vFade;
out vec4 fragColour;
void main() {
    float r2 = mix(dot(vUv.xy, vUv.xy), vUv.x * vUv.x, vUv.z);
    float edge = clamp((1.0 - r2) / vFade, 0.0, 1.0);
    float left = clamp(1.0 - vUv.y, 0.0, 1.0);
    float along = mix(1.0, 0.25 + 0.75 * left, vUv.z);
    fragColour = vec4(vColour.rgb, vColour.a * edge * edge * along);
}
)";

std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

// One soft quad: corners a, b, c, d (in order round it) with their own coordinates.
void softQuad(MeshStream& out, const std::array<Vec3, 4>& corners,
              const std::array<glm::vec3, 4>& uv, const Color& c, float crisp = 0) {
    const auto first = static_cast<std::uint32_t>(out.vertices.size());
    for (int i = 0; i < 4; ++i) {
        const Vec3& p = corners[std::size_t(i)];
        const glm::vec3& t = uv[std::size_t(i)];
        out.vertices.push_back({{p.x, p.y, p.z}, {t.x, t.y, t.z},
                                {byte(c.r), byte(c.g), byte(c.b), byte(c.a)},
                                {byte(crisp), 0, 0, 0}, 0, 0, 16, 0});
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(first + i);
}

// A round soft quad at `centre` spanning `u` and `v` (half sizes) either way.
void softDisc(MeshStream& out, const Vec3& centre, const Vec3& u, const Vec3& v, const Color& c,
              float crisp = 0) {
    softQuad(out, {centre - u - v, centre + u - v, centre + u + v, centre - u + v},
             {glm::vec3(-1, -1, 0), glm::vec3(1, -1, 0), glm::vec3(1, 1, 0), glm::vec3(-1, 1, 0)},
             c, crisp);
}

Color lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Surface patterns: the part's two colours mixed by its pattern's picture (SurfacePictures),
// laid out in world space on the plane the face mostly lies in, so neighbouring parts line up;
// one texture look-up for every pixel, plain parts included (a flat picture), since a branch
// per kind costs every pixel all the kinds on a software rasteriser. Wood runs up walls.
const char* const kPatterns = R"(
vec3 surfaceColour(vec3 n) {
    vec3 m = abs(n);
    bool up = m.y > m.x && m.y > m.z;
    vec2 uv = up ? vPos.xz : (m.x > m.z ? vPos.zy : vPos.xy);
    uv = (vSurface.x == 1.0 && !up) ? uv.yx : uv;
    uv *= 16.0 / max(vSurface.y, 1.0);
    int kind = int(vSurface.x + 0.5);
    vec4 t = texture(uSurfaces, vec3(uv * uInvPeriod[kind], vSurface.x));
    vec3 b = vPattern.a > 0.0 ? vPattern.rgb : vColour.rgb * 0.7;
    return mix(vColour.rgb * (t.g * 1.9921875), b, t.r);
}
)";

// The vertex and fragment shaders for lights of these kinds ('D'irectional, 'P'oint, 'S'pot),
// in order.
std::string lightCalls(const std::string& kinds, bool directional) {
    std::string calls;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if ((kinds[i] == 'D') != directional) continue;
        const char* fn = kinds[i] == 'D' ? "directional" : kinds[i] == 'S' ? "spot" : "point";
        const char* target = directional ? "vSky" : "light";
        calls += "    " + std::string(target) + " += " + fn + "(" + std::to_string(i) + ", n);\n";
    }
    return calls;
}

std::string vertexFor(const std::string& kinds) {
    std::string source = kVertex;
    source.replace(source.find("DIRECTIONAL\n"), 12, lightCalls(kinds, true));
    return source;
}

std::string fragmentFor(const std::string& kinds) {
    std::string source = kFragment;
    source.replace(source.find("LOCAL\n"), 6, lightCalls(kinds, false));
    source.replace(source.find("PATTERNS\n"), 9, kPatterns);
    return source;
}

glm::vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }

// The parts of a figure: the object's own and those of its shown children.
void collectParts(const GameObject& o, std::vector<const MeshRenderer*>& out) {
    for (const MeshRenderer* part : o.getComponents<MeshRenderer>())
        if (part->isActiveAndEnabled()) out.push_back(part);
    for (const GameObject* child : o.children())
        if (child->activeInHierarchy()) collectParts(*child, out);
}

// The largest extent of a part in metres.
float extent(const MeshRenderer& part) {
    const Vec3 scale = glm::abs(part.transform().lossyScale());
    Vec3 size = part.size;
    switch (part.shape) {
    case MeshShape::Box: break;
    case MeshShape::Plane: size.y = 0; break;
    case MeshShape::Sphere: size = Vec3(2 * part.radius); break;
    case MeshShape::Cylinder:
    case MeshShape::Capsule: size = {2 * part.radius, part.height, 2 * part.radius}; break;
    }
    const Vec3 s = size * scale;
    return std::max({s.x, s.y, s.z});
}

}  // namespace

SceneRenderer::SceneRenderer(const GlFunctions& gl)
    : gl_(gl), static_(gl), moving_(gl), seeThrough_(gl), shells_(gl),
      particles_(gl), glows_(gl) {}

SceneRenderer::~SceneRenderer() {
    if (surfaces_) gl_.DeleteTextures(1, &surfaces_);
}

bool SceneRenderer::init(std::string& error) {
    paintSurfaces();
    soft_ = std::make_unique<ShaderProgram>(gl_);
    if (!soft_->build(kSoftVertex, kSoftFragment, error)) return false;
    return programFor("", error) != nullptr;
}

// Every pattern's picture in one texture array, layer = SurfacePattern, with mipmaps so far
// surfaces show the pattern's mean colour instead of shimmering.
void SceneRenderer::paintSurfaces() {
    constexpr int kSize = 256;
    gl_.GenTextures(1, &surfaces_);
    gl_.BindTexture(GL_TEXTURE_2D_ARRAY, surfaces_);
    std::vector<std::uint8_t> all;
    for (int k = 0; k < kSurfacePatternCount; ++k) {
        const std::vector<std::uint8_t> layer = paintSurface(SurfacePattern(k), kSize);
        all.insert(all.end(), layer.begin(), layer.end());
    }
    gl_.TexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA, kSize, kSize, kSurfacePatternCount, 0,
                   GL_RGBA, GL_UNSIGNED_BYTE, all.data());
    gl_.GenerateMipmap(GL_TEXTURE_2D_ARRAY);
    gl_.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    gl_.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl_.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
    gl_.BindTexture(GL_TEXTURE_2D_ARRAY, 0);
    for (int k = 0; k < kSurfacePatternCount; ++k)
        invPeriod_[k] = 1.0f / surfacePeriod(SurfacePattern(k));
}

ShaderProgram* SceneRenderer::programFor(const std::string& kinds, std::string& error) {
    std::unique_ptr<ShaderProgram>& slot = programs_[kinds];
    if (!slot) {
        auto program = std::make_unique<ShaderProgram>(gl_);
        if (!program->build(vertexFor(kinds).c_str(), fragmentFor(kinds).c_str(), error))
            return nullptr;
        slot = std::move(program);
    }
    return slot.get();
}

glm::mat4 SceneRenderer::viewProjection(const Camera& camera, float aspect) {
    const Transform& t = camera.transform();
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1), t.position()) *
                                    glm::mat4_cast(t.rotation());
    // GL looks down -Z; our cameras look down +Z.
    const glm::mat4 flip = glm::scale(glm::mat4(1), {1, 1, -1});
    const float nearPlane = std::max(camera.nearPlane, 0.001f);
    const float farPlane = std::max(camera.farPlane, nearPlane * 2);
    const float fov = glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f));
    return glm::perspective(fov, aspect, nearPlane, farPlane) * flip *
           glm::inverse(cameraToWorld);
}

void SceneRenderer::gather(const World& world, Gathered& out) const {
    world.visit([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            if (auto* m = dynamic_cast<const MeshRenderer*>(c.get())) {
                if (m->colour.a < 0.999f)
                    out.seeThrough.push_back(m);
                else
                    (m->isStatic ? out.fixed : out.moving).push_back(m);
            } else if (auto* l = dynamic_cast<const Light*>(c.get())) {
                if (l->intensity > 0) out.lights.push_back(l);
            } else if (auto* h = dynamic_cast<const OutlineHighlight*>(c.get())) {
                if (h->width > 0) out.outlines.push_back(h);
            } else if (auto* p = dynamic_cast<const ParticleSystem*>(c.get())) {
                if (p->particleCount() > 0) out.particles.push_back(p);
            } else if (auto* glow = dynamic_cast<const Glow*>(c.get())) {
                if (glow->colour.a > 0) out.glows.push_back(glow);
            }
        }
    });
}

// Static geometry is drawn near to far, cell by cell, and cells outside the view not at all:
// on a software rasteriser every hidden pixel the depth test rejects early is shading saved.
// Inside a cell the smallest parts come first; the large parts that enclose a room (walls,
// floors, ceilings) come last, behind whatever stands in front of them.
void SceneRenderer::rebuildStatic(const std::vector<const MeshRenderer*>& parts) {
    struct Placed {
        bool large;
        glm::ivec3 cell;
        float extent;
        const MeshRenderer* part;
    };
    std::vector<Placed> placed;
    int large = 0;
    for (const MeshRenderer* part : parts) {
        const float e = extent(*part);
        // A large part is a cell of its own: walls are ordered among themselves each frame.
        const glm::ivec3 cell = e > kCellSize
                                    ? glm::ivec3(large++, 0, 0)
                                    : glm::ivec3(glm::floor(part->transform().position() / kCellSize));
        placed.push_back({e > kCellSize, cell, e, part});
    }
    const auto key = [](const Placed& p) {
        return std::make_tuple(p.large, p.cell.x, p.cell.y, p.cell.z);
    };
    std::stable_sort(placed.begin(), placed.end(), [&](const Placed& a, const Placed& b) {
        return key(a) != key(b) ? key(a) < key(b) : a.extent < b.extent;
    });
    scratch_.clear();
    cells_.clear();
    MeshBuilder builder(scratch_);
    Cell cell;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (i > 0 && key(placed[i]) != key(placed[i - 1])) {
            closeCell(cell);
            cell = {};
        }
        cell.large = placed[i].large;
        builder.add(*placed[i].part, placed[i].part->transform().localToWorld());
    }
    if (!placed.empty()) closeCell(cell);
    static_.upload(scratch_, GL_STATIC_DRAW);
    stats_.staticTriangles = scratch_.indices.size() / 3;
    ++stats_.staticRebuilds;
}

// Ends the cell at the end of the stream so far: its index range and its bounds.
void SceneRenderer::closeCell(Cell cell) {
    cell.first = cells_.empty() ? 0 : cells_.back().first + cells_.back().count;
    cell.count = static_cast<GLsizei>(scratch_.indices.size()) - cell.first;
    if (cell.count <= 0) return;
    cell.low = glm::vec3(std::numeric_limits<float>::max());
    cell.high = -cell.low;
    for (std::size_t i = std::size_t(cell.first); i < scratch_.indices.size(); ++i) {
        const float* p = scratch_.vertices[scratch_.indices[i]].position;
        cell.low = glm::min(cell.low, glm::vec3(p[0], p[1], p[2]));
        cell.high = glm::max(cell.high, glm::vec3(p[0], p[1], p[2]));
    }
    cells_.push_back(cell);
}

void SceneRenderer::drawStatic(const glm::mat4& viewProj, const glm::vec3& eye) {
    constexpr float kLargeLast = 1e6f;  // metres added to a large part's distance
    // The view's six planes (rows of the matrix added and subtracted); a box is outside when
    // its corner furthest along a plane's normal is behind it.
    const glm::mat4 m = glm::transpose(viewProj);
    const glm::vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1],
                                 m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    const auto visible = [&](const Cell& c) {
        for (const glm::vec4& p : planes) {
            const glm::vec3 far{p.x > 0 ? c.high.x : c.low.x, p.y > 0 ? c.high.y : c.low.y,
                                p.z > 0 ? c.high.z : c.low.z};
            if (glm::dot(glm::vec3(p), far) + p.w < 0) return false;
        }
        return true;
    };
    std::vector<std::pair<float, const Cell*>> order;
    for (const Cell& c : cells_) {
        if (!visible(c)) continue;
        const glm::vec3 outside = glm::max(glm::max(c.low - eye, eye - c.high), glm::vec3(0));
        order.emplace_back(glm::length(outside) + (c.large ? kLargeLast : 0), &c);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    static_.bind();
    for (const auto& [distance, c] : order) static_.drawRange(c->first, c->count);
    static_.unbind();
    stats_.drawCalls += static_cast<int>(order.size());
}

// Directional lights first, then the point and spot lights nearest to reaching the eye, at
// most kMaxLocalLights of them and only those whose reach touches the view (each one written
// into the program costs every pixel as much as a third of the rest); the program written for
// those kinds of light is in use afterwards.
ShaderProgram& SceneRenderer::useLights(const std::vector<const Light*>& lights,
                                        const glm::vec3& eye, const glm::mat4& viewProj) {
    const glm::mat4 m = glm::transpose(viewProj);
    const glm::vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1],
                                 m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    const auto inView = [&](const Light* l) {
        if (l->type == LightType::Directional) return true;
        const glm::vec3 p = l->transform().position();
        for (const glm::vec4& plane : planes) {
            const float length = glm::length(glm::vec3(plane));
            if (length > 0 && (glm::dot(glm::vec3(plane), p) + plane.w) / length < -l->range)
                return false;
        }
        return true;
    };
    std::vector<const Light*> chosen;
    for (const Light* l : lights)
        if (inView(l)) chosen.push_back(l);
    const auto reach = [&](const Light* l) {
        if (l->type == LightType::Directional) return -1e30f;
        return glm::length(l->transform().position() - eye) - l->range;
    };
    std::stable_sort(chosen.begin(), chosen.end(),
                     [&](const Light* a, const Light* b) { return reach(a) < reach(b); });
    int local = 0;
    std::erase_if(chosen, [&](const Light* l) {
        return l->type != LightType::Directional && ++local > kMaxLocalLights;
    });
    if (chosen.size() > kMaxLights) chosen.resize(kMaxLights);

    glm::vec4 pos[kMaxLights]{}, colour[kMaxLights]{}, dir[kMaxLights]{};
    std::string kinds;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const Light& l = *chosen[i];
        kinds += l.type == LightType::Directional ? 'D' : l.type == LightType::Spot ? 'S' : 'P';
        const float range = std::max(l.range, 0.01f);
        pos[i] = glm::vec4(l.transform().position(), 1 / (range * range));
        colour[i] = glm::vec4(rgb(l.color) * l.intensity, 0);
        const float halfAngle = glm::radians(std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f);
        dir[i] = glm::vec4(l.transform().forward(), std::cos(halfAngle));
    }
    std::string error;
    ShaderProgram* program = programFor(kinds, error);
    if (!program) {
        Log::get().error("the scene shader for lights " + kinds + " does not build: " + error);
        program = programs_.at("").get();
        kinds.clear();
    }
    program->use();
    gl_.Uniform4fv(program->uniform("uLightPos"), kMaxLights, glm::value_ptr(pos[0]));
    gl_.Uniform4fv(program->uniform("uLightColour"), kMaxLights, glm::value_ptr(colour[0]));
    gl_.Uniform4fv(program->uniform("uLightDir"), kMaxLights, glm::value_ptr(dir[0]));
    stats_.lights = static_cast<int>(kinds.size());
    return *program;
}

// Outlines are the part drawn again, a little larger, showing only its back faces.
void SceneRenderer::buildShells(const Gathered& g, const glm::vec3& eye, float pixelAngle) {
    scratch_.clear();
    MeshBuilder builder(scratch_);
    std::vector<const MeshRenderer*> parts;
    for (const OutlineHighlight* h : g.outlines) {
        parts.clear();
        collectParts(h->gameObject(), parts);
        for (const MeshRenderer* part : parts) {
            const float distance = glm::length(part->transform().position() - eye);
            const float inflate = std::max(h->width * pixelAngle * distance, 0.002f);
            builder.addShell(*part, part->transform().localToWorld(), inflate, h->color);
        }
    }
    shells_.upload(scratch_, GL_STREAM_DRAW);
}

// Particles and glows as soft quads, into two streams: those laid over the scene and those
// added to it. A particle's colour and size go from its system's start values to its end values
// over its life; it is drawn a little larger than its size, since its edge fades.
void SceneRenderer::buildSoft(const Gathered& g, const Camera& camera, double seconds) {
    MeshStream& over = scratch_;
    MeshStream& added = glowScratch_;
    over.clear();
    added.clear();
    const Vec3 right = camera.transform().right();
    const Vec3 up = camera.transform().up();
    const Vec3 eye = camera.transform().position();
    for (const ParticleSystem* system : g.particles) {
        MeshStream& out = system->additive ? added : over;
        for (const Particle& p : system->particles()) {
            const float life = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 0;
            const float half = p.size * 0.75f * (1 + (system->endSize - 1) * life);
            softDisc(out, p.position, right * half, up * half,
                     lerp(system->startColour, system->endColour, life));
        }
    }
    for (const Glow* glow : g.glows) {
        MeshStream& out = glow->additive ? added : over;
        Color c = glow->colour;
        if (glow->pulse > 0)
            c.a *= 0.8f + 0.2f * float(std::sin(seconds * glow->pulse * 6.283185307179586));
        const Transform& t = glow->transform();
        const Vec3 at = t.position();
        const Vec3 scale = glm::abs(t.lossyScale());
        switch (glow->shape) {
        case GlowShape::Pool:
            softDisc(out, at, t.right() * (glow->radius * scale.x),
                     t.forward() * (glow->radius * scale.z), c, glow->crisp);
            break;
        case GlowShape::Halo: {
            const float r = glow->radius * std::max({scale.x, scale.y, scale.z});
            softDisc(out, at, right * r, up * r, c, glow->crisp);
            break;
        }
        case GlowShape::Shaft: {
            const Vec3 axis = t.forward();
            const Vec3 end = at + axis * (glow->length * scale.z);
            Vec3 side = glm::cross(axis, eye - (at + end) * 0.5f);
            if (glm::length(side) < 1e-5f) side = t.right();
            side = glm::normalize(side);
            const Vec3 a = side * (glow->radius * scale.x), b = side * (glow->endRadius * scale.x);
            softQuad(out, {at - a, at + a, end + b, end - b},
                     {glm::vec3(-1, 0, 1), glm::vec3(1, 0, 1), glm::vec3(1, 1, 1),
                      glm::vec3(-1, 1, 1)},
                     c, glow->crisp);
            break;
        }
        }
    }
}

void SceneRenderer::drawStream(GpuMesh& mesh, const MeshStream& stream) {
    mesh.upload(stream, GL_STREAM_DRAW);
    stats_.dynamicTriangles += stream.indices.size() / 3;
    if (mesh.indexCount()) ++stats_.drawCalls;
    mesh.draw();
}

void SceneRenderer::draw(const World& world, int width, int height) {
    gl_.Viewport(0, 0, width, height);
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.DepthMask(GL_TRUE);
    const Camera* camera = Camera::active(world);
    const Color clear = camera ? camera->clearColour : Color{0, 0, 0, 1};
    gl_.ClearColor(clear.r, clear.g, clear.b, 1);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    stats_.dynamicTriangles = 0;
    stats_.drawCalls = 0;
    if (!camera || width <= 0 || height <= 0) return;

    Gathered g;
    gather(world, g);
    if (&world != staticWorld_ || MeshRenderer::staticSetVersion() != staticVersion_) {
        rebuildStatic(g.fixed);
        staticWorld_ = &world;
        staticVersion_ = MeshRenderer::staticSetVersion();
    }

    const glm::vec3 eye = camera->transform().position();
    const glm::mat4 viewProj = viewProjection(*camera, float(width) / float(height));
    ShaderProgram& program = useLights(g.lights, eye, viewProj);
    gl_.UniformMatrix4fv(program.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    gl_.Uniform3fv(program.uniform("uAmbient"), 1,
                   glm::value_ptr(rgb(RenderSettings::ambientSkyColor())));
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindTexture(GL_TEXTURE_2D_ARRAY, surfaces_);
    gl_.Uniform1i(program.uniform("uSurfaces"), 0);
    gl_.Uniform2fv(program.uniform("uInvPeriod"), kSurfacePatternCount,
                   glm::value_ptr(invPeriod_[0]));

    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthFunc(GL_LEQUAL);
    gl_.Enable(GL_CULL_FACE);
    gl_.FrontFace(GL_CW);
    gl_.CullFace(GL_BACK);
    gl_.Disable(GL_BLEND);
    drawStatic(viewProj, eye);

    scratch_.clear();
    MeshBuilder builder(scratch_);
    for (const MeshRenderer* part : g.moving) builder.add(*part, part->transform().localToWorld());
    drawStream(moving_, scratch_);

    const float fov = glm::radians(std::clamp(camera->fieldOfView, 1.0f, 179.0f));
    buildShells(g, eye, 2 * std::tan(fov / 2) / float(height));
    gl_.CullFace(GL_FRONT);
    if (shells_.indexCount()) ++stats_.drawCalls;
    shells_.draw();
    gl_.CullFace(GL_BACK);

    gl_.Enable(GL_BLEND);
    gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl_.DepthMask(GL_FALSE);
    std::sort(g.seeThrough.begin(), g.seeThrough.end(), [&](auto* a, auto* b) {
        return glm::length(a->transform().position() - eye) >
               glm::length(b->transform().position() - eye);
    });
    scratch_.clear();
    for (const MeshRenderer* part : g.seeThrough)
        builder.add(*part, part->transform().localToWorld());
    drawStream(seeThrough_, scratch_);
    gl_.Disable(GL_CULL_FACE);
    buildSoft(g, *camera, world.time().unscaledTime);
    if (!scratch_.indices.empty() || !glowScratch_.indices.empty()) {
        soft_->use();
        gl_.UniformMatrix4fv(soft_->uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        drawStream(particles_, scratch_);
        gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE);
        drawStream(glows_, glowScratch_);
        gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_BLEND);
    gl_.Disable(GL_DEPTH_TEST);
}

}  // namespace nd
