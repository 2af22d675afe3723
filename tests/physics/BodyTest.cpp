// Rigid bodies: forces for one step, impulses, gravity and kinematic switched while running,
// drag, frozen rotation, swept collision for small fast bodies, and bodies under moving parents.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <btBulletDynamicsCommon.h>

#include "PhysicsFixture.h"
#include "platform/core/GameObject.h"

using namespace nd;
using namespace phystest;

namespace {

// Joins the test base with the physics helpers so that TEST_F bodies call box(), body() and step()
// directly. The parameterised suites below create their own PhysicsFixture instead.
struct Bodies : ::testing::Test, PhysicsFixture {};

struct ForceCase {
    const char* name;
    float mass;
    Vec3 force;
    int stepsBefore;  // long enough for the body to fall asleep
};

class Forces : public ::testing::TestWithParam<ForceCase> {};

// The expected gain is force times step time over mass: 10 N on 2 kg for 0.02 s gives 0.1 m/s. The
// body has no gravity here, so the y component can be compared exactly as well.
TEST_P(Forces, ActOverExactlyOneStep) {
    PhysicsFixture f;
    const ForceCase& c = GetParam();
    Rigidbody* rb = f.body(f.box("Crate", {0, 0, 0}, {1, 1, 1}), c.mass);
    // In the asleep case 200 idle steps pass first, so addForce has to wake the body or the force
    // would be lost.
    f.step(c.stepsBefore);
    rb->addForce(c.force);
    f.step();
    const Vec3 gained = c.force * kDt / c.mass;
    EXPECT_FLOAT_EQ(rb->velocity().x, gained.x);
    EXPECT_FLOAT_EQ(rb->velocity().y, gained.y);
    EXPECT_FLOAT_EQ(rb->velocity().z, gained.z);
    f.step(3);
    EXPECT_FLOAT_EQ(rb->velocity().x, gained.x) << "the force is gone after its step";
}

INSTANTIATE_TEST_SUITE_P(Bodies, Forces,
                         ::testing::Values(ForceCase{"awake", 2, {10, 0, 0}, 1},
                                           ForceCase{"heavy", 50, {0, 30, -7}, 1},
                                           ForceCase{"asleep", 1, {0, 0, 3}, 200}),
                         CaseName());

// No step is run, so both changes must show at once. The impulse is divided by the mass, 8 / 4 = 2
// m/s, while the velocity change ignores it.
TEST_F(Bodies, ImpulseAndVelocityChangeAreImmediate) {
    Rigidbody* rb = body(box("Crate", {0, 0, 0}, {1, 1, 1}), 4);
    rb->addForce({8, 0, 0}, ForceMode::Impulse);
    EXPECT_FLOAT_EQ(rb->velocity().x, 2);
    rb->addForce({0, 1, 0}, ForceMode::VelocityChange);
    EXPECT_FLOAT_EQ(rb->velocity().y, 1);
}

TEST_F(Bodies, GravityOffStaysOffThroughRebuildsAndWorldChanges) {
    GameObject* floating = box("Floating", {0, 0, 0}, {1, 1, 1});
    Rigidbody* rb = body(floating, 1, false);
    Rigidbody* falling = body(box("Falling", {5, 0, 0}, {1, 1, 1}), 1, true);
    step(10);
    physics.setGravity({0, -20, 0});
    rb->isKinematic = true;
    step(5);
    rb->isKinematic = false;
    rb->mass = 3;
    step(10);
    EXPECT_EQ(floating->transform().position(), Vec3(0, 0, 0));
    EXPECT_EQ(rb->velocity(), Vec3(0, 0, 0));
    // The falling body is the control: 10 steps at 9.81 and then 5 + 10 steps at 20 m/s² give
    // about -1.96 - 6 = -7.96 m/s. It shows that the new world gravity reached bodies that use it.
    EXPECT_NEAR(falling->velocity().y, -9.81f * 10 * kDt - 20 * 15 * kDt, 1e-3f);
    rb->useGravity = true;
    step();
    EXPECT_NEAR(rb->velocity().y, -20 * kDt, 1e-5f) << "and comes back when switched on";
}

TEST_F(Bodies, KinematicOnAndOff) {
    GameObject* lift = box("Lift", {0, 5, 0}, {1, 1, 1});
    Rigidbody* rb = body(lift, 1, true, true);
    step(20);
    EXPECT_EQ(lift->transform().position(), Vec3(0, 5, 0)) << "kinematic: gravity does not move it";
    lift->transform().setPosition({0, 6, 0});
    step();
    EXPECT_NEAR(rb->velocity().y, 1 / kDt, 1e-2f) << "it moved 1 m in a step";

    rb->isKinematic = false;
    step(10);
    // The 50 m/s measured while kinematic must not carry over into the dynamic body: in 10 steps
    // it would lift it by about 10 m instead of letting it fall.
    EXPECT_LT(lift->transform().position().y, 5.9f) << "dynamic: it falls";
    rb->isKinematic = true;
    step();
    const Vec3 held = lift->transform().position();
    step(10);
    EXPECT_EQ(lift->transform().position(), held) << "kinematic again: it stays";
}

TEST_F(Bodies, DragSlowsByItsFactorEachStep) {
    Rigidbody* rb = body(box("Puck", {0, 0, 0}, {1, 1, 1}), 1);
    rb->drag = 2;
    rb->setVelocity({10, 0, 0});
    step();
    // The velocity is divided by 1 + drag * step, here 10 / 1.04, about 9.615. Multiplying by 1 -
    // drag * step would give 9.6, which the tolerance rejects.
    EXPECT_NEAR(rb->velocity().x, 10 / (1 + 2 * kDt), 1e-5f);
}

TEST_F(Bodies, FrozenRotationStaysUprightOnASlope) {
    GameObject* slope = box("Slope", {0, 0, 0}, {6, 0.5f, 6});
    slope->transform().setEulerAngles({0, 0, 25});
    GameObject* crate = box("Crate", {0.5f, 1.5f, 0}, {0.6f, 0.6f, 0.6f});
    Rigidbody* rb = body(crate, 1, true);
    rb->freezeRotation = true;
    rb->setAngularVelocity({0, 0, 3});
    step(60);
    const Quat q = crate->transform().rotation();
    // An unturned rotation has w of 1 or -1, as a quaternion and its negative are the same
    // rotation, hence the absolute value. Neither the spin given above nor the slope's contact may
    // turn the crate.
    EXPECT_NEAR(std::fabs(q.w), 1, 1e-6f);
}

TEST_F(Bodies, SmallFastBodyDoesNotPassAThinWall) {
    box("Wall", {0, 0, 0}, {0.1f, 3, 3});
    GameObject* shot = sphere("Shot", {-3, 0, 0}, 0.025f);
    // At 40 m/s the shot moves 0.8 m a step, against a wall 0.1 m thick. Tested at step ends alone
    // it would go from x -0.6 to 0.2 and never overlap the wall.
    body(shot, 0.05f)->setVelocity({40, 0, 0});
    step(20);
    EXPECT_LT(shot->transform().position().x, 0);
}

// Bullet keeps the contacts it predicts for a fast body until the next step. Whatever is taken
// out of the world meanwhile must take them along, or they name freed memory, which waking what
// touched the next removed volume then read.
struct TakeOut {
    const char* name;
    std::function<void(World&, GameObject* shot, GameObject* wall)> remove;
    bool wallLeft;  // what is taken out afterwards
};

// Where only a component of the shot is switched off, the shot object still exists and is the one
// destroyed later; only the first case leaves the wall for that.
const TakeOut kTakeOuts[] = {
    {"ShotDestroyed", [](World& w, GameObject* shot, GameObject*) { w.destroyImmediate(shot); },
     true},
    {"ShotColliderOff",
     [](World&, GameObject* shot, GameObject*) {
         shot->getComponent<SphereCollider>()->setEnabled(false);
     },
     false},
    {"ShotBodyOff",
     [](World&, GameObject* shot, GameObject*) {
         shot->getComponent<Rigidbody>()->setEnabled(false);
     },
     false},
    {"WallDestroyed", [](World& w, GameObject*, GameObject* wall) { w.destroyImmediate(wall); },
     false},
};

class TakeOuts : public ::testing::TestWithParam<TakeOut> {};

TEST_P(TakeOuts, LeaveNoContactNamingWhatWasRemoved) {
    PhysicsFixture f;
    GameObject* wall = f.box("Wall", {0, 0, 0}, {0.1f, 3, 3});
    // Starts 0.5 m before the wall, less than the 0.8 m it covers in one step, so that single step
    // already predicts the contact.
    GameObject* shot = f.sphere("Shot", {-0.5f, 0, 0}, 0.025f);
    f.body(shot, 0.05f)->setVelocity({40, 0, 0});
    f.step();
    btDispatcher& contacts = *f.physics.bullet().getDispatcher();
    ASSERT_GT(contacts.getNumManifolds(), 0) << "the shot's contact with the wall was predicted";
    GetParam().remove(f.world, shot, wall);
    const btCollisionObjectArray& live = f.physics.bullet().getCollisionObjectArray();
    // Compares addresses without reading the object, so it can be asked about a pointer that may
    // already be freed. The search returns the array's size when nothing matches.
    auto inWorld = [&](const btCollisionObject* o) {
        return live.findLinearSearch(const_cast<btCollisionObject*>(o)) < live.size();
    };
    // Checked before another step runs, because stepping updates the contacts and could hide a
    // stale one.
    for (int i = 0; i < contacts.getNumManifolds(); ++i) {
        const btPersistentManifold* m = contacts.getManifoldByIndexInternal(i);
        EXPECT_TRUE(inWorld(m->getBody0()) && inWorld(m->getBody1())) << "contact " << i;
    }
    // Taking out what is left wakes what touched it (under the sanitizer a freed name shows).
    f.world.destroyImmediate(GetParam().wallLeft ? wall : shot);
    f.step(2);
    // At most the wall is left by now, so there is no pair that could hold a contact.
    EXPECT_EQ(contacts.getNumManifolds(), 0);
}

INSTANTIATE_TEST_SUITE_P(Bodies, TakeOuts, ::testing::ValuesIn(kTakeOuts), CaseName{});

TEST_F(Bodies, BodyRestingOnAFloorThatGoesAwayFalls) {
    GameObject* floor = box("Floor", {0, -0.5f, 0}, {4, 1, 4});
    GameObject* crate = box("Crate", {0, 0.3f, 0}, {0.5f, 0.5f, 0.5f});
    Rigidbody* rb = body(crate, 1, true);
    // The crate starts 0.05 m above the floor; 300 steps, or 6 s, let it land and fall asleep.
    // Switching the floor's collider off must then wake it, or it would hang in the air.
    step(300);
    ASSERT_TRUE(rb->isSleeping());
    floor->getComponent<BoxCollider>()->setEnabled(false);
    step(20);
    EXPECT_LT(crate->transform().position().y, -0.4f) << "0.4 s of free fall is about 0.8 m";
}

TEST_F(Bodies, RebuildingItsShapeKeepsTheBodyGoing) {
    GameObject* cart = box("Cart", {0, 0, 0}, {1, 1, 1});
    Rigidbody* rb = body(cart, 1);
    GameObject* side = world.createObject("Side", cart);
    // A collider on a child without a body of its own becomes part of the cart's shape, so
    // switching it off changes the cart's body.
    side->addComponent<SphereCollider>()->radius = 0.3f;
    rb->setVelocity({2, 0, 0});
    step(3);
    rb->addForce({50, 0, 0});
    step();  // now at 3 m/s
    side->getComponent<SphereCollider>()->setEnabled(false);
    // Read before any step, so the rebuild itself must keep the velocity.
    EXPECT_FLOAT_EQ(rb->velocity().x, 3);
    cart->getComponent<BoxCollider>()->size = {2, 2, 2};
    cart->getComponent<BoxCollider>()->fieldsEdited();
    step();
    EXPECT_FLOAT_EQ(rb->velocity().x, 3);
    // Three steps at 2 m/s and two at 3 m/s make 0.12 + 0.12 = 0.24 m; a rebuild that reset the
    // position or lost a step's motion would miss it.
    EXPECT_NEAR(cart->transform().position().x, 3 * 2 * kDt + 2 * 3 * kDt, 1e-5f);
}

// The parameter is whether the carried body is kinematic; both kinds have to follow the parent.
class Carried : public ::testing::TestWithParam<bool> {};

TEST_P(Carried, BodyUnderAMovingObjectFollowsIt) {
    PhysicsFixture f;
    GameObject* hand = f.object("Hand", {0, 1, 0});
    GameObject* item = f.box("Item", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
    f.body(item, 1, false, GetParam());
    item->setParent(hand, false);
    item->transform().setLocalPosition({0, 0, 0.5f});
    for (int i = 0; i < 10; ++i) {
        // Only the parent is moved. Ten moves of 0.1 m bring the item to x 1, while y 1 and z 0.5
        // come from the hand's height and the item's local offset.
        hand->transform().translate({0.1f, 0, 0});
        f.step();
    }
    const Vec3 p = item->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, 1, 1e-4f);
    EXPECT_NEAR(p.z, 0.5f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Bodies, Carried, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "kinematic" : "dynamic"; });

}  // namespace
