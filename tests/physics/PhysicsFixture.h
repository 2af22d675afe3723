#pragma once
// An engine with a physics world, helpers that build bodies and volumes, and a component that
// writes down the contacts its object receives.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace phystest {

constexpr float kDt = 1.0f / 50.0f;

// Names parameterised cases after their `name` member.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& param) const {
        std::string n = param.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    }
};

// Every contact as "<kind> <other object>@<step>".
struct ContactLog : nd::Component {
    std::vector<std::string> lines;
    void note(const char* kind, const nd::Contact& c);
    void onTriggerEnter(const nd::Contact& c) override { note("enter", c); }
    void onTriggerStay(const nd::Contact& c) override { note("stay", c); }
    void onTriggerExit(const nd::Contact& c) override { note("exit", c); }
    void onCollisionEnter(const nd::Contact& c) override {
        note("hit", c);
        lastHit = c;
    }
    nd::Contact lastHit;
};

struct PhysicsFixture {
    nd::Engine engine;
    nd::PhysicsWorld physics;
    nd::World& world = engine.world();

    PhysicsFixture() { engine.addSystem(&physics); }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) physics.fixedStep(kDt);
    }

    nd::GameObject* object(const std::string& name, const nd::Vec3& position);
    nd::GameObject* box(const std::string& name, const nd::Vec3& position, const nd::Vec3& size,
                        bool trigger = false);
    nd::GameObject* sphere(const std::string& name, const nd::Vec3& position, float radius,
                           bool trigger = false);
    // A rigid body on `o`; gravity off unless asked for.
    nd::Rigidbody* body(nd::GameObject* o, float mass = 1, bool gravity = false,
                        bool kinematic = false);
    nd::CharacterController* mover(const std::string& name, const nd::Vec3& position);
};

}  // namespace phystest
