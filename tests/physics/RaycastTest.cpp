// Ray casts against every kind of volume, through triggers, and at the edge of their range.
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"
#include "platform/core/GameObject.h"

using namespace nd;
using namespace phystest;

namespace {

// For tests that build their own scene; the table cases below create a PhysicsFixture in the test
// body instead.
struct Raycast : ::testing::Test, PhysicsFixture {};

// Compares each axis by itself; `what` tells a wrong point from a wrong normal in the failure
// text.
void expectNear(const Vec3& got, const Vec3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// One scene and one ray with its expected first hit. The direction need not have unit length,
// while the distance stays in metres.
struct RayCase {
    const char* name;
    std::function<void(PhysicsFixture&)> build;
    Vec3 origin, direction;
    const char* object;
    Vec3 point, normal;
    float distance;
};

const RayCase kRayCases[] = {
    {"box", [](PhysicsFixture& f) { f.box("Target", {0, 0, 5}, {2, 2, 2}); },
     {0, 0, 0}, {0, 0, 1}, "Target", {0, 0, 4}, {0, 0, -1}, 4},
    {"turned and scaled box",
     [](PhysicsFixture& f) {
         // Scaling makes the box 2 x 2 x 1 and the quarter turn swaps x and z, so it is 2 m deep
         // along the ray and its face lies at 5 - 1 = 4. Ignoring either the turn or the scale
         // would give 4.5.
         GameObject* o = f.box("Target", {0, 0, 5}, {1, 1, 0.5f});
         o->transform().setEulerAngles({0, 90, 0});
         o->transform().setLocalScale({2, 2, 2});
     },
     {0, 0, 0}, {0, 0, 1}, "Target", {0, 0, 4}, {0, 0, -1}, 4},
    {"sphere", [](PhysicsFixture& f) { f.sphere("Target", {0, 0, 5}, 1); },
     {0, 0, 0}, {0, 0, 1}, "Target", {0, 0, 4}, {0, 0, -1}, 4},
    {"capsule side",
     [](PhysicsFixture& f) {
         auto* c = f.object("Target", {0, 0, 5})->addComponent<CapsuleCollider>();
         c->radius = 0.5f;
         // The height includes the round ends: the straight part runs from y -1 to 1, and the ray
         // at y 1 meets its upper end.
         c->height = 3;
     },
     {0, 1, 0}, {0, 0, 1}, "Target", {0, 1, 4.5f}, {0, 0, -1}, 4.5f},
    {"capsule top",
     [](PhysicsFixture& f) {
         auto* c = f.object("Target", {0, 0, 5})->addComponent<CapsuleCollider>();
         c->radius = 0.5f;
         // The top is at 1.5, so the ray from y 10 travels 8.5 although its direction has length
         // 2.
         c->height = 3;
     },
     {0, 10, 5}, {0, -2, 0}, "Target", {0, 1.5f, 5}, {0, 1, 0}, 8.5f},
    {"mesh",
     [](PhysicsFixture& f) {
         auto* m = f.object("Target", {0, 0, 5})->addComponent<MeshCollider>();
         m->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
         // Two triangles sharing a diagonal, wound anticlockwise as seen from the ray's side. The
         // ray at (0.2, 0.1) misses the diagonal and meets the first one.
         m->indices = {0, 1, 2, 0, 2, 3};
     },
     {0.2f, 0.1f, 9}, {0, 0, -1}, "Target", {0.2f, 0.1f, 5}, {0, 0, 1}, 4},
    {"second solid of a body",
     [](PhysicsFixture& f) {
         GameObject* root = f.box("Cart", {0, 0, 5}, {1, 1, 1});
         f.body(root, 1, false, true);
         // The child has a collider but no Rigidbody of its own; the hit must name the child and
         // not the object carrying the body.
         GameObject* side = f.world.createObject("Side", root);
         side->transform().setLocalPosition({3, 0, 0});
         side->addComponent<BoxCollider>()->size = {1, 1, 1};
     },
     {3, 0, 0}, {0, 0, 1}, "Side", {3, 0, 4.5f}, {0, 0, -1}, 4.5f},
    {"trigger in front is ignored",
     [](PhysicsFixture& f) {
         // Its near face at z 1.5 would be the first hit if triggers counted.
         f.box("Volume", {0, 0, 2}, {2, 2, 1}, true);
         f.box("Target", {0, 0, 5}, {2, 2, 2});
     },
     {0, 0, 0}, {0, 0, 3}, "Target", {0, 0, 4}, {0, 0, -1}, 4},
};

class RayCases : public ::testing::TestWithParam<RayCase> {};

TEST_P(RayCases, HitsObjectPointNormalAndDistance) {
    PhysicsFixture f;
    const RayCase& c = GetParam();
    c.build(f);
    // No step runs between building and casting, so the ray must find colliders that were only
    // just added.
    const auto hit = f.physics.raycast(c.origin, c.direction, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), c.object);
    EXPECT_EQ(hit->collider->gameObject().name(), c.object);
    expectNear(hit->point, c.point, "point");
    expectNear(hit->normal, c.normal, "normal");
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RayCases, ::testing::ValuesIn(kRayCases),
                         CaseName());

TEST_F(Raycast, NothingBeyondTheRangeOrWithoutDirection) {
    box("Target", {0, 0, 5}, {2, 2, 2});
    // The near face is at 4, so the two ranges lie just short of it and just past it.
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, 3.99f));
    EXPECT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 4.01f));
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 0}, 100));
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, -1}, 100));
}

TEST_F(Raycast, OnlyTriggersMeansNoHit) {
    box("Volume", {0, 0, 5}, {2, 2, 2}, true);
    sphere("Ball", {0, 0, 9}, 1, true);
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100));
}

TEST_F(Raycast, SwitchedOffAndMovedVolumesAreSeenAtOnce) {
    GameObject* near = box("Near", {0, 0, 3}, {2, 2, 2});
    box("Far", {0, 0, 8}, {2, 2, 2});
    step();
    // Takes effect without a step, whereas the move further down is checked after one.
    near->getComponent<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(physics.raycast({0, 0, 0}, {0, 0, 1}, 100)->object->name(), "Far");
    near->getComponent<BoxCollider>()->setEnabled(true);
    near->transform().setPosition({0, 0, 2});
    step();
    EXPECT_NEAR(physics.raycast({0, 0, 0}, {0, 0, 1}, 100)->distance, 1, 1e-4f);
}

TEST_F(Raycast, LayerMaskSkipsOtherLayers) {
    box("Near", {0, 0, 3}, {2, 2, 2})->getComponent<BoxCollider>()->layer = 4;
    box("Far", {0, 0, 8}, {2, 2, 2});
    // Clearing bit 4 hides layer 4, so the nearer box is passed over; the cast without a mask
    // argument finds it again.
    EXPECT_EQ(physics.raycast({0, 0, 0}, {0, 0, 1}, 100, ~(1u << 4))->object->name(), "Far");
    EXPECT_EQ(physics.raycast({0, 0, 0}, {0, 0, 1}, 100)->object->name(), "Near");
}

}  // namespace
