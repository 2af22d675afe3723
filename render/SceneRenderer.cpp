#include "render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/effects/Light.h"
#include "platform/effects/OutlineHighlight.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/RenderSettings.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"

namespace nd {
namespace {

const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aLit;
layout(location = 4) in vec4 aPattern;
layout(location = 5) in vec2 aSurface;
uniform mat4 uViewProj;
out vec3 vPos;
out vec3 vNormal;
out vec4 vColour;
out float vLit;
out vec4 vPattern;
flat out vec2 vSurface;
void main() {
    vPos = aPos;
    vNormal = aNormal;
    vColour = aColour;
    vLit = aLit;
    vPattern = aPattern;
    vSurface = aSurface;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Light i: uLightPos = position, range; uLightColour = colour x intensity; uLightDir =
// direction it shines, cosine of the cone's half angle. Each set of light kinds gets its own
// program with the lights written out one by one (LIGHTS below): on a software rasteriser a
// loop over the lights with a branch per kind costs as much again as the rest of a pixel.
const char* const kFragment = R"(#version 300 es
precision highp float;
in vec3 vPos;
in vec3 vNormal;
in vec4 vColour;
in float vLit;
in vec4 vPattern;
flat in vec2 vSurface;
uniform vec3 uAmbient;
uniform vec4 uLightPos[8];
uniform vec4 uLightColour[8];
uniform vec4 uLightDir[8];
out vec4 fragColour;
vec3 directional(int i, vec3 n) {
    return uLightColour[i].rgb * max(dot(n, -uLightDir[i].xyz), 0.0);
}
float falloff(int i, vec3 d) {
    float q = length(d) / uLightPos[i].w;
    float fall = clamp(1.0 - q * q, 0.0, 1.0);
    return fall * fall;
}
vec3 point(int i, vec3 n) {
    vec3 d = uLightPos[i].xyz - vPos;
    vec3 l = d / max(length(d), 1e-4);
    return uLightColour[i].rgb * (falloff(i, d) * max(dot(n, l), 0.0));
}
vec3 spot(int i, vec3 n) {
    vec3 d = uLightPos[i].xyz - vPos;
    vec3 l = d / max(length(d), 1e-4);
    float outer = uLightDir[i].w;
    float cone = smoothstep(outer, mix(outer, 1.0, 0.25), dot(-l, uLightDir[i].xyz));
    return uLightColour[i].rgb * (falloff(i, d) * cone * max(dot(n, l), 0.0));
}
PATTERNS
void main() {
    if (vLit < 0.5) {
        fragColour = vColour;
        return;
    }
    vec3 n = normalize(vNormal);
    // The sky's light comes from above: faces turned up take a little more of it than walls,
    // faces turned down a little less, so floors, walls and ceilings part at a glance.
    vec3 light = uAmbient * (1.0 + 0.15 * n.y);
LIGHTS
    vec3 base = vSurface.x > 0.5 ? surfaceColour(n) : vColour.rgb;
    fragColour = vec4(base * light, vColour.a);
}
)";

// Surface patterns, laid out in world space on the plane the face mostly lies in (1 unit =
// 1 m at scale 1): wood planks, striped wallpaper, tiles with grout, grass, bricks in running
// bond, carpet. Fine lines fade to the mean colour where they would be thinner than a pixel,
// so distant floors do not shimmer.
const char* const kPatterns = R"(
float hash(vec2 p) {
    vec3 q = fract(vec3(p.xyx) * 0.1031);
    q += dot(q, q.yzx + 33.33);
    return fract((q.x + q.y) * q.z);
}
float noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), f.x),
               mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), f.x), f.y);
}
// 1 on a line of half width `halfWidth` at distance `edge` from it, 0 away from it, blurred by
// the pixel's footprint `px`.
float line(float edge, float halfWidth, float px) {
    return 1.0 - smoothstep(halfWidth, halfWidth + px, edge);
}
vec3 surfaceColour(vec3 n) {
    int kind = int(vSurface.x + 0.5);
    vec3 a = vColour.rgb;
    vec3 b = vPattern.a > 0.0 ? vPattern.rgb : a * 0.7;
    vec3 m = abs(n);
    bool flat_ = m.y > m.x && m.y > m.z;
    vec2 uv = (flat_ ? vPos.xz : (m.x > m.z ? vPos.zy : vPos.xy)) * (16.0 / max(vSurface.y, 1.0));
    vec2 fw = fwidth(uv);
    float px = max(fw.x, fw.y);
    float fine = clamp(1.5 - px * 60.0, 0.0, 1.0);
    if (kind == 1) {  // wood: planks 0.2 wide and 1.5 long, staggered, with grain
        vec2 q = flat_ ? uv : uv.yx;
        float row = floor(q.y / 0.2);
        float along = q.x + hash(vec2(row, 7.0)) * 1.5;
        float col = floor(along / 1.5);
        float tone = hash(vec2(row, col));
        float fy = fract(q.y / 0.2) * 0.2, fx = fract(along / 1.5) * 1.5;
        float edge = min(min(fy, 0.2 - fy), min(fx, 1.5 - fx));
        float grain = sin(q.y * 90.0 + sin(q.x * 2.3 + row) * 3.0) * 0.5 + 0.5;
        vec3 c = mix(a, b, 0.35 * tone + 0.15 * grain * fine);
        return mix(c, b * 0.75, line(edge, 0.004, px) * fine);
    }
    if (kind == 2) {  // wallpaper: stripes 0.12 wide with a dot between them
        float s = fract(uv.x / 0.24);
        float band = smoothstep(0.0, 0.02 + px * 4.0, abs(s - 0.5) - 0.25);
        vec2 g = vec2(fract(uv.x / 0.24) - 0.5, fract(uv.y / 0.24) - 0.5) * 0.24;
        float dots = line(length(vec2(abs(g.x) - 0.12, g.y)), 0.018, px);
        return mix(a, b, clamp(band * 0.55 + dots * 0.7 * fine, 0.0, 1.0));
    }
    if (kind == 3) {  // tiles 0.3 square with grout
        vec2 t = uv / 0.3;
        vec2 f = fract(t) * 0.3;
        float edge = min(min(f.x, 0.3 - f.x), min(f.y, 0.3 - f.y));
        vec3 c = a * (0.96 + 0.05 * hash(floor(t)));
        return mix(c, b, line(edge, 0.005, px) * fine);
    }
    if (kind == 4) {  // grass: patches and blades
        float patches = noise(uv * 0.7) * 0.6 + noise(uv * 3.1) * 0.4;
        float blades = hash(floor(uv * 40.0)) * fine;
        return mix(a, b, clamp(patches * 1.4 + blades * 0.4 - 0.55, 0.0, 1.0)) *
               (0.9 + 0.2 * blades);
    }
    if (kind == 5) {  // bricks 0.25 by 0.075 in running bond, mortar between
        vec2 t = uv / vec2(0.25, 0.075);
        float row = floor(t.y);
        t.x += mod(row, 2.0) * 0.5;
        vec2 f = fract(t) * vec2(0.25, 0.075);
        float edge = min(min(f.x, 0.25 - f.x), min(f.y, 0.075 - f.y));
        vec3 c = a * (0.85 + 0.25 * hash(floor(t)));
        return mix(c, b, line(edge, 0.006, px) * fine);
    }
    // carpet: a soft mottle with a fine pile
    float pile = hash(floor(uv * 120.0)) * fine;
    return mix(a, b, clamp(noise(uv * 2.5) * 0.6 + pile * 0.4, 0.0, 1.0));
}
)";

