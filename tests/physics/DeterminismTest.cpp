// The same scene and inputs give bit-identical poses and the same events, run after run.
#include <gtest/gtest.h>

#include <cstring>

#include "PhysicsFixture.h"
#include "platform/core/GameObject.h"

using namespace nd;
using namespace phystest;

namespace {

struct Outcome {
    std::vector<float> poses;
    std::vector<std::string> events;
};

// Builds everything in a fresh fixture, so nothing carries over from one run to the next.
Outcome simulate() {
    PhysicsFixture f;
    f.box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    f.box("Volume", {0, 1, 0}, {3, 2, 3}, true);
    std::vector<GameObject*> movers;
    for (int i = 0; i < 30; ++i) {
        // Five columns along x in layers 0.6 m apart: i = 7 lands at (-0.1, 1.6, 0.3) and, being
        // odd, is a box.
        const Vec3 at{float(i % 5) * 0.45f - 1, 1 + float(i / 5) * 0.6f, float(i % 3) * 0.3f};
        GameObject* o = i % 2 ? f.box("Box" + std::to_string(i), at, {0.4f, 0.4f, 0.4f})
                              : f.sphere("Ball" + std::to_string(i), at, 0.2f);
        f.body(o, 1 + float(i % 4), true)->setAngularVelocity({0.1f * float(i), 0, 0});
        movers.push_back(o);
    }
    GameObject* pusher = f.box("Pusher", {-4, 0.5f, 0}, {0.5f, 1, 2});
    f.body(pusher, 1, false, true);
    CharacterController* walker = f.mover("Walker", {3, 1, -3});
    movers.push_back(pusher);
    movers.push_back(&walker->gameObject());
    auto* log = f.world.find("Volume")->addComponent<ContactLog>();
    for (int s = 0; s < 300; ++s) {
        // Over 300 steps the pusher travels 6 m, from x = -4 to 2, straight through the pile.
        pusher->transform().translate({0.02f, 0, 0});
        walker->move({-0.03f, -0.05f, 0.02f});
        f.step();
    }
    Outcome run;
    for (GameObject* o : movers) {
        const Vec3 p = o->transform().position();
        const Quat q = o->transform().rotation();
        // Seven floats for each object, always in the order of movers, so both runs line up.
        run.poses.insert(run.poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    run.events = log->lines;
    return run;
}

TEST(Determinism, TwoRunsAreBitIdentical) {
    const Outcome a = simulate();
    const Outcome b = simulate();
    ASSERT_EQ(a.poses.size(), b.poses.size());
    // Compares bits rather than values, so even 0 and -0 would count as different. The size check
    // above keeps the read within both arrays.
    EXPECT_EQ(std::memcmp(a.poses.data(), b.poses.data(), a.poses.size() * sizeof(float)), 0);
    EXPECT_EQ(a.events, b.events);
    // Two empty logs would be equal too, so the comparison needs some events to mean anything.
    EXPECT_FALSE(a.events.empty());
}

}  // namespace
