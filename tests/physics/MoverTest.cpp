// The capsule mover in the test house: a corridor, walls, the stairs to the upper floor, the
// ledge, and its contact with what it walks into.
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "PhysicsFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scenefile/SceneLibrary.h"

using namespace nd;
using namespace phystest;

namespace {

// Falls back to the working directory when ND_SOURCE_DIR is unset, so a run without it has to
// start in the source root.
std::filesystem::path scenesDir() {
    const char* source = std::getenv("ND_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "scenes";
}

constexpr float kGravity = 9.81f;
constexpr float kSpeed = 3;  // m/s
// Allowed error in metres for the height of the feet over a floor.
constexpr float kSkinTolerance = 0.05f;

// Each test gets its own engine, physics world and freshly loaded house, with the player created
// later by place().
struct House : ::testing::Test, PhysicsFixture {
    SceneLibrary library{scenesDir()};
    CharacterController* player = nullptr;
    float fallSpeed = 0;
    int airborneSteps = 0;

    void SetUp() override {
        // The log is shared by the whole program, so errors left by an earlier test would
        // otherwise fail the check below.
        Log::get().clearErrors();
        engine.scenes().setSource(&library);
        ASSERT_TRUE(engine.scenes().loadNow("TestHouse"));
        ASSERT_TRUE(Log::get().errors().empty()) << Log::get().errors().front();
    }
    // The player's object stands at its feet.
    void place(const Vec3& feet) {
        player = mover("Player", feet);
        // Half the height of 1.8, which puts the capsule's lowest point at the object's origin;
        // feet() relies on that.
        player->center = {0, 0.9f, 0};
        player->radius = 0.3f;
        player->height = 1.8f;
        step();
        settle();
    }
    void settle() {
        // Ten steps without direction still press down by at least 0.02 m each, so the player
        // finds the floor before a test begins.
        for (int i = 0; i < 10; ++i) walkStep({0, 0, 0});
    }
    Vec3 feet() const { return player->transform().position(); }
    // One frame of walking along `direction` (flattened) at kSpeed, with gravity, then a step.
    void walkStep(Vec3 direction) {
        direction.y = 0;
        // A zero vector can't be normalised without yielding NaN, and standing still passes one. A
        // slanting direction such as {1, 0, 1} gets the same speed as a straight one.
        if (glm::length(direction) > 0) direction = glm::normalize(direction);
        // isGrounded() still holds the outcome of the previous move here. In the air the speed
        // grows by 9.81 * 0.02, about 0.196 m/s a step.
        fallSpeed = player->isGrounded() ? 0 : fallSpeed + kGravity * kDt;
        // The extra 1 m/s downwards keeps a grounded player pressed to the floor; with a fall
        // speed of 0 the move would otherwise have no downward part to find the ground with.
        player->move(direction * kSpeed * kDt + Vec3(0, -(fallSpeed + 1.0f) * kDt, 0));
        if (!player->isGrounded()) ++airborneSteps;
        step();
    }
    void walkFor(const Vec3& direction, float seconds) {
        for (int i = 0; i < int(seconds / kDt); ++i) walkStep(direction);
    }
};

TEST_F(House, SceneHasTheNamedParts) {
    // EXPECT rather than ASSERT, so one run names every missing part.
    for (const char* name : {"TestHouse/GroundFloor", "TestHouse/UpperFloor", "TestHouse/Step01",
                             "TestHouse/Step15", "TestHouse/Ledge", "TestHouse/DoorLeafNorth",
                             "Camera", "Sun"})
        EXPECT_TRUE(world.find(name)) << name;
}

TEST_F(House, WalksTheCorridorOnTheFloor) {
    place({1, 0, 5});
    EXPECT_TRUE(player->isGrounded());
    // 125 steps of 0.06 m make 7.5 m, from x 1 to 8.5.
    for (int i = 0; i < int(2.5f / kDt); ++i) {
        walkStep({1, 0, 0});
        ASSERT_TRUE(player->isGrounded()) << "at x " << feet().x;
        ASSERT_NEAR(feet().y, 0, kSkinTolerance);
    }
    EXPECT_NEAR(feet().x, 1 + 2.5f * kSpeed, 0.05f);
    EXPECT_NEAR(feet().z, 5, 1e-4f);
}

struct WallCase {
    const char* name;
    Vec3 start, direction;
    int axis;        // the axis the wall stops
    float stopAt;    // the feet's coordinate on it, radius and skin from the wall
    float slideMin;  // how far it must get along the wall on the other axis (0: none)
};

// House already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Walls : public House, public ::testing::WithParamInterface<WallCase> {};

TEST_P(Walls, StopsAtTheWallAndSlidesAlongIt) {
    const WallCase& c = GetParam();
    place(c.start);
    // Two seconds ask for 6 m, far more than the room in front of the walls. The outer wall's face
    // at x 0 stops the centre at 0.3 + 0.02.
    walkFor(c.direction, 2);
    EXPECT_NEAR(feet()[c.axis], c.stopAt, 0.02f);
    // The other horizontal axis: z for a wall that stops x, otherwise x.
    const int other = c.axis == 0 ? 2 : 0;
    if (c.slideMin > 0)
        EXPECT_GT(std::fabs(feet()[other] - c.start[other]), c.slideMin);
    else
        EXPECT_NEAR(feet()[other], c.start[other], 1e-3f);
    EXPECT_TRUE(player->isGrounded());
}

INSTANTIATE_TEST_SUITE_P(
    House, Walls,
    ::testing::Values(WallCase{"outer_wall", {2, 0, 5}, {-1, 0, 0}, 0, 0.3f + 0.02f, 0},
                      WallCase{"corridor_wall", {5, 0, 5}, {0, 0, 1}, 2, 5.9f - 0.32f, 0},
                      WallCase{"slanting_into_it", {9, 0, 5}, {1, 0, 1}, 2, 5.9f - 0.32f, 1.5f}),
    CaseName());

TEST_F(House, ClimbsTheStairsWithGroundContactOnEveryStep) {
    place({5, 0, 12.75f});
    float highest = feet().y;
    // 110 steps of 0.06 m allow 6.6 m, enough to pass x 10.2 from x 5 only if the steps hardly
    // slow the player.
    for (int i = 0; i < int(2.2f / kDt); ++i) {
        walkStep({1, 0, 0});
        ASSERT_TRUE(player->isGrounded()) << "at x " << feet().x << ", y " << feet().y;
        ASSERT_GE(feet().y, highest - 1e-3f) << "never sinks back";
        highest = std::max(highest, feet().y);
    }
    EXPECT_GT(feet().x, 10.2f) << "off the top step";
    EXPECT_NEAR(feet().y, 3, kSkinTolerance) << "on the upper floor";
    EXPECT_NEAR(feet().z, 12.75f, 1e-3f);

    walkFor({-1, 0, 0}, 2.2f);  // and back down
    // Counted since place(), so settling, the climb and the descent must all stay in contact.
    EXPECT_EQ(airborneSteps, 0);
    EXPECT_NEAR(feet().y, 0, kSkinTolerance);
}

TEST_F(House, FallsOffTheLedgeUnderGravity) {
    place({3, 1, 9.5f});
    ASSERT_NEAR(feet().y, 1, kSkinTolerance);
    walkFor({1, 0, 0}, 1.0f);
    EXPECT_NEAR(feet().y, 0, kSkinTolerance) << "landed on the floor";
    EXPECT_TRUE(player->isGrounded());
    // Free fall from 1 m takes about 0.45 s; it leaves the edge at walking speed.
    EXPECT_GE(airborneSteps, int(0.3f / kDt));
    // The extra 1 m/s of walkStep shortens the fall to about 0.36 s, or 18 steps, which lies
    // between the bounds of 15 and 30.
    EXPECT_LE(airborneSteps, int(0.6f / kDt));
}

TEST_F(House, WallHearsTheMoverRunIntoIt) {
    place({2, 0, 5});
    // Both logs are added after place(), so contacts made while settling are not in them.
    auto* log = world.find("TestHouse/WallWest")->addComponent<ContactLog>();
    auto* own = player->gameObject().addComponent<ContactLog>();
    walkFor({-1, 0, 0}, 1);
    // The wall is reached after about 28 of the 50 steps, and pressing on against it must not
    // report a second hit.
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_EQ(log->lines[0].rfind("hit Player@", 0), 0u);
    // "hit Player" has 10 characters, so the rest is "@" and the step: both sides must hear of it
    // in the same step.
    EXPECT_EQ(own->lines, (std::vector<std::string>{"hit WallWest" + log->lines[0].substr(10)}));
}

TEST_F(House, PushesADynamicCrateAndBothHearIt) {
    place({2, 0, 5});
    GameObject* crate = box("Crate", {3.5f, 0.25f, 5}, {0.5f, 0.5f, 0.5f});
    body(crate, 1, true);
    auto* log = crate->addComponent<ContactLog>();
    // Lets the crate come to rest first, which makes the floor its first contact.
    step(20);
    walkFor({1, 0, 0}, 1.5f);
    EXPECT_GT(crate->transform().position().x, 4) << "shoved along the corridor";
    ASSERT_FALSE(log->lines.empty());
    EXPECT_EQ(log->lines.front().rfind("hit GroundFloor@", 0), 0u);
    EXPECT_NE(std::find_if(log->lines.begin(), log->lines.end(),
                           [](const std::string& l) { return l.rfind("hit Player@", 0) == 0; }),
              log->lines.end());
}

TEST_F(House, SceneReloadDropsItsVolumesQuietlyAndKeepsKeptOnes) {
    box("Zone", {2, 1, 5}, {1, 2, 1}, true);
    GameObject* keeper = sphere("Keeper", {2, 1, 5}, 0.2f);
    body(keeper, 1);
    // Exempts the sphere from the unload that the reload brings; the zone around it is not kept.
    world.keep(keeper);
    auto* log = keeper->addComponent<ContactLog>();
    step();
    // Less the zone and the keeper, leaving the house's own objects. After the reload only the
    // keeper comes on top.
    const int houseObjects = physics.bullet().getNumCollisionObjects() - 2;
    ASSERT_TRUE(engine.scenes().loadNow("TestHouse"));
    step();
    EXPECT_EQ(log->lines, (std::vector<std::string>{"enter Zone@1"})) << "no exit from an unload";
    EXPECT_EQ(physics.bullet().getNumCollisionObjects(), houseObjects + 1);
    const auto hit = physics.raycast({2, 3, 5}, {0, -1, 0}, 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, keeper);
}

}  // namespace
