/*
 * Checks path finding and agent movement on a navigation mesh built from the loaded house prefab.
 * The fixture adds the navigation system to a fresh engine, loads the house into its world and
 * then rebuilds the mesh itself, because no scene load happens here. The tests then query points
 * and paths directly, or walk an agent by running engine frames.
 */
#include <gtest/gtest.h>

#include "TestHouse.h"
#include "platform/core/Engine.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationSystem.h"

namespace {

using nd::NavPath;
using nd::Vec3;

struct TestHouseFixture : ::testing::Test {
    nd::Engine engine;
    nd::NavigationSystem nav;
    void SetUp() override {
        engine.addSystem(&nav);
        ASSERT_TRUE(ndtest::loadTestHouse(engine.world()));
        ASSERT_TRUE(nav.rebuild());
    }
};

TEST_F(TestHouseFixture, PathFromTheGroundFloorToTheUpperFloorGoesUpTheStair) {
    NavPath path;
    ASSERT_TRUE(nav.findPath(ndtest::kSouthRoom, ndtest::kUpperEastRoom, path));
    EXPECT_NEAR(path.corners.back().y, 3.0f, 0.1f);
    // One straight run up between the stair walls, from its foot to the upper floor's edge.
    bool climbsStair = false;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const Vec3& foot = path.corners[i - 1];
        const Vec3& head = path.corners[i];
        const auto between = [](const Vec3& c) { return c.z > 12 && c.z < 13.5f; };
        // The upper floor starts at x 10, so the head corner must lie at its edge, and both ends
        // must lie between the stair walls.
        climbsStair |= foot.y < 0.5f && head.y > 2.5f && between(foot) && between(head) &&
                       foot.x < 6 && head.x > 9.9f;
    }
    EXPECT_TRUE(climbsStair);
}

TEST_F(TestHouseFixture, LedgeTopIsOnTheMeshButOutOfReach) {
    Vec3 onMesh;
    // The ledge has mesh of its own, so the failure below comes from the missing connection and
    // not from a missing target.
    ASSERT_TRUE(nav.samplePosition(ndtest::kLedgeTop, 0.2f, onMesh));
    NavPath path;
    EXPECT_FALSE(nav.findPath(ndtest::kSouthRoom, ndtest::kLedgeTop, path));
    EXPECT_EQ(path.status, nd::NavPathStatus::Partial);
}

TEST_F(TestHouseFixture, AgentWalksThroughTheDoorsAndUpTheStair) {
    nd::GameObject* o = engine.world().createObject("Neighbour");
    o->transform().setPosition(ndtest::kSouthRoom);
    auto* agent = o->addComponent<nd::NavMeshAgent>();
    agent->speed = 3.5f;
    ASSERT_TRUE(agent->setDestination(ndtest::kUpperEastRoom));
    // Read before the first frame, as the remaining distance shrinks on the way.
    const float length = agent->remainingDistance();
    for (int i = 0; i < 60 * 20 && agent->hasPath(); ++i) engine.frame(1.0f / 60);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(glm::distance(o->transform().position(), ndtest::kUpperEastRoom), 0.1f);
    // At its speed: the path's length in about that many seconds, plus speeding up and braking.
    EXPECT_NEAR(float(engine.time().frameCount) / 60, length / agent->speed, 0.6f);
}

}  // namespace
