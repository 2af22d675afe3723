// Fixture doors (opened by their own animation parameter, as the player's use key does) and the
// neighbour's paths: a shut one keeps him on his side of it, opened it lets him through; the two
// leaves of a double door keep the doorway shut while either is shut.
#include <gtest/gtest.h>

#include <algorithm>

#include "neighbour_world/DoorNavBlock.h"
#include "platform/navigation/NavMesh.h"

#include "NeighbourWorld.h"

namespace ndtest {

namespace {

using nd::NeighbourAii;

// The neighbour world's doorway with fixture doors in it: one leaf, or two halves of a double
// door, each with its own animator and an obstacle over the whole doorway.
struct FixtureDoorWorld : NeighbourWorld {
    bool doubleDoor = false;
    nd::GameObject* secondLeaf = nullptr;

    FixtureDoorWorld() {
        scenes.extra = [this](std::string_view scene, nd::World& w) {
            if (scene != "GamePlay") return;
            build(w);
            if (doubleDoor) {
                doorLeaf->transform().setLocalPosition({0, 1.05f, -0.3f});
                doorLeaf->getComponent<nd::BoxCollider>()->size = {0.1f, 2.1f, 0.6f};
                doorLeaf->getComponent<nd::NavMeshObstacle>()->center = {0, 0, 0.3f};
                secondLeaf = box(w, doorLeaf->parent(), "SecondLeaf", {-0.05f, 0, 0}, {0.05f, 2.1f, 0.6f});
                auto* obstacle = secondLeaf->addComponent<nd::NavMeshObstacle>();
                obstacle->size = {0.8f, 2.1f, 1.2f};
                obstacle->center = {0, 0, -0.3f};
                makeFixture(*secondLeaf);
            }
            makeFixture(*doorLeaf);
        };
    }
    static void makeFixture(nd::GameObject& leaf) {
        leaf.addComponent<nd::Animator>();
        leaf.addComponent<nd::DoorNavBlock>();
    }
    static void setOpen(nd::GameObject& leaf, bool open) {
        leaf.getComponent<nd::Animator>()->setBool("OpenDoor", open);
    }
    bool wayThrough() {
        frames(1);
        nd::NavPath path;
        return nav.findPath({-2, 0, 0}, {2, 0, 0}, path);
    }
};

}  // namespace

// The neighbour chases the player behind the shut door: he stops in front of it, his body clear
// of the door's own collider (his agent keeps him off the doorway's floor; physics would not,
// since his body is kinematic), and comes through to catch once the door is opened.
TEST_F(FixtureDoorWorld, AShutDoorHoldsTheNeighbourUntilItIsOpened) {
    enemyStart = {-3, 0, 0};
    start(1, {2, 0, 0});
    ai->chase_Distance = ai->current_Chase_Distance = 10;
    float nearest = 10;
    for (int i = 0; i < 60 * 6; ++i) {
        frames(1);
        nearest = std::min(nearest, -enemyAt().x);
    }
    EXPECT_EQ(ai->enemyState, NeighbourAii::CHASE);
    EXPECT_FALSE(ai->caught());
    EXPECT_GT(nearest, 0.3f);                                          // the leaf is 0.05 thick
    EXPECT_LT(glm::distance(enemyAt(), nd::Vec3(-0.5f, 0, 0)), 1.0f);  // waiting at the door

    setOpen(*doorLeaf, true);
    seconds(3);
    EXPECT_TRUE(ai->caught());
}

// Each row's switch is made in turn on one doorway: through only while no leaf is shut.
TEST_F(FixtureDoorWorld, ADoubleDoorStaysShutWhileEitherLeafIs) {
    doubleDoor = true;
    start(1, {4, 0, 2});
    ai->walkSpeed = ai->runSpeed = 0;
    struct Step {
        const char* what;
        bool firstOpen, secondOpen, firstShown;
        bool through;
    };
    const Step steps[] = {
        {"both shut", false, false, true, false},
        {"first open", true, false, true, false},
        {"second open too", true, true, true, true},
        {"first shut again", false, true, true, false},
        {"first hidden", false, true, false, true},
        {"second shut, first hidden", false, false, false, false},
        {"first shown open, second open", true, true, true, true},
    };
    for (const Step& s : steps) {
        setOpen(*doorLeaf, s.firstOpen);
        setOpen(*secondLeaf, s.secondOpen);
        doorLeaf->setActive(s.firstShown);
        EXPECT_EQ(wayThrough(), s.through) << s.what;
    }
}

}  // namespace ndtest
