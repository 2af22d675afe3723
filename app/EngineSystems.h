#pragma once
// The engine systems of one run, in the order they are registered (which is the order their
// hooks run within each step of the frame): input first, then the UI's hit testing, physics,
// navigation (its agents in late update, after the per-frame calls that steer them), animation
// and sound.
#include <memory>

#include "platform/animation/AnimationSystem.h"
#include "platform/audio/GameAudio.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiSystem.h"

namespace nd {

class Engine;

struct EngineSystems {
    // Who makes the sound: a silent recording backend (headless runs: sources still play and
    // end on time), or nobody here because the window brings the device's own.
    enum class Sound { Silent, FromWindow };

    InputSystem input;
    std::unique_ptr<UiSystem> ui;
    PhysicsWorld physics;
    NavigationSystem navigation;
    AnimationSystem animation;
    std::unique_ptr<GameAudio> audio;

    void install(Engine& engine, Sound sound);
    void uninstall(Engine& engine);
};

}  // namespace nd
