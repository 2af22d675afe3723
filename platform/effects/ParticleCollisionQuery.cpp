/*
 * Answers a particle's sweep through one process-wide function slot, falling back to the current
 * physics world while the slot is empty.
 */
#include "platform/effects/ParticleCollisionQuery.h"

#include <utility>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace nd {

namespace {
// The physics world's solids (triggers are not hit); nothing without a physics world.
bool physicsSweep(const Vec3& from, const Vec3& to, float radius, ParticleSweepHit& hit) {
    const PhysicsWorld* world = PhysicsWorld::currentOrNull();
    if (!world) return false;
    const std::optional<SweepHit> found = world->sphereSweep(from, to, radius);
    if (!found || !found->object) return false;
    hit.object = found->object;
    hit.collider = found->collider;
    hit.point = found->point;
    hit.normal = found->normal;
    // The sweep gives a share of the path: 0.25 of a 2 m segment is 0.5 m.
    hit.distance = found->fraction * glm::length(to - from);
    return true;
}

// A local static is built on first use, so it is ready even during static initialization.
ParticleCollisionQuery::Sweep& installed() {
    static ParticleCollisionQuery::Sweep sweep;
    return sweep;
}
}  // namespace

bool ParticleCollisionQuery::sweep(const Vec3& from, const Vec3& to, float radius,
                                   ParticleSweepHit& hit) {
    const Sweep& s = installed();
    return s ? s(from, to, radius, hit) : physicsSweep(from, to, radius, hit);
}

// Handing back the old function lets installs nest, provided they are undone in reverse order.
ParticleCollisionQuery::Sweep ParticleCollisionQuery::install(Sweep replacement) {
    return std::exchange(installed(), std::move(replacement));
}

}  // namespace nd
