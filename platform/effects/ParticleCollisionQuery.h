#pragma once
// How particles ask the world what their movement segment hits: a swept sphere from `from` to
// `to`, closest solid hit first. The physics world answers by default (nothing is hit without
// one; triggers never are); a test may put its own answer in place.
#include <functional>

#include "platform/core/Math.h"

namespace nd {

class GameObject;
class Component;

struct ParticleSweepHit {
    GameObject* object = nullptr;
    Component* collider = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0;
};

class ParticleCollisionQuery {
public:
    using Sweep =
        std::function<bool(const Vec3& from, const Vec3& to, float radius, ParticleSweepHit& hit)>;

    // The answer particles use now.
    static bool sweep(const Vec3& from, const Vec3& to, float radius, ParticleSweepHit& hit);

    // Puts `replacement` in place and returns what was there; an empty function brings back the
    // physics world's answer.
    static Sweep install(Sweep replacement);

    // Installs for the length of a scope (tests).
    class Scoped {
    public:
        explicit Scoped(Sweep replacement) : previous_(install(std::move(replacement))) {}
        ~Scoped() { install(std::move(previous_)); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        Sweep previous_;
    };
};

}  // namespace nd
