#include "render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/GameObject.h"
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
uniform mat4 uViewProj;
out vec3 vPos;
out vec3 vNormal;
out vec4 vColour;
out float vLit;
void main() {
    vPos = aPos;
    vNormal = aNormal;
    vColour = aColour;
    vLit = aLit;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Light i: uLightPos = position, range; uLightColour = colour x intensity, kind (0 point,
// 1 spot, 2 directional); uLightDir = direction it shines, cosine of the cone's half angle.
const char* const kFragment = R"(#version 300 es
precision highp float;
in vec3 vPos;
in vec3 vNormal;
in vec4 vColour;
in float vLit;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightPos[8];
uniform vec4 uLightColour[8];
uniform vec4 uLightDir[8];
out vec4 fragColour;
void main() {
    if (vLit < 0.5) {
        fragColour = vColour;
        return;
    }
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < 8; ++i) {
        if (i >= uLightCount) break;
        vec4 c = uLightColour[i];
        if (c.w > 1.5) {
            light += c.rgb * max(dot(n, -uLightDir[i].xyz), 0.0);
            continue;
        }
        vec3 d = uLightPos[i].xyz - vPos;
        float dist = length(d);
        vec3 l = d / max(dist, 1e-4);
        float q = dist / uLightPos[i].w;
        float fall = clamp(1.0 - q * q, 0.0, 1.0);
        fall *= fall;
        if (c.w > 0.5) {
            float outer = uLightDir[i].w;
            fall *= smoothstep(outer, mix(outer, 1.0, 0.25), dot(-l, uLightDir[i].xyz));
        }
        light += c.rgb * fall * max(dot(n, l), 0.0);
    }
    fragColour = vec4(vColour.rgb * light, vColour.a);
}
)";

glm::vec3 rgb(const Color& c) { return {c.r, c.g, c.b}; }

// The parts of a figure: the object's own and those of its shown children.
void collectParts(const GameObject& o, std::vector<const MeshRenderer*>& out) {
    for (const MeshRenderer* part : o.getComponents<MeshRenderer>())
        if (part->isActiveAndEnabled()) out.push_back(part);
    for (const GameObject* child : o.children())
        if (child->activeInHierarchy()) collectParts(*child, out);
}

}  // namespace

SceneRenderer::SceneRenderer(const GlFunctions& gl)
    : gl_(gl), program_(gl), static_(gl), moving_(gl), seeThrough_(gl), shells_(gl),
      particles_(gl) {}

bool SceneRenderer::init(std::string& error) { return program_.build(kVertex, kFragment, error); }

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

void SceneRenderer::rebuildStatic(const std::vector<const MeshRenderer*>& parts) {
    scratch_.clear();
    MeshBuilder builder(scratch_);
    for (const MeshRenderer* part : parts) builder.add(*part, part->transform().localToWorld());
    static_.upload(scratch_, GL_STATIC_DRAW);
    stats_.staticTriangles = scratch_.indices.size() / 3;
    ++stats_.staticRebuilds;
}

// Directional lights first, then the point and spot lights nearest to reaching the eye.
void SceneRenderer::setLights(const std::vector<const Light*>& lights, const glm::vec3& eye) {
    std::vector<const Light*> chosen(lights);
    const auto reach = [&](const Light* l) {
        if (l->type == LightType::Directional) return -1e30f;
        return glm::length(l->transform().position() - eye) - l->range;
    };
    std::stable_sort(chosen.begin(), chosen.end(),
                     [&](const Light* a, const Light* b) { return reach(a) < reach(b); });
    if (chosen.size() > kMaxLights) chosen.resize(kMaxLights);

    glm::vec4 pos[kMaxLights]{}, colour[kMaxLights]{}, dir[kMaxLights]{};
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const Light& l = *chosen[i];
        const float kind = l.type == LightType::Directional ? 2.0f
                           : l.type == LightType::Spot      ? 1.0f
                                                            : 0.0f;
        pos[i] = glm::vec4(l.transform().position(), std::max(l.range, 0.01f));
        colour[i] = glm::vec4(rgb(l.color) * l.intensity, kind);
        const float halfAngle = glm::radians(std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f);
        dir[i] = glm::vec4(l.transform().forward(), std::cos(halfAngle));
    }
    const auto count = static_cast<GLint>(chosen.size());
    gl_.Uniform1i(program_.uniform("uLightCount"), count);
    gl_.Uniform4fv(program_.uniform("uLightPos"), kMaxLights, glm::value_ptr(pos[0]));
    gl_.Uniform4fv(program_.uniform("uLightColour"), kMaxLights, glm::value_ptr(colour[0]));
    gl_.Uniform4fv(program_.uniform("uLightDir"), kMaxLights, glm::value_ptr(dir[0]));
    stats_.lights = count;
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
                                             {235, 235, 225, alpha}, 0, {}});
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
    program_.use();
    gl_.UniformMatrix4fv(program_.uniform("uViewProj"), 1, GL_FALSE,
                         glm::value_ptr(viewProjection(*camera, float(width) / float(height))));
    gl_.Uniform3fv(program_.uniform("uAmbient"), 1,
                   glm::value_ptr(rgb(RenderSettings::ambientSkyColor())));
    setLights(g.lights, eye);

    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthFunc(GL_LEQUAL);
    gl_.Enable(GL_CULL_FACE);
    gl_.FrontFace(GL_CW);
    gl_.CullFace(GL_BACK);
    gl_.Disable(GL_BLEND);
    if (static_.indexCount()) ++stats_.drawCalls;
    static_.draw();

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
