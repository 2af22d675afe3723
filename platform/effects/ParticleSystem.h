#pragma once
// Simulated particles (oil streams, sparks): emitted from the object's world position along its
// forward axis within a cone, moved in world space under gravity, stepped once per frame on game
// time. The same seed and the same frame times give the same particles.
//
// Emission: `emissionRate` particles per second while emitting; one cycle lasts `duration`
// seconds and repeats with `loop`, otherwise emission ends after it. stop() ends emission; the
// particles already out live their lifetime. play() after stop() starts a new cycle that carries
// on the fraction of a particle owed and the random sequence, so a stream switched on and off
// every few frames (a held trigger) still emits at its rate while on. clear() drops the owed
// fraction too. With playOnAwake the system starts each time it is switched on; switching it
// on reseeds it, switching it off clears it.
//
// With `collides` each particle's movement of the frame is swept (radius `collisionRadius`)
// through ParticleCollisionQuery (the physics world's solids). A hit on anything but the system's
// own object, its parents or its children kills the particle and is reported with
// ContactKind::ParticleHit to every component of the system's object (other = the hit object)
// and to the hit object (other = the system's object). A particle goes on through its own
// volumes (the hand or gun holding it); the physics world reports a volume a particle is inside
// at once, so what lies beyond is hit the frame after at the latest.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/services/Random.h"

namespace nd {

struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 0;
    float size = 0;
};

class ParticleSystem : public Component {
public:
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float emissionRate = 10;  // per second
    float startSpeed = 5;
    float startLifetime = 5;
    float startSize = 1;
    float gravityModifier = 0;  // times the world's gravity
    std::int32_t maxParticles = 1000;
    // What a scene may ask for: far above any effect of the game, and low enough that one
    // system's particles and their work in a frame stay small.
    static constexpr float kMaxEmissionRate = 100000;
    static constexpr std::int32_t kMaxParticles = 100000;
    float coneAngle = 25;  // half-angle in degrees around forward
    bool collides = false;
    float collisionRadius = 0.05f;
    std::int32_t seed = 1;
    // How a particle looks over its life (drawn as a soft round spot): its colour and
    // see-through going from the start colour to the end colour, its size from `startSize` to
    // `endSize` times it; `additive` adds it to what is behind (sparks, glints) instead of
    // laying it over (smoke, water, oil).
    Color startColour{0.92f, 0.92f, 0.88f, 0.9f};
    Color endColour{0.92f, 0.92f, 0.88f, 0};
    float endSize = 1;
    bool additive = false;

    static constexpr Vec3 kGravity{0, -9.81f, 0};

    // Starts a new cycle; does nothing while already playing.
    void play();
    // Ends emission.
    void stop();
    // Removes every particle.
    void clear();

    bool isPlaying() const { return playing_; }
    bool isEmitting() const;
    // Emitting, or particles still out.
    bool isAlive() const { return isEmitting() || !particles_.empty(); }
    std::size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // One step of `dt` seconds; update() calls it with the frame's game time.
    void simulate(float dt);

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    struct Hit {
        Ref<GameObject> object;
        Component* collider = nullptr;
        Vec3 point, normal, velocity;
    };

    void move(float dt);
    template <bool Sweeps>
    void moveAll(float dt);
    // Whether a particle's way from `from` to `to` hits something; the hit is kept for the report.
    // (By value: references would pin the loop's values to memory.)
    bool sweep(Vec3 from, Vec3 to, Vec3 velocity);
    void emit(float dt);
    Vec3 emissionDirection();
    bool isOwn(const GameObject* other) const;
    void report();

    std::vector<Particle> particles_;
    std::vector<Hit> hits_;
    Random random_;
    double clock_ = 0;  // seconds since play()
    double owed_ = 0;   // particles due but not yet emitted (a fraction of one)
    bool seeded_ = false;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace nd
