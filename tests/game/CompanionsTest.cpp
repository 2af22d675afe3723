// The locker's close-up trigger and the wheel spinner.
#include <gtest/gtest.h>

#include "neighbour_world/LockOpenningScript.h"
#include "neighbour_world/WheelMover.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Runs two small components on a bare engine, with physics stepped by hand and no scene file
// loaded. The locker test wires a trigger volume to its objects, then moves tagged bodies into it
// and reads which objects are shown and what the animator was told. The wheel test runs once per
// table row and compares the wheel's rotation with one built up from the row's angles.
constexpr float kCompanionStep = 1.0f / 60;

struct Companions : ::testing::Test {
    nd::Engine engine;
    nd::PhysicsWorld physics;
    Companions() { engine.addSystem(&physics); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kCompanionStep);
    }
    nd::GameObject* object(const char* name, bool active = true) {
        nd::GameObject* o = engine.world().createObject(name);
        o->setActive(active);
        return o;
    }
};

// Only the player's body switches to the close-up: hands animated, the player's own view
// objects hidden, the hands at the lock shown, the lock on the locker hidden.
TEST_F(Companions, TheLockerTriggerSwitchesToTheCloseUpForThePlayerOnly) {
    nd::GameObject* things = object("PlayerThinhgs");
    // Starts hidden while the other two start shown, so each visibility check after the player
    // enters needs a real change.
    nd::GameObject* handLock = object("HandLock", false);
    nd::GameObject* doorLock = object("DoorLock");
    nd::GameObject* hands = object("Hands");
    auto* handAnimator = hands->addComponent<nd::Animator>();
    nd::GameObject* trigger = object("LockOpenningObject");
    auto* volume = trigger->addComponent<nd::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {2, 2, 2};
    auto* lock = trigger->addComponent<nd::LockOpenningScript>();
    lock->PlayerThinhgs = things;
    lock->HandLock = handLock;
    lock->DoorLock = doorLock;
    lock->HandAnimator = handAnimator;
    frames(1);
    EXPECT_EQ(nd::LockOpenningScript::instance.tryGet(), lock);

    // The body spends two frames at x = 10, well outside the volume, which reaches 1 unit from the
    // origin, so its move to the origin is an entry. It stays there afterwards: the enemy is still
    // inside when the player arrives.
    const auto body = [&](const char* tag) {
        nd::GameObject* b = object(tag);
        b->setTag(tag);
        b->transform().setPosition({10, 0, 0});
        b->addComponent<nd::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
        b->addComponent<nd::Rigidbody>()->isKinematic = true;
        frames(2);
        b->transform().setPosition({0, 0, 0});
        frames(3);
    };
    body("Enemy");
    EXPECT_TRUE(things->activeSelf());
    EXPECT_FALSE(handAnimator->getBool("UnlockLocker"));
    body("Player");
    EXPECT_TRUE(handAnimator->getBool("UnlockLocker"));
    EXPECT_FALSE(things->activeSelf());
    EXPECT_TRUE(handLock->activeSelf());
    EXPECT_FALSE(doorLock->activeSelf());
}

struct WheelCase {
    const char* name;
    bool x, y, z;
    float direction;
    nd::Vec3 perFrame;  // degrees about the own axes, in the order x, y, z
};

// WithParamInterface adds only the parameter, since Companions already brings in ::testing::Test.
class Wheels : public Companions, public ::testing::WithParamInterface<WheelCase> {};

// Three frames at 10 degrees a frame, whatever the frame time.
TEST_P(Wheels, SpinByAFixedAmountPerFrame) {
    const WheelCase& c = GetParam();
    nd::GameObject* o = object("Wheel");
    auto* wheel = o->addComponent<nd::WheelMover>();
    wheel->X = c.x, wheel->Y = c.y, wheel->Z = c.z;
    wheel->direction = c.direction;
    frames(1);
    // The three frames last 1, 3 and 1/3 steps. A fixed 10 degrees each gives 30 in total; a turn
    // scaled by frame time would give about 43.3.
    engine.frame(kCompanionStep * 3);
    engine.frame(kCompanionStep / 3);
    nd::Quat expected(1, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        // Multiplying on the right turns about the wheel's own, already turned axes. The order x,
        // y, z within a frame matters once two axes are on, as in AboutXThenZ.
        expected = expected * glm::angleAxis(glm::radians(c.perFrame.x), nd::kRight);
        expected = expected * glm::angleAxis(glm::radians(c.perFrame.y), nd::kUp);
        expected = expected * glm::angleAxis(glm::radians(c.perFrame.z), nd::kForward);
    }
    const nd::Quat got = o->transform().localRotation();
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1 on a
    // match.
    EXPECT_NEAR(std::abs(glm::dot(got, expected)), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Wheel, Wheels,
    ::testing::Values(WheelCase{"AboutY", false, true, false, 1, {0, 10, 0}},
                      WheelCase{"Reversed", false, true, false, -1, {0, -10, 0}},
                      WheelCase{"AboutXThenZ", true, false, true, 1, {10, 0, 10}},
                      WheelCase{"NoAxis", false, false, false, 1, {0, 0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
