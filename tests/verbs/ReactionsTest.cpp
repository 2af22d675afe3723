// What a thrown copy, a shot or a bubble does on reaching the neighbour, level by level, and
// what a miss costs.
#include <gtest/gtest.h>

#include "VerbsFixture.h"
#include "neighbour_world/DetectEnemy.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/IncreaseBubbleSize.h"

namespace ndtest {

// Gives the neighbour the three parts a reaction acts on besides his brain. The pointers stay null
// until enter has run, because the constructor only stores the callback that adds the parts.
struct ReactionsTest : VerbsFixture {
    nd::CapsuleCollider* catchVolume = nullptr;
    nd::Animator* anim = nullptr;
    nd::NavMeshAgent* legs = nullptr;

    ReactionsTest() {
        content = [this](nd::World&) {
            catchVolume = neighbour->addComponent<nd::CapsuleCollider>();
            catchVolume->isTrigger = true;
            anim = neighbour->addComponent<nd::Animator>();
            legs = neighbour->addComponent<nd::NavMeshAgent>();
        };
    }
    // Starts the level, then sets known speeds and distances; play has to come first, since the
    // callback's parts exist only afterwards. The baseline of 0.5, 4, 10 and 10 differs from what
    // the reactions set, such as a run speed of 2 or a chase distance of 20, so an untouched value
    // shows.
    void enter(int level) {
        play(level);
        brain->real("walkSpeed") = 0.5f;
        brain->real("runSpeed") = 4;
        brain->real("chase_Distance") = 10;
        brain->real("current_Chase_Distance") = 10;
        legs->speed = 4;  // running, as his brain last told his legs
    }
    // Gets no body or collider here: the tests call onTriggerEnter themselves, so no physics has
    // to bring the copy into contact.
    nd::DetectEnemy* thrown() { return make("Copy")->addComponent<nd::DetectEnemy>(); }
};

TEST_F(ReactionsTest, ReachingTheNeighbourByLevel) {
    // Expected state right after the touch. Levels 2, 7 and 15 scare him: run speed drops from 4
    // to 2 and chase distance doubles from 10 to 20. Levels 3 and 9 stun him: both speeds go to 0
    // and the distance stays. Level 5 has no reaction and keeps the numbers from enter.
    struct Row {
        int level;
        const char* opens;  // the script whose OpenDoorsMain runs at once
        float walk, run, chase;
        // `solid` is separate from `stunned` because level 9 stuns him yet leaves his volume a
        // trigger.
        bool fear, stunned, solid;
    };
    const Row rows[] = {
        {2, "Level2_CutScene1", 0.5f, 2, 20, true, false, true},
        {3, nullptr, 0, 0, 10, false, true, true},
        {7, "Level7_CutScene1", 0.5f, 2, 20, true, false, true},
        {9, nullptr, 0, 0, 10, false, true, false},
        {15, "Level15_CutScene1", 0.5f, 2, 20, true, false, true},
        {5, nullptr, 0.5f, 4, 10, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        enter(row.level);
        nd::DetectEnemy* copy = thrown();
        // No frame runs between this and the checks, so the reaction has to be complete when the
        // call returns.
        copy->onTriggerEnter(touching(neighbour));
        // Level 3 names no script here because its doors open after the stun, which the next test
        // checks.
        if (row.opens) {
            EXPECT_EQ(script(row.opens).called("OpenDoorsMain"), 1);
        }
        EXPECT_FLOAT_EQ(brain->real("walkSpeed"), row.walk);
        EXPECT_FLOAT_EQ(brain->real("runSpeed"), row.run);
        EXPECT_FLOAT_EQ(brain->real("chase_Distance"), row.chase);
        EXPECT_FLOAT_EQ(brain->real("current_Chase_Distance"), row.chase);
        EXPECT_EQ(brain->boolean("isEnemyFeelFear"), row.fear);
        EXPECT_EQ(brain->boolean("GotHit"), row.stunned);
        EXPECT_EQ(anim->isTriggerSet("Hit"), row.stunned);
        // A stun stops his legs at once: his resting brain would not.
        EXPECT_FLOAT_EQ(legs->speed, row.stunned ? 0.0f : 4.0f);
        EXPECT_EQ(!catchVolume->isTrigger, row.solid);
        // Set by a hit that had a reaction; the floor touch below loses the level only in the row
        // where it stayed false.
        EXPECT_EQ(copy->isTouchPlayer, row.level != 5);
        // After reaching the neighbour, the floor is no miss (the rows without a reaction miss).
        copy->onTriggerEnter(touching(make("Floor", "Floor")));
        frames(1);
        EXPECT_EQ(lost(), row.level == 5);
    }
}

TEST_F(ReactionsTest, TheStunLastsTwoSecondsThenLevelThreeFleesAndLevelNineWalksOn) {
    enter(3);
    nd::GameObject* trail = make("throwWater_FootStep");
    script("Level3_CutScene1").object("throwWater_FootStep") = trail;
    script("Level3_CutScene1").object("Enemy") = neighbour;
    thrown()->onTriggerEnter(touching(neighbour));
    EXPECT_FALSE(trail->activeSelf());
    EXPECT_TRUE(logged("Bottle hit"));
    // 1.9 s is just inside the two-second stun, and 0.2 s more, 2.1 s in all, is just past it.
    seconds(1.9f);
    EXPECT_TRUE(brain->boolean("GotHit"));
    seconds(0.2f);
    EXPECT_FALSE(brain->boolean("GotHit"));
    EXPECT_EQ(script("Level3_CutScene1").called("OpenDoorsMain"), 1);
    EXPECT_FLOAT_EQ(brain->real("runSpeed"), 2);
    // He recovers only his run speed; walking stays at the 0 the stun left.
    EXPECT_FLOAT_EQ(brain->real("walkSpeed"), 0);
    EXPECT_FLOAT_EQ(brain->real("chase_Distance"), 20);
    EXPECT_TRUE(brain->boolean("isEnemyFeelFear"));

    enter(9);
    script("Level9").object("Enemy") = neighbour;
    nd::DetectEnemy* plate = thrown();
    // One copy that touches the neighbour twice counts twice and runs two recoveries.
    plate->onTriggerEnter(touching(neighbour));
    // Touches at 0 s and 1 s put the two recoveries at 2 s and 3 s; the check after 1.1 s more
    // falls at 2.1 s, between them.
    seconds(1);
    plate->onTriggerEnter(touching(neighbour));
    EXPECT_EQ(script("Level9").integer("TimeEnemyHit"), 2);
    seconds(1.1f);
    EXPECT_FALSE(brain->boolean("GotHit"));  // the first recovery is over
    EXPECT_FLOAT_EQ(brain->real("walkSpeed"), 0.8f);
    // The first recovery has cleared the flag, so it is set again by hand: finding it false at 3.1
    // s shows that the second recovery ran too.
    brain->boolean("GotHit") = true;
    seconds(1);
    EXPECT_FALSE(brain->boolean("GotHit"));  // and the second
    EXPECT_TRUE(logged("AfterAfterHit"));
}

TEST_F(ReactionsTest, AMissByLevel) {
    // Levels 2 and 15 forgive a miss and keep the copy, 5, 13 and 20 lose the level and remove it,
    // and 9 removes it without a loss.
    struct Row {
        int level;
        bool lost, copyGone;
    };
    for (const Row row : {Row{2, false, false}, Row{15, false, false}, Row{5, true, true},
                          Row{13, true, true}, Row{20, true, true}, Row{9, false, true}}) {
        SCOPED_TRACE(row.level);
        enter(row.level);
        if (row.level == 9) script("Level9").object("Enemy") = neighbour;
        nd::DetectEnemy* copy = thrown();
        // The object may be freed by the frame: watch its liveness, not the object.
        const auto copyLife = copy->gameObject().liveness();
        // The wall is given no tag, so this miss does not depend on the Floor tag other tests use.
        copy->onTriggerEnter(touching(make("Wall")));
        frames(1);
        EXPECT_EQ(lost(), row.lost);
        EXPECT_EQ(!copyLife->alive, row.copyGone);
        if (row.level == 9) {
            EXPECT_TRUE(logged("Missed"));
            EXPECT_TRUE(hints->object("YouMissedPan")->activeSelf());
            EXPECT_FALSE(brain->enabled());
        }
    }
}

TEST_F(ReactionsTest, LevelThreesFirstMissedBottleIsASecondChanceAndTheSecondLoses) {
    enter(3);
    nd::GameObject* spare = make("WaterBottle2", "Untagged", false);
    script("Level3_CutScene1").object("WaterBottle2") = spare;
    thrown()->onTriggerEnter(touching(make("Floor", "Floor")));
    frames(1);
    EXPECT_TRUE(spare->activeSelf());
    EXPECT_EQ(dialogs->called("Dialoge4On"), 1);
    EXPECT_TRUE(interactions->boolean("SecondChanceLvl3"));
    EXPECT_FALSE(lost());
    // This is a fresh copy, so the spent chance has to be remembered outside the copy;
    // SecondChanceLvl3 is the flag that was set for it.
    thrown()->onTriggerEnter(touching(make("Floor", "Floor")));
    frames(1);
    EXPECT_TRUE(lost());
    EXPECT_EQ(dialogs->called("Dialoge4On"), 1);
}

TEST_F(ReactionsTest, LevelSeventeensPanOpensTheChainAndIsGone) {
    enter(17);
    nd::GameObject* chain = make("CheckPoints", "Untagged", false);
    script("Level17").object("CheckPoints") = chain;
    nd::DetectEnemy* pan = thrown();
    const auto panLife = pan->gameObject().liveness();  // the pan is freed by the frame
    pan->onTriggerEnter(touching(neighbour));
    frames(1);
    EXPECT_TRUE(chain->activeSelf());
    EXPECT_FLOAT_EQ(brain->real("chase_Distance"), 20);
    EXPECT_EQ(dialogs->called("Dialoge3On"), 1);
    EXPECT_FALSE(panLife->alive);
}

// The bubble: caught, carried up 0.35 units in 0.7 s, let go 2 s later; dialog 2 once.
TEST_F(ReactionsTest, TheBubbleCatchesLiftsAndReleasesTheNeighbour) {
    // Both levels must behave alike; only the script that holds the exit marker differs.
    for (int level : {13, 20}) {
        SCOPED_TRACE(level);
        enter(level);
        const char* name = level == 13 ? "Level13_CutScene1" : "Level20_CutScene1";
        nd::GameObject* exitMarker = make("LevelCompleteMagicEura", "Untagged", false);
        script(name).object("LevelCompleteMagicEura") = exitMarker;
        auto* body = neighbour->addComponent<nd::Rigidbody>();
        body->isKinematic = true;
        neighbour->transform().setPosition({2, 0, 5});

        nd::GameObject* bubble = make("Bubble");
        bubble->transform().setPosition({2, 1.5f, 4});
        auto* bubbleBody = bubble->addComponent<nd::Rigidbody>();
        auto* volume = bubble->addComponent<nd::SphereCollider>();
        volume->isTrigger = true;
        auto* growth = bubble->addComponent<nd::IncreaseBubbleSize>();
        auto* skin = bubble->addComponent<nd::MeshRenderer>();
        nd::GameObject* seat = world().createObject("TransformEnemy", bubble);
        // The seat sets where he hangs: bubble height 1.5 less 0.9 is 0.6, at the bubble's x and
        // z, so he moves from z 5 to z 4.
        seat->transform().setLocalPosition({0, -0.9f, 0});
        auto* reaction = bubble->addComponent<nd::DetectEnemy>();

        reaction->onTriggerEnter(touching(neighbour));
        EXPECT_EQ(neighbour->parent(), bubble);
        EXPECT_FALSE(brain->enabled());
        EXPECT_TRUE(body->isKinematic);
        EXPECT_FALSE(body->useGravity);
        EXPECT_TRUE(bubbleBody->isKinematic);
        EXPECT_FALSE(growth->enabled());
        EXPECT_TRUE(anim->getBool("Falling")) << "the captured pose";
        EXPECT_NEAR(glm::length(neighbour->transform().position() - nd::Vec3{2, 0.6f, 4}), 0, 1e-5f);
        EXPECT_FALSE(reaction->isTouchPlayer);

        // Past the 0.7 s lift but short of the release at 2.7 s.
        seconds(1);
        EXPECT_FALSE(reaction->MoveUpward);
        EXPECT_FALSE(volume->enabled());
        EXPECT_NEAR(bubble->transform().position().y, 1.5f + 0.35f, 0.01f);
        EXPECT_EQ(neighbour->parent(), bubble);  // held up there
        // 2.8 s after the catch, just past 0.7 + 2 = 2.7 s.
        seconds(1.8f);
        EXPECT_EQ(neighbour->parent(), nullptr);
        EXPECT_FALSE(skin->enabled());
        EXPECT_FALSE(body->isKinematic);
        EXPECT_TRUE(body->useGravity);
        EXPECT_TRUE(brain->enabled());
        EXPECT_FLOAT_EQ(brain->real("chase_Distance"), 100);
        EXPECT_FLOAT_EQ(brain->real("current_Chase_Distance"), 100);
        EXPECT_FALSE(anim->getBool("Falling"));
        EXPECT_TRUE(anim->getBool("run"));
        EXPECT_TRUE(exitMarker->activeSelf());
        EXPECT_EQ(dialogs->called("Dialoge2On"), 1);

        // Caught again by the same bubble: no second dialog.
        reaction->onTriggerEnter(touching(neighbour));
        // Longer than a whole catch of 2.7 s, so a repeated dialog would have shown by now.
        seconds(3);
        EXPECT_EQ(dialogs->called("Dialoge2On"), 1);
    }
}

}  // namespace ndtest
