/*
 * Loads a scene from JSON text and steps it frame by frame, showing that states, poses, events and
 * keys written as data work together. Setting one bool opens the door, whose pose turns the hinge
 * and whose event stops the track on the camera, an object in another tree.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/AnimationTrack.h"
#include "platform/animation/Animator.h"
#include "platform/scenefile/SceneFileLoader.h"
#include "platform/scenefile/SceneLibrary.h"
#include "tests/core/Probes.h"

using namespace nd;

namespace {

// What a scene author writes for a fixture door and a cutscene camera.
constexpr const char* kScene = R"({"objects": [
  {"name": "Door", "children": [{"name": "Hinge"}], "components": [
    {"class": "Animator", "fields": {
      "blendTime": 0,
      "states": [{"name": "Closed"}, {"name": "Open", "conditionBool": "OpenDoor"}],
      "poses": [{"name": "Open", "parts": [{"path": "Hinge", "rotation": [0, 90, 0]}]}],
      "events": [{"state": "Open", "time": 0, "operation": "Stop", "target": "/Camera",
                  "class": "AnimationTrack"}]}}]},
  {"name": "Camera", "components": [
    {"class": "AnimationTrack", "fields": {
      "keys": [{"time": 0, "position": [0, 1, 0]}, {"time": 2, "position": [4, 1, 0]}]}}]}
]})";

TEST(AnimationSceneTest, AuthoredStatesPosesEventsAndKeysDriveTheScene) {
    ndtest::EngineFixture f;
    AnimationSystem animation;
    f.engine.addSystem(&animation);
    std::vector<SceneError> errors;
    SceneLibrary library;
    SceneFileLoader loader(f.world, library, errors);
    ASSERT_TRUE(loader.loadText("door.json", kScene));
    // Load errors are gathered in the list besides the return value, and each one fails the test
    // with its own text.
    for (const SceneError& e : errors) ADD_FAILURE() << e.text();
    f.world.bringToLife(loader.roots());
    GameObject* door = loader.roots()[0];
    GameObject* camera = loader.roots()[1];

    // Half a second at 2 m/s (4 m in 2 s) brings x to 1.
    f.frames(30, 1.0f / 60);
    EXPECT_NEAR(camera->transform().position().x, 1, 1e-4f);
    door->getComponent<Animator>()->setBool("OpenDoor", true);
    // With a blendTime of 0 the hinge has its full 90 degrees within these two frames.
    f.frames(2, 1.0f / 60);
    EXPECT_NEAR(door->findChild("Hinge")->transform().localEulerAngles().y, 90, 1e-3f);
    // A track still running would be past x = 2 by now.
    f.frames(30, 1.0f / 60);
    EXPECT_FALSE(camera->getComponent<AnimationTrack>()->isPlaying()) << "stopped by the event";
    // Tracks move before animators: one more frame of 2 m/s, then the door's event stopped it.
    EXPECT_NEAR(camera->transform().position().x, 1 + 2.0f / 60, 1e-4f);
    f.engine.removeSystem(&animation);
}

}  // namespace
