#pragma once
// A simulated body. Its solid colliders (on its object and on children without a body of their
// own) form one shape; its pose is the object's pose.
//
// Dynamic bodies are moved by the physics and write their world pose back to the object after
// every step. Setting the object's pose (directly or by moving a parent) teleports the body there
// at the next step, keeping its velocity. Kinematic bodies follow their object, wherever game
// code or a moving parent puts it, and push dynamic bodies they meet.
//
// Field changes (mass, isKinematic, useGravity, freezeRotation, continuousCollision, drag) take
// effect at the next physics step.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nd {

class PhysicsWorld;
struct BodySlot;

enum class ForceMode {
    Force,           // acts over the next physics step: the speed gained is force * step / mass
    Impulse,         // at once: the speed gained is impulse / mass
    VelocityChange,  // at once, regardless of mass
};

class Rigidbody : public Component {
public:
    float mass = 1;
    // Linear and angular drag as a game engine defines them: each step the velocity is
    // multiplied by 1 / (1 + drag * step), before the step's forces and gravity are added.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    // Swept collision for fast bodies; also on, whatever this says, for bodies smaller than
    // kSmallBodySize in their thinnest direction.
    bool continuousCollision = false;
    static constexpr float kSmallBodySize = 0.5f;

    ~Rigidbody() override;
    void onEnable() override;
    void onDisable() override;

    Vec3 velocity() const;
    void setVelocity(const Vec3& velocity);
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& velocity);
    // Ignored for kinematic bodies, as in any game engine.
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    bool isSleeping() const;
    void wakeUp();

private:
    friend class PhysicsWorld;
    PhysicsWorld* physics_ = nullptr;
    BodySlot* slot_ = nullptr;
    Vec3 velocity_{0, 0, 0};         // held while no Bullet body exists
    Vec3 angularVelocity_{0, 0, 0};
    Vec3 pendingForce_{0, 0, 0};     // applied and cleared at the next step
};

}  // namespace nd
