/*
 * Adds physics, navigation, input and animation to the engine that FlowFixture supplies, and makes
 * the scene library its source of scenes, so that a test loads the real scene files by name. The
 * touch controls are one shared instance, so they are reset both before and after each test, and
 * no held button or key carries over into the next one.
 */
#pragma once
// The proving ground's scene files read from the source tree, with the physics, navigation,
// input and animation a level screen runs on.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../game_flow/FlowFixture.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TouchControls.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scenefile/SceneLibrary.h"

namespace ndtest {

inline std::filesystem::path scenesDir() {
    // Without ND_SOURCE_DIR the path is relative, so the tests must then run from the source root.
    const char* dir = std::getenv("ND_SOURCE_DIR");
    return std::filesystem::path(dir ? dir : ".") / "scenes";
}

struct ProvingGroundFixture : FlowFixture {
    nd::PhysicsWorld physics;
    nd::NavigationSystem nav;
    nd::InputSystem input;
    nd::AnimationSystem animation;
    nd::SceneLibrary library{scenesDir()};

    ProvingGroundFixture() {
        engine.addSystem(&physics);
        engine.addSystem(&nav);
        engine.addSystem(&input);
        engine.addSystem(&animation);
        engine.scenes().setSource(&library);
        nd::TouchControls::instance().reset();
    }
    ~ProvingGroundFixture() override { nd::TouchControls::instance().reset(); }

    // Gives null both when nothing has this path and when several objects share it, so check the
    // result before using it.
    nd::GameObject* at(const std::string& path) {
        auto found = engine.world().resolvePath(path);
        return found.size() == 1 ? found[0] : nullptr;
    }
};

}  // namespace ndtest
