// Trigger enter, stay and exit for each kind of thing that passes through a volume, exits when
// a volume goes away, the trigger flag switched while running, and collision enter.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PhysicsFixture.h"
#include "platform/core/GameObject.h"

using namespace nd;
using namespace phystest;

namespace {

// Drives a physics world by hand, one fixed step at a time, and compares the lines a ContactLog
// collects with the enter, stay, exit and hit events expected. Two tables, ways of passing through
// a volume and ways of switching one off, feed parameterised tests that build their own
// PhysicsFixture; the other tests inherit theirs through the struct declared here. Log lines end
// in the step count, so the tests pin down when an event arrives as well as the order. Logs are
// attached before the first step, since an enter is reported once and would otherwise be missed.
struct Contacts : ::testing::Test, PhysicsFixture {};

// The volume: a static trigger 1 m across at the origin. Each visitor has a horizontal radius of
// 0.3 m and moves 0.1 m per step along x from x = -2.05, so it overlaps the volume while
// |x| < 0.8 at the start of a step (no start lies within 0.05 m of that edge).
constexpr float kStartX = -2.05f;
constexpr float kPerStep = 0.1f;
constexpr float kReach = 0.5f + 0.3f;

struct Visitor {
    // CaseName turns this into the test's name with "_" for spaces and punctuation, so two names
    // must differ in more than those.
    const char* name;
    // Builds the visitor at kStartX; returns how to advance it before each step.
    std::function<std::function<void()>(PhysicsFixture&, GameObject*& moving)> build;
};

const Visitor kVisitors[] = {
    {"thrown dynamic body",
     [](PhysicsFixture& f, GameObject*& o) {
         o = f.sphere("Visitor", {kStartX, 0, 0}, 0.3f);
         // Velocity is per second: 0.1 m per step of 1/50 s gives 5 m/s. Gravity is off, so the
         // ball stays on the x axis and its advance function has nothing to do.
         f.body(o, 1)->setVelocity({kPerStep / kDt, 0, 0});
         return std::function<void()>([] {});
     }},
    {"character mover",
     [](PhysicsFixture& f, GameObject*& o) {
         CharacterController* m = f.mover("Visitor", {kStartX, 0, 0});
         o = &m->gameObject();
         return std::function<void()>([m] { m->move({kPerStep, 0, 0}); });
     }},
    {"kinematic body",
     [](PhysicsFixture& f, GameObject*& o) {
         o = f.box("Visitor", {kStartX, 0, 0}, {0.6f, 0.6f, 0.6f});
         f.body(o, 1, true, true);
         // Captures a copy of the pointer, so it must be assigned first; it is valid only while
         // the fixture's world lives.
         return std::function<void()>([o] { o->transform().translate({kPerStep, 0, 0}); });
     }},
    {"trigger on a moving body",
     [](PhysicsFixture& f, GameObject*& o) {
         o = f.sphere("Visitor", {kStartX, 0, 0}, 0.3f, true);
         f.body(o, 1, false, true);
         return std::function<void()>([o] { o->transform().translate({kPerStep, 0, 0}); });
     }},
};

class Visitors : public ::testing::TestWithParam<Visitor> {};

TEST_P(Visitors, EnterStayExitAtTheStepsTheyOverlap) {
    PhysicsFixture f;
    auto* volumeLog = f.box("Volume", {0, 0, 0}, {1, 1, 1}, true)->addComponent<ContactLog>();
    GameObject* visitor = nullptr;
    const auto advance = GetParam().build(f, visitor);
    auto* visitorLog = visitor->addComponent<ContactLog>();
    f.step();  // the first step starts at kStartX, far outside

    // For the thrown body, loop pass i starts at x = -1.95 + 0.1 i. It enters at i = 12 (x =
    // -0.75, "@14"), stays through i = 27 (x = 0.75) and exits at i = 28 (x = 0.85, "@30"): 17
    // lines in all.
    std::vector<std::string> expected;
    bool inside = false;
    for (int i = 0; i < 40; ++i) {
        advance();
        // Where this step starts from: a dynamic body has been written back by the last step.
        const bool overlaps = std::fabs(visitor->transform().position().x) < kReach;
        // The step about to run will carry the next number, hence the + 1.
        const std::string at = "@" + std::to_string(f.physics.stepCount() + 1);
        if (overlaps) expected.push_back((inside ? "stay Volume" : "enter Volume") + at);
        if (!overlaps && inside) expected.push_back("exit Volume" + at);
        inside = overlaps;
        f.step();
    }
    EXPECT_EQ(visitorLog->lines, expected);
    // Must be an ASSERT: front() and back() below need a non-empty log.
    ASSERT_EQ(volumeLog->lines.size(), expected.size()) << "the volume hears the same events";
    // rfind with position 0 matches only at the start, so this is a prefix test that leaves the
    // step number open.
    EXPECT_EQ(volumeLog->lines.front().rfind("enter Visitor@", 0), 0u);
    EXPECT_EQ(volumeLog->lines.back().rfind("exit Visitor@", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Pairings, Visitors, ::testing::ValuesIn(kVisitors),
                         CaseName());

struct SwitchOff {
    const char* name;
    std::function<void(GameObject* volume)> apply;
};

const SwitchOff kSwitchOffs[] = {
    {"collider disabled",
     [](GameObject* v) { v->getComponent<BoxCollider>()->setEnabled(false); }},
    {"object deactivated", [](GameObject* v) { v->setActive(false); }},
    {"object removed", [](GameObject* v) { v->world().destroyImmediate(v); }},
};

class SwitchOffs : public ::testing::TestWithParam<SwitchOff> {};

TEST_P(SwitchOffs, ExitAtOnceAndNothingAfter) {
    PhysicsFixture f;
    GameObject* volume = f.box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* ball = f.sphere("Ball", {0, 0, 0}, 0.2f);
    f.body(ball, 1);
    // The log sits on the ball, because one of the cases destroys the volume and would take a log
    // there with it.
    auto* log = ball->addComponent<ContactLog>();
    f.step(2);
    ASSERT_EQ(log->lines, (std::vector<std::string>{"enter Volume@1", "stay Volume@2"}));
    GetParam().apply(volume);
    // Still "@2": the exit comes from the switching itself, without waiting for a step.
    EXPECT_EQ(log->lines.back(), "exit Volume@2") << "reported when switched off";
    f.step(3);
    // Enter, stay and exit make three; the further steps may add neither another stay nor a second
    // exit.
    EXPECT_EQ(log->lines.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Ways, SwitchOffs, ::testing::ValuesIn(kSwitchOffs),
                         CaseName());

// The exit carries "@1" because deactivation reports it before step 2 runs; step 2 is silent, and
// step 3 starts a fresh enter rather than a stay.
TEST_F(Contacts, ReenabledVolumeReportsEnterAgain) {
    GameObject* volume = box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* ball = sphere("Ball", {0, 0, 0}, 0.2f);
    body(ball, 1);
    auto* log = ball->addComponent<ContactLog>();
    step();
    volume->setActive(false);
    step();
    volume->setActive(true);
    step();
    EXPECT_EQ(log->lines, (std::vector<std::string>{"enter Volume@1", "exit Volume@1",
                                                    "enter Volume@3"}));
}

TEST_F(Contacts, SleepingBodyInsideStaysInside) {
    box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* ball = sphere("Ball", {0, 0, 0}, 0.2f);
    Rigidbody* rb = body(ball, 1);
    auto* log = ball->addComponent<ContactLog>();
    step(300);
    EXPECT_TRUE(rb->isSleeping());
    // One enter and 299 stays: falling asleep must not interrupt the stay events.
    ASSERT_EQ(log->lines.size(), 300u);
    EXPECT_EQ(log->lines.back(), "stay Volume@300");
}

// Removes whatever enters its volume, from inside the callback.
struct Shredder : Component {
    void onTriggerEnter(const Contact& c) override { c.other->world().destroyImmediate(c.other); }
};

// Each ball's exit must come before the next ball's enter, all within step 1, though the objects
// vanish while contacts are being delivered. Steps 2 and 3 add nothing.
TEST_F(Contacts, CallbackRemovingTheOtherSideEndsThePairCleanly) {
    GameObject* volume = box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    volume->addComponent<Shredder>();
    auto* log = volume->addComponent<ContactLog>();
    // Centres 0.5 m apart with radius 0.2 m leave the balls clear of one another and wholly inside
    // the volume.
    for (float x : {-0.5f, 0.0f, 0.5f}) body(sphere("Ball", {x, 0, 0}, 0.2f), 1);
    step(3);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"enter Ball@1", "exit Ball@1", "enter Ball@1",
                                                    "exit Ball@1", "enter Ball@1",
                                                    "exit Ball@1"}));
}

TEST_F(Contacts, TriggerFlagSwitchedWhileRunning) {
    GameObject* wall = box("Wall", {0, 0, 0}, {0.2f, 4, 4}, true);
    GameObject* ball = sphere("Ball", {-2, 0, 0}, 0.2f);
    Rigidbody* rb = body(ball, 1);
    rb->setVelocity({5, 0, 0});
    auto* log = ball->addComponent<ContactLog>();
    // 50 steps are one second, so at 5 m/s the ball travels from x = -2 to about 3.
    step(50);
    EXPECT_GT(ball->transform().position().x, 2) << "a trigger lets it through";
    ASSERT_GE(log->lines.size(), 2u);
    EXPECT_EQ(log->lines.front().rfind("enter Wall", 0), 0u);
    EXPECT_EQ(log->lines.back().rfind("exit Wall", 0), 0u);

    wall->getComponent<BoxCollider>()->isTrigger = false;
    // Announces the direct write to the field above, so that the next step picks it up.
    wall->getComponent<BoxCollider>()->fieldsEdited();
    log->lines.clear();
    rb->setVelocity({-5, 0, 0});
    step(50);
    // Resting contact is at 0.1 (half the wall) + 0.2 (radius) = 0.3.
    EXPECT_GT(ball->transform().position().x, 0.25f) << "now it stops at the wall";
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_EQ(log->lines.front().rfind("hit Wall", 0), 0u);
}

TEST_F(Contacts, CollisionEnterOnceOnLandingToBothSides) {
    GameObject* floor = box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* crate = box("Crate", {0, 2, 0}, {0.5f, 0.5f, 0.5f});
    body(crate, 2, true);
    auto* crateLog = crate->addComponent<ContactLog>();
    auto* floorLog = floor->addComponent<ContactLog>();
    step(150);
    // The crate lies on the floor for the rest of the three seconds, yet the hit is reported once.
    ASSERT_EQ(crateLog->lines.size(), 1u);
    EXPECT_EQ(crateLog->lines[0].rfind("hit Floor@", 0), 0u);
    ASSERT_EQ(floorLog->lines.size(), 1u);
    EXPECT_EQ(floorLog->lines[0].rfind("hit Crate@", 0), 0u);
    EXPECT_LT(crateLog->lastHit.relativeVelocity.y, -4) << "it was falling onto the floor";
    EXPECT_GT(crateLog->lastHit.normal.y, 0.9f) << "the normal points from the floor to it";
    // The floor's top is at y = 0, so the crate's centre rests at half its height.
    EXPECT_NEAR(crate->transform().position().y, 0.25f, 0.02f);
}

// The cart has the body but no collider, the wheel the collider but no body; one overlap must
// reach both, once each.
TEST_F(Contacts, ChildColliderEventsReachTheBodyObjectToo) {
    box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* cart = object("Cart", {0, 0, 0});
    body(cart, 1);
    GameObject* wheel = world.createObject("Wheel", cart);
    wheel->addComponent<SphereCollider>()->radius = 0.2f;
    auto* cartLog = cart->addComponent<ContactLog>();
    auto* wheelLog = wheel->addComponent<ContactLog>();
    step();
    EXPECT_EQ(cartLog->lines, (std::vector<std::string>{"enter Volume@1"}));
    EXPECT_EQ(wheelLog->lines, (std::vector<std::string>{"enter Volume@1"}));
}

}  // namespace
