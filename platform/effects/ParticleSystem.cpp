/*
 * Emits, moves and retires particles in world space, and reports what they hit. Each update goes
 * through simulate, which moves the live particles before emitting new ones. Hits are gathered
 * during the move and dispatched after it, because a receiver may change this system. playing_
 * says the system runs, emitting_ that it still adds particles; a one-shot system drops emitting_
 * at its duration and playing_ when the last particle is gone.
 */
#include "platform/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/effects/ParticleCollisionQuery.h"

namespace nd {

ND_COMPONENT(ParticleSystem) {
    r.field("duration", &ParticleSystem::duration)
        .field("loop", &ParticleSystem::loop)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("emissionRate", &ParticleSystem::emissionRate)
        .within(0, ParticleSystem::kMaxEmissionRate)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSize", &ParticleSystem::startSize)
        .field("gravityModifier", &ParticleSystem::gravityModifier)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .within(0, ParticleSystem::kMaxParticles)
        .field("coneAngle", &ParticleSystem::coneAngle)
        .field("collides", &ParticleSystem::collides)
        .field("collisionRadius", &ParticleSystem::collisionRadius)
        .field("seed", &ParticleSystem::seed)
        .field("startColour", &ParticleSystem::startColour)
        .field("endColour", &ParticleSystem::endColour)
        .field("endSize", &ParticleSystem::endSize)
        .field("additive", &ParticleSystem::additive)
        .op("Play", &ParticleSystem::play)
        .op("Stop", &ParticleSystem::stop)
        .op("Clear", &ParticleSystem::clear);
}

namespace {
// Slack for the emission count: 10 per second over 64 steps of 1/64 s must give 10, not 9.
constexpr double kCountSlack = 1e-6;
}  // namespace

void ParticleSystem::play() {
    // Playing again while playing does not restart the clock. After stop it does, but the random
    // sequence goes on where it was.
    if (playing_) return;
    if (!seeded_) {
        random_.seed(std::uint32_t(seed));
        seeded_ = true;
    }
    playing_ = true;
    emitting_ = true;
    clock_ = 0;
}

// Live particles stay and keep moving until their lifetime ends; clear removes them.
void ParticleSystem::stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::clear() {
    particles_.clear();
    owed_ = 0;
}

bool ParticleSystem::isEmitting() const { return playing_ && emitting_; }

void ParticleSystem::onEnable() {
    // Must come before play, which seeds only when this is false: each enabling repeats the same
    // random sequence.
    seeded_ = false;
    owed_ = 0;
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    stop();
    clear();
}

void ParticleSystem::update() { simulate(gameObject().world().time().deltaTime); }

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    move(dt);
    // Asked after move, since a hit receiver may have called stop. New particles stay at the
    // origin with age 0 until the next step.
    if (isEmitting()) emit(dt);
    if (playing_ && !loop && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::move(float dt) {
    hits_.clear();
    // Two loops: without sweeps nothing has to survive a call, and the loop stays in registers.
    if (collides)
        moveAll<true>(dt);
    else
        moveAll<false>(dt);
    if (!hits_.empty()) report();
}

template <bool Sweeps>
void ParticleSystem::moveAll(float dt) {
    // The velocity gained in this step; it is added before the position moves, so the new velocity
    // carries the particle.
    const Vec3 gravity = kGravity * gravityModifier * dt;
    const std::size_t n = particles_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Survivors are packed towards the front in order: if particle 1 of 0..4 expires, particle
        // 2 goes to slot 1. p and out can be the same element, so every field is read before any
        // is written, and a new field of Particle must be copied here too.
        const Particle& p = particles_[i];
        const float age = p.age + dt;
        const float lifetime = p.lifetime;
        const float size = p.size;
        // A lifetime of 0 or less ends a particle at its first move.
        if (age >= lifetime) continue;
        const Vec3 from = p.position;
        const Vec3 velocity = p.velocity + gravity;
        const Vec3 to = from + velocity * dt;
        if constexpr (Sweeps)
            if (sweep(from, to, velocity)) continue;
        Particle& out = particles_[kept++];
        out.position = to;
        out.velocity = velocity;
        out.age = age;
        out.lifetime = lifetime;
        out.size = size;
    }
    particles_.resize(kept);
}

bool ParticleSystem::sweep(Vec3 from, Vec3 to, Vec3 velocity) {
    ParticleSweepHit hit;
    if (!ParticleCollisionQuery::sweep(from, to, collisionRadius, hit)) return false;
    // Returning false lets the particle pass through; true removes it, as a hit ends its life.
    if (!hit.object || isOwn(hit.object)) return false;
    hits_.push_back({Ref<GameObject>(hit.object), hit.collider, hit.point, hit.normal, velocity});
    return true;
}

// Reported after the pass: a receiver may stop, move or remove anything, this system included.
void ParticleSystem::report() {
    // A receiver that steps this system again clears and refills hits_, so the loop runs over a
    // list of its own.
    std::vector<Hit> pending;
    pending.swap(hits_);
    Ref<GameObject> self(&gameObject());
    for (const Hit& h : pending) {
        GameObject* other = h.object.tryGet();
        if (!other || !self) continue;
        Contact toSystem{other, h.collider, h.point, h.normal, h.velocity};
        dispatchContact(gameObject(), ContactKind::ParticleHit, toSystem);
        // The first receiver may have removed either object. The second contact is seen from the
        // target's side, hence the turned signs.
        if (!self || !h.object) continue;
        Contact toTarget{&gameObject(), this, h.point, -h.normal, -h.velocity};
        dispatchContact(*other, ContactKind::ParticleHit, toTarget);
    }
}

// Relatives along the parent chain count as own, up to the root and down to every descendant;
// siblings can be hit.
bool ParticleSystem::isOwn(const GameObject* other) const {
    for (const GameObject* o = other; o; o = o->parent())
        if (o == &gameObject()) return true;  // this object or one below it
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o == other) return true;
    return false;
}