// The fragment shader for lights of these kinds ('D'irectional, 'P'oint, 'S'pot), in order.
std::string fragmentFor(const std::string& kinds) {
    std::string calls;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const char* fn = kinds[i] == 'D' ? "directional" : kinds[i] == 'S' ? "spot" : "point";
        calls += "    light += " + std::string(fn) + "(" + std::to_string(i) + ", n);\n";
    }
    std::string source = kFragment;
    source.replace(source.find("LIGHTS\n"), 7, calls);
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
      particles_(gl) {}

bool SceneRenderer::init(std::string& error) { return programFor("", error) != nullptr; }

ShaderProgram* SceneRenderer::programFor(const std::string& kinds, std::string& error) {
    std::unique_ptr<ShaderProgram>& slot = programs_[kinds];
    if (!slot) {
        auto program = std::make_unique<ShaderProgram>(gl_);
        if (!program->build(kVertex, fragmentFor(kinds).c_str(), error)) return nullptr;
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

// Directional lights first, then the point and spot lights nearest to reaching the eye; the
// program written for those kinds of light is in use afterwards.
ShaderProgram& SceneRenderer::useLights(const std::vector<const Light*>& lights,
                                        const glm::vec3& eye) {
    std::vector<const Light*> chosen(lights);
    const auto reach = [&](const Light* l) {
        if (l->type == LightType::Directional) return -1e30f;
        return glm::length(l->transform().position() - eye) - l->range;
    };
    std::stable_sort(chosen.begin(), chosen.end(),
                     [&](const Light* a, const Light* b) { return reach(a) < reach(b); });
    if (chosen.size() > kMaxLights) chosen.resize(kMaxLights);

    glm::vec4 pos[kMaxLights]{}, colour[kMaxLights]{}, dir[kMaxLights]{};
    std::string kinds;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const Light& l = *chosen[i];
        kinds += l.type == LightType::Directional ? 'D' : l.type == LightType::Spot ? 'S' : 'P';
        pos[i] = glm::vec4(l.transform().position(), std::max(l.range, 0.01f));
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

void SceneRenderer::buildParticles(const Gathered& g, const Camera& camera) {
    scratch_.clear();
    const Vec3 right = camera.transform().right();
    const Vec3 up = camera.transform().up();
    const Vec3 toward = -camera.transform().forward();
    for (const ParticleSystem* system : g.particles) {
        for (const Particle& p : system->particles()) {
            const float life = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 0;
            const auto alpha = static_cast<std::uint8_t>(230 * (1 - life * life));
            const Vec3 u = right * (p.size * 0.5f), v = up * (p.size * 0.5f);
            const auto first = static_cast<std::uint32_t>(scratch_.vertices.size());
            for (const Vec3& corner : {p.position - u - v, p.position + u - v,
                                       p.position + u + v, p.position - u + v}) {
                scratch_.vertices.push_back({{corner.x, corner.y, corner.z},
                                             {toward.x, toward.y, toward.z},
                                             {235, 235, 225, alpha}, {}, 0, 0, 16, 0});
            }
            for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) scratch_.indices.push_back(first + i);
        }
    }
    particles_.upload(scratch_, GL_STREAM_DRAW);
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
    ShaderProgram& program = useLights(g.lights, eye);
    gl_.UniformMatrix4fv(program.uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    gl_.Uniform3fv(program.uniform("uAmbient"), 1,
                   glm::value_ptr(rgb(RenderSettings::ambientSkyColor())));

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
    buildParticles(g, *camera);
    if (particles_.indexCount()) ++stats_.drawCalls;
    particles_.draw();
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_BLEND);
    gl_.Disable(GL_DEPTH_TEST);
}

}  // namespace nd
