/*
 * Runs agents over the two-floor mesh and checks their position, velocity and path state. Each
 * test builds its own AgentWorld, places an agent, sets a destination and steps the engine,
 * because agents travel only during frames, while setDestination and setVelocity show their result
 * at once. Link tests also switch scene objects on and off between frames. The last test replays
 * one mixed scenario twice and compares the positions bit by bit.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "AgentWorld.h"
#include "platform/core/Log.h"

namespace {

using nd::Vec3;
using ndtest::AgentWorld;
using ndtest::flatDistance;

// The two points are 7 apart along x on open ground, which gives the straight path length checked
// below.
const Vec3 kFrom{-5, 0, -5};
const Vec3 kTo{2, 0, -5};

TEST(NavMeshAgent, IsPlacedOnTheNearestMeshPoint) {
    AgentWorld w;
    // Cleared first so that the error counts below cover only this test's agents.
    nd::Log::get().clearErrors();
    // Starts 0.9 above the floor and must be on it as soon as it is created, before any frame has
    // run.
    nd::NavMeshAgent* above = w.agent({-4, 0.9f, -4});
    EXPECT_TRUE(above->isOnNavMesh());
    EXPECT_NEAR(above->transform().position().y, 0.0f, 0.06f);
    EXPECT_TRUE(nd::Log::get().errors().empty());

    nd::NavMeshAgent* far = w.agent({40, 0, 40});
    EXPECT_FALSE(far->isOnNavMesh());
    EXPECT_FALSE(far->setDestination(kTo));
    EXPECT_EQ(nd::Log::get().errors().size(), 1u);
    nd::Log::get().clearErrors();
}

TEST(NavMeshAgent, MovesAtItsSpeedTurnsAndStopsAtTheDestination) {
    AgentWorld w;
    nd::NavMeshAgent* a = w.agent(kFrom);
    ASSERT_TRUE(a->setDestination(kTo));
    EXPECT_TRUE(a->hasPath());
    EXPECT_FALSE(a->pathPending());
    EXPECT_NEAR(a->remainingDistance(), 7.0f, 0.01f);
    w.frames(60);  // up to speed after 0.25 s, turned toward +x after 0.75 s
    const Vec3 before = a->transform().position();
    // 30 frames are 0.5 s, so at full speed 2 the agent covers exactly 1 unit.
    w.frames(30);
    EXPECT_NEAR(glm::length(a->velocity()), 2.0f, 1e-3f);
    EXPECT_NEAR(flatDistance(before, a->transform().position()), 1.0f, 1e-3f);
    EXPECT_NEAR(a->transform().forward().x, 1.0f, 1e-4f);

    // Another 5 s is ample: the whole 7 units take about 3.5 s at speed 2, plus the time to speed
    // up.
    w.frames(300);
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->velocity(), Vec3(0));
    EXPECT_LT(flatDistance(a->transform().position(), kTo), 1e-3f);
    EXPECT_LT(a->remainingDistance(), 1e-3f);
}

TEST(NavMeshAgent, StoppedAgentHaltsAtOnceAndResumes) {
    AgentWorld w;
    nd::NavMeshAgent* a = w.agent(kFrom);
    a->setDestination(kTo);
    w.frames(60);
    a->setStopped(true);
    // Taken before the next frame and compared exactly, so even one frame of slowing down would
    // fail. The path must outlive the stop for the agent to resume without a new destination.
    const Vec3 held = a->transform().position();
    w.frames(10);
    EXPECT_EQ(a->transform().position(), held);
    EXPECT_EQ(a->velocity(), Vec3(0));
    EXPECT_TRUE(a->hasPath());
    a->setStopped(false);
    w.frames(400);
    EXPECT_LT(flatDistance(a->transform().position(), kTo), 1e-3f);
}

TEST(NavMeshAgent, SetVelocityTakesEffectAtOnceThenItSpeedsUpAgain) {
    AgentWorld w;
    nd::NavMeshAgent* a = w.agent(kFrom);
    a->setDestination(kTo);
    w.frames(60);
    const float gain = a->acceleration / 60;
    // Both values plus one frame's gain stay below the agent's speed of 2; nearer to it, the speed
    // limit would cut the gain short.
    for (float set : {0.0f, 1.0f}) {
        a->setVelocity({set, 0, 0});
        EXPECT_EQ(glm::length(a->velocity()), set);
        w.frames(1);
        EXPECT_NEAR(glm::length(a->velocity()), set + gain, 1e-3f) << set;
        EXPECT_TRUE(a->hasPath());
    }
}

TEST(NavMeshAgent, StopsAtTheStoppingDistance) {
    AgentWorld w;
    nd::NavMeshAgent* a = w.agent(kFrom);
    // The agent ends 1.5 short of the target and drops its path, yet remainingDistance still
    // reports the 1.5 that is left, not 0.
    a->stoppingDistance = 1.5f;
    a->setDestination(kTo);
    w.frames(400);
    EXPECT_FALSE(a->hasPath());
    EXPECT_NEAR(flatDistance(a->transform().position(), kTo), 1.5f, 1e-3f);
    EXPECT_NEAR(a->remainingDistance(), 1.5f, 1e-3f);
}

TEST(NavMeshAgent, ZeroSpeedHaltsInPlace) {
    AgentWorld w;
    nd::NavMeshAgent* a = w.agent(kFrom);
    a->setDestination(kTo);
    w.frames(60);
    a->speed = 0;
    const Vec3 held = a->transform().position();
    w.frames(5);
    EXPECT_EQ(a->transform().position(), held);
}

TEST(NavMeshAgent, UnreachableDestinationIsRefusedButApproached) {
    AgentWorld w;
    nd::NavMeshAgent* a = w.agent(kFrom);
    // False here does not mean that the agent stays put: it keeps the partial path and walks to
    // the ground near the block.
    EXPECT_FALSE(a->setDestination(ndtest::kBlockTop));
    EXPECT_EQ(a->pathStatus(), nd::NavPathStatus::Partial);
    w.frames(600);
    EXPECT_LT(a->transform().position().y, 0.1f);
    EXPECT_LT(flatDistance(a->transform().position(), ndtest::kBlockTop), 2.2f);

    // Far off the mesh: refused, and the agent keeps what it had.
    ASSERT_TRUE(a->setDestination(kFrom));
    EXPECT_FALSE(a->setDestination({30, 0, 30}));
    EXPECT_TRUE(a->hasPath());
    EXPECT_EQ(a->destination(), kFrom);
}

TEST(NavMeshAgent, ClimbsTheStairToTheUpperFloor) {
    AgentWorld w;
    nd::NavMeshAgent* a = w.agent(ndtest::kGround, 3.5f);
    ASSERT_TRUE(a->setDestination(ndtest::kUpper));
    // Ten seconds at 3.5 allow up to 35 units of travel, enough for the way round and up the
    // stair.
    w.frames(60 * 10);
    EXPECT_FALSE(a->hasPath());
    EXPECT_LT(flatDistance(a->transform().position(), ndtest::kUpper), 1e-3f);
    // flatDistance ignores height, so only this check tells the upper floor from a point below it.
    EXPECT_NEAR(a->transform().position().y, 3.0f, 0.1f);
}

TEST(NavMeshAgent, ObjectMovedFromOutsideTakesTheAgentAlong) {
    AgentWorld w;
    nd::NavMeshAgent* a = w.agent(kFrom);
    a->setDestination(kTo);
    w.frames(10);
    // Written to the transform, not through the agent, which must take up the new position in the
    // next frame and still reach its old destination.
    a->transform().setPosition({-4, 0, 4});  // a teleport
    w.frames(1);
    // The tolerance leaves room for the frame's own step, at most 2 / 60, about 0.033.
    EXPECT_LT(flatDistance(a->transform().position(), {-4, 0, 4}), 0.1f);
    EXPECT_TRUE(a->hasPath());
    w.frames(60 * 10);
    EXPECT_LT(flatDistance(a->transform().position(), kTo), 1e-3f);
}

TEST(NavMeshAgent, LinkIsUsableOnlyWhileItsObjectIsActive) {
    AgentWorld w;
    nd::GameObject* holder = w.world.createObject("Links");
    w.linkOntoBlock(holder);
    // The link's object is inactive during the rebuild, yet activating it later must open the link
    // with no further rebuild or frame before setDestination.
    holder->setActive(false);
    ASSERT_TRUE(w.rebuild());

    nd::NavMeshAgent* a = w.agent(kFrom);
    EXPECT_FALSE(a->setDestination(ndtest::kBlockTop));
    holder->setActive(true);
    EXPECT_TRUE(a->setDestination(ndtest::kBlockTop));
    bool crossed = false;
    // The crossing is over by the end, so the flag has to be polled after every frame.
    for (int i = 0; i < 600; ++i) {
        w.frames(1);
        crossed |= a->isOnOffMeshLink();
    }
    EXPECT_TRUE(crossed);
    EXPECT_LT(flatDistance(a->transform().position(), ndtest::kBlockTop), 1e-3f);
    EXPECT_NEAR(a->transform().position().y, 1.5f, 0.1f);

    // Switched off while the agent heads for it: the agent plans again and stays below.
    ASSERT_TRUE(a->setDestination(kFrom));
    w.frames(600);
    ASSERT_TRUE(a->setDestination(ndtest::kBlockTop));
    // Half a second is at most 1 unit of travel at speed 2.
    w.frames(30);
    holder->setActive(false);
    w.frames(600);
    EXPECT_EQ(a->pathStatus(), nd::NavPathStatus::Partial);
    EXPECT_LT(a->transform().position().y, 0.1f);
}

TEST(NavMeshAgent, AgentsAreKeptApart) {
    AgentWorld w;
    nd::NavMeshAgent* a = w.agent({-4, 0, -5});
    nd::NavMeshAgent* b = w.agent({4, 0, 5});
    // Both agents want the same spot, so they cannot both stand on it; their centres must end at
    // least the sum of their radii apart.
    a->setDestination({0, 0, -5});
    b->setDestination({0, 0, -5});
    w.frames(600);
    EXPECT_GE(flatDistance(a->transform().position(), b->transform().position()),
              a->radius + b->radius - 1e-3f);
}

// Two agents up the stair and across each other's way, with a link switched on midway.
std::vector<Vec3> runScenario() {
    AgentWorld w;
    nd::GameObject* linkObject = w.linkOntoBlock();
    // Switched off before the rebuild, so the link is known to the mesh but closed until frame
    // 300.
    linkObject->setActive(false);
    w.rebuild();
    nd::NavMeshAgent* a = w.agent(ndtest::kGround, 3.0f);
    nd::NavMeshAgent* b = w.agent(ndtest::kUpper, 2.5f);
    a->setDestination(ndtest::kUpper);
    // Only partly reachable at this point. The destination is not set again, so b gets onto the
    // block only if it plans anew once the link opens.
    b->setDestination(ndtest::kBlockTop);
    std::vector<Vec3> trace;
    for (int i = 0; i < 900; ++i) {
        if (i == 300) linkObject->setActive(true);
        // Uneven steps, every third one twice as long, make the replay cover changing frame times
        // too.
        w.engine.frame(i % 3 == 0 ? 1.0f / 30 : 1.0f / 60);
        // Positions alternate a, b, so 900 frames give 1800 entries: 1798 is a's last and 1799 is
        // b's.
        trace.push_back(a->transform().position());
        trace.push_back(b->transform().position());
    }
    return trace;
}

TEST(NavMeshAgent, SameInputsGiveBitIdenticalPositions) {
    const std::vector<Vec3> first = runScenario();
    const std::vector<Vec3> second = runScenario();
    ASSERT_EQ(first.size(), second.size());
    // Compares raw bytes, so the smallest rounding difference fails, and so would 0 against -0,
    // which == accepts.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vec3)), 0);
    EXPECT_NEAR(first[first.size() - 2].y, 3.0f, 0.1f);  // a got up the stair
    EXPECT_NEAR(first.back().y, 1.5f, 0.1f);             // b took the link once it opened
}

}  // namespace