void ParticleSystem::emit(float dt) {
    const double before = clock_;
    clock_ += dt;
    double until = clock_;
    if (!loop && clock_ >= duration) {
        // Only time before the end counts: with duration 1, a step of 0.25 s from 0.9 emits for
        // 0.1 s. The max keeps that span from going negative when duration was lowered below the
        // clock.
        until = std::max(before, double(duration));
        emitting_ = false;
    }
    // Fractions carry over: at 10 per second, a step of 0.25 s owes 2.5, emits 2 and keeps 0.5, so
    // the next emits 3.
    owed_ += (until - before) * double(emissionRate);
    const auto count = std::max<std::int64_t>(0, std::int64_t(std::floor(owed_ + kCountSlack)));
    // The whole count is paid off, so particles that find no room are dropped, not emitted later.
    // The max absorbs the slack, which can round a count up.
    owed_ = std::max(0.0, owed_ - double(count));
    // Past maxParticles in one step every further particle would only find the buffer full.
    const std::int64_t room = std::max(0, std::min(maxParticles, kMaxParticles));
    const std::int64_t emitted = std::min(count, room);
    const Vec3 origin = transform().position();
    for (std::int64_t i = 0; i < emitted; ++i) {
        // Drawn into named values so the order never depends on argument evaluation.
        const Vec3 direction = emissionDirection();
        // Tested after the draw, so how many particles are alive does not change the random
        // sequence.
        if (particles_.size() >= std::size_t(std::max(0, maxParticles))) continue;
        Particle p;
        p.position = origin;
        p.velocity = direction * startSpeed;
        p.lifetime = startLifetime;
        p.size = startSize;
        particles_.push_back(p);
    }
}

Vec3 ParticleSystem::emissionDirection() {
    // Uniform over the spherical cap around forward.
    const float u = random_.value();
    const float v = random_.value();
    const float cosMax = std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
    // Uniform in the cosine means uniform over the cap's area. coneAngle is measured from the
    // axis: at 90 degrees cosMax is 0, and u of 0.5 gives a cosine of 0.5, 60 degrees off forward.
    const float cosTheta = 1.0f - u * (1.0f - cosMax);
    // Rounding can push the difference just below zero, which would make the root NaN.
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = v * glm::two_pi<float>();
    const Quat rotation = transform().rotation();
    const Vec3 local{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
    return rotation * local;
}

}  // namespace nd
