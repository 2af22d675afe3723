#include "platform/effects/ParticleCollisionQuery.h"

#include <utility>

namespace nd {

namespace {
bool physicsSweep(const Vec3&, const Vec3&, float, ParticleSweepHit&) { return false; }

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

ParticleCollisionQuery::Sweep ParticleCollisionQuery::install(Sweep replacement) {
    return std::exchange(installed(), std::move(replacement));
}

}  // namespace nd
