// Scene files set every physics component's fields.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scenefile/SceneLibrary.h"

using namespace nd;
using namespace phystest;

namespace {

// Four objects cover the six component classes. Zone carries two colliders at once, and the
// components of Zone and Player leave out the transform.
const char* kScene = R"({"objects": [
  {"name": "Crate", "transform": {"position": [0, 5, 0]}, "components": [
    {"class": "BoxCollider", "fields": {"center": [0, 0.5, 0], "size": [1, 2, 3], "layer": 3}},
    {"class": "Rigidbody", "fields": {"mass": 4, "drag": 0.5, "angularDrag": 0.2,
      "useGravity": false, "isKinematic": true, "freezeRotation": true,
      "continuousCollision": true}}]},
  {"name": "Zone", "components": [
    {"class": "SphereCollider", "fields": {"center": [1, 0, 0], "radius": 2, "isTrigger": true}},
    {"class": "CapsuleCollider", "fields": {"center": [0, 1, 0], "radius": 0.25, "height": 3}}]},
  {"name": "Player", "components": [
    {"class": "CharacterController", "fields": {"center": [0, 0.9, 0], "radius": 0.35,
      "height": 1.7, "stepOffset": 0.3, "skinWidth": 0.03, "slopeLimit": 40}}]},
  {"name": "Ramp", "transform": {"position": [0, 0, 10]}, "components": [
    {"class": "MeshCollider", "fields": {
      "vertices": [[-1, -1, 0], [1, -1, 0], [1, 1, 0], [-1, 1, 0]],
      "indices": [0, 1, 2, 0, 2, 3]}}]}
]})";

TEST(SceneFile, SetsEveryPhysicsField) {
    PhysicsFixture f;
    // Errors logged by earlier tests in the same program would otherwise count against this load.
    Log::get().clearErrors();
    SceneLibrary library;
    // The scene comes from text held in memory, so the test needs no file on disk; the name given
    // here is the one loadNow() looks up.
    library.addText("Physics", kScene);
    f.engine.scenes().setSource(&library);
    ASSERT_TRUE(f.engine.scenes().loadNow("Physics"));
    // A load can succeed and still log errors, so the log is checked as well as the result.
    ASSERT_TRUE(Log::get().errors().empty()) << Log::get().errors().front();

    const auto* box = f.world.find("Crate")->getComponent<BoxCollider>();
    // Fields are compared exactly: a number in the text must end up as the same float as the
    // literal here.
    EXPECT_EQ(box->center, Vec3(0, 0.5f, 0));
    EXPECT_EQ(box->size, Vec3(1, 2, 3));
    EXPECT_EQ(box->layer, 3);
    const auto* rb = f.world.find("Crate")->getComponent<Rigidbody>();
    EXPECT_EQ(rb->mass, 4);
    EXPECT_EQ(rb->drag, 0.5f);
    EXPECT_EQ(rb->angularDrag, 0.2f);
    EXPECT_FALSE(rb->useGravity);
    // The file sets these three to true and useGravity to false, so both values of a flag are
    // read.
    EXPECT_TRUE(rb->isKinematic && rb->freezeRotation && rb->continuousCollision);
    // Both colliders of Zone are fetched by class, and their differing centres and radii show that
    // neither took the other's fields.
    const auto* sphere = f.world.find("Zone")->getComponent<SphereCollider>();
    EXPECT_TRUE(sphere->isTrigger);
    EXPECT_EQ(sphere->center, Vec3(1, 0, 0));
    EXPECT_EQ(sphere->radius, 2);
    const auto* capsule = f.world.find("Zone")->getComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->center, Vec3(0, 1, 0));
    EXPECT_EQ(capsule->radius, 0.25f);
    EXPECT_EQ(capsule->height, 3);
    const auto* mover = f.world.find("Player")->getComponent<CharacterController>();
    EXPECT_EQ(mover->center, Vec3(0, 0.9f, 0));
    EXPECT_EQ(mover->radius, 0.35f);
    EXPECT_EQ(mover->height, 1.7f);
    EXPECT_EQ(mover->stepOffset, 0.3f);
    EXPECT_EQ(mover->skinWidth, 0.03f);
    EXPECT_EQ(mover->slopeLimit, 40);
    // The mesh's vertices and indices are tested by their effect: the square stands at z 10, so a
    // ray from z 20 must meet it after 10 m. The point (0.5, 0.5) lies on the edge both triangles
    // share.
    const auto hit = f.physics.raycast({0.5f, 0.5f, 20}, {0, 0, -1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Ramp");
    EXPECT_NEAR(hit->distance, 10, 1e-4f);
}

}  // namespace
