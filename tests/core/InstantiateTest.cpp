/*
 * Checks how game objects are copied, removed after a delay and placed in a hierarchy. Each test
 * builds its own world through EngineFixture, sets up a few objects and compares references,
 * positions or scales, with small tolerances where rotation or scaling rounds. The copying test
 * depends on its order: references are wired on an inactive template first, then it is copied, and
 * the copy is activated before its component is expected to be created.
 */
#include <gtest/gtest.h>

#include "Probes.h"
#include "platform/core/Instantiate.h"

using namespace nd;
using namespace ndtest;

TEST(Instantiate, InternalReferencesPointIntoTheCopy) {
    EngineFixture f;
    GameObject* outside = f.world.createObject("Outside");
    GameObject* tmpl = f.world.createObject("Template");
    tmpl->setActive(false);
    GameObject* part = f.world.createObject("Part", tmpl);
    part->setTag("Apple");
    auto* rootTicker = tmpl->addComponent<Ticker>();
    auto* partTicker = part->addComponent<Ticker>();
    rootTicker->target.reset(part);
    rootTicker->peer.reset(partTicker);
    // One reference inside the template and one outside it, in the same list, so remapping has to
    // be decided for each element. Part's own ticker also points outside, which covers components
    // below the root.
    rootTicker->list = {Ref<GameObject>(part), Ref<GameObject>(outside)};
    rootTicker->speed = 9;
    partTicker->target.reset(outside);

    GameObject* copy = instantiate(*tmpl, Vec3(1, 2, 3), eulerToQuat({0, 90, 0}));
    EXPECT_FALSE(copy->activeSelf()) << "the copy keeps the template's active flag";
    copy->setActive(true);
    auto* copyTicker = copy->getComponent<Ticker>();
    GameObject* copyPart = copy->findChild("Part");
    ASSERT_NE(copyPart, nullptr);
    EXPECT_EQ(copyPart->tag(), "Apple");
    EXPECT_EQ(copyTicker->target.get(), copyPart);
    // Component references are redirected like object references: the peer is the ticker on the
    // copied Part, not the template's.
    EXPECT_EQ(copyTicker->peer.get(), copyPart->getComponent<Ticker>());
    EXPECT_EQ(copyTicker->list[0].get(), copyPart);
    EXPECT_EQ(copyTicker->list[1].get(), outside);
    EXPECT_EQ(copyPart->getComponent<Ticker>()->target.get(), outside);
    EXPECT_FLOAT_EQ(copyTicker->speed, 9);
    EXPECT_NEAR(glm::distance(copy->transform().position(), Vec3(1, 2, 3)), 0, 1e-6);
    // A yaw of 90 degrees turns the forward axis from +z to +x.
    EXPECT_NEAR(glm::distance(copy->transform().forward(), Vec3(1, 0, 0)), 0, 1e-6);
    EXPECT_TRUE(copyTicker->created());
    EXPECT_FALSE(rootTicker->created()) << "the template itself stays uncreated";
}

TEST(Instantiate, DelayedRemovalCountsGameTime) {
    EngineFixture f;
    GameObject* o = f.world.createObject("Shot");
    Ref<GameObject> ref(o);
    f.world.destroy(o, 0.5f);
    // Half a second is 30 frames, so the object must survive the 29th and be gone after the 30th;
    // the reference then tests false by itself.
    f.frames(29);
    EXPECT_TRUE(ref);
    f.frames(1);
    EXPECT_FALSE(ref);
}

TEST(Transform, EulerAnglesAndAxes) {
    EngineFixture f;
    GameObject* parent = f.world.createObject("p");
    GameObject* child = f.world.createObject("c", parent);
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    child->transform().setLocalPosition({0, 0, 2});
    // The parent's yaw turns the child's local (0, 0, 2) into (2, 0, 0), and adding the parent's x
    // of 10 gives 12.
    EXPECT_NEAR(glm::distance(child->transform().position(), Vec3(12, 0, 0)), 0, 1e-5);
    const Vec3 e = quatToEuler(eulerToQuat({30, 45, 10}));
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 45, 1e-3);
    EXPECT_NEAR(e.z, 10, 1e-3);
    // A negative angle reads back wrapped by a full turn: -20 becomes 340. Code that compares
    // angles has to allow for this.
    EXPECT_NEAR(quatToEuler(eulerToQuat({-20, 0, 0})).x, 340, 1e-3);
    child->setParent(nullptr);
    EXPECT_NEAR(glm::distance(child->transform().position(), Vec3(12, 0, 0)), 0, 1e-5)
        << "unparenting keeps the world pose";
    // A leading slash names a path from the root; a bare name finds the object without one.
    EXPECT_EQ(f.world.find("/p"), parent);
    EXPECT_EQ(f.world.find("c"), child);
}

TEST(Transform, ParentingKeepsTheWorldSizeUnlessToldNotTo) {
    // A figure carried by a small, shrunken holder (a bubble at a tenth of its model's size)
    // keeps its own size in the world, and has it again when let go.
    EngineFixture f;
    GameObject* holder = f.world.createObject("holder");
    holder->transform().setLocalScale({0.1f, 0.1f, 0.1f});
    GameObject* figure = f.world.createObject("figure");
    figure->transform().setLocalScale({1, 2, 1});
    // To stay (1, 2, 1) in the world under a holder of 0.1, the local scale has to become (10, 20,
    // 10). Doubling the holder to 0.2 then gives (2, 4, 2).
    figure->setParent(holder, true);
    EXPECT_NEAR(glm::distance(figure->transform().lossyScale(), Vec3(1, 2, 1)), 0, 1e-5);
    holder->transform().setLocalScale({0.2f, 0.2f, 0.2f});
    EXPECT_NEAR(glm::distance(figure->transform().lossyScale(), Vec3(2, 4, 2)), 0, 1e-5)
        << "a carried figure grows with its holder";
    figure->setParent(nullptr, true);
    EXPECT_NEAR(glm::distance(figure->transform().localScale(), Vec3(2, 4, 2)), 0, 1e-5);
    // With false the local scale stays (2, 4, 2), so under the 0.2 holder the figure shrinks to
    // (0.4, 0.8, 0.4) in the world.
    figure->setParent(holder, false);
    EXPECT_NEAR(glm::distance(figure->transform().localScale(), Vec3(2, 4, 2)), 0, 1e-5)
        << "without the world pose kept, the local values stay as they are";
}
