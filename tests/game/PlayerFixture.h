/*
 * Gives player tests a small running game with no level screen: the constructor wires up the
 * systems, the floor and the player, and a test then alternates input calls with frames(). Input
 * goes through the shared touch and standard input objects, which outlive a single test, so both
 * are reset on the way in and again on the way out.
 */
#pragma once
// A player standing on a floor with physics and input, built in code: the body with its
// CharacterController and SC_FPSController, the camera 1.6 m up, the hands' animator.
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/graphics/Camera.h"
#include "platform/input/InputSystem.h"
#include "platform/input/StandardInput.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/SC_FPSController.h"

namespace ndtest {

struct PlayerFixture : ::testing::Test {
    // Must stay the first member: world binds to it below, and members die in reverse order, so
    // the engine outlives both systems.
    nd::Engine engine;
    nd::InputSystem input;
    nd::PhysicsWorld physics;
    nd::World& world = engine.world();
    nd::GameObject* player = nullptr;
    nd::GameObject* eye = nullptr;
    nd::SC_FPSController* controller = nullptr;
    nd::CharacterController* mover = nullptr;
    nd::Animator* anim = nullptr;

    PlayerFixture() {
        nd::Log::get().clearErrors();
        nd::TouchControls::instance().reset();
        nd::StandardInput::instance().reset();
        engine.addSystem(&input);
        engine.addSystem(&physics);
        nd::GameObject* floor = world.createObject("Floor");
        // Half the 0.2 m thickness below zero, so the floor's top is at y 0. The capsule's lower
        // end is there too: centre 0.9 less half of 1.8.
        floor->transform().setPosition({0, -0.1f, 0});
        floor->addComponent<nd::BoxCollider>()->size = {40, 0.2f, 40};

        player = world.createObject("Player");
        player->setTag("Player");
        mover = player->addComponent<nd::CharacterController>();
        mover->center = {0, 0.9f, 0};
        mover->radius = 0.3f;
        mover->height = 1.8f;
        eye = world.createObject("PlayerCamera", player);
        eye->setTag("MainCamera");
        eye->transform().setLocalPosition({0, 1.6f, 0});
        auto* camera = eye->addComponent<nd::Camera>();
        nd::GameObject* hands = world.createObject("Hands", eye);
        anim = hands->addComponent<nd::Animator>();
        controller = player->addComponent<nd::SC_FPSController>();
        controller->playerCamera = camera;
        controller->anim = anim;
    }
    // The systems are destroyed before the engine, so they are taken out first; otherwise it would
    // hold pointers to dead objects.
    ~PlayerFixture() override {
        engine.removeSystem(&physics);
        engine.removeSystem(&input);
        nd::TouchControls::instance().reset();
        nd::StandardInput::instance().reset();
    }

    // At the default step 60 frames make one second of game time.
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    static void axis(const char* name, float value) {
        nd::TouchControls::instance().setAxis(name, value);
    }
    static void key(const char* name, bool down) {
        down ? nd::TouchControls::instance().pressKey(name)
             : nd::TouchControls::instance().releaseKey(name);
    }
    // Lets the player settle onto the floor.
    void settle() { frames(20); }
};

}  // namespace ndtest
