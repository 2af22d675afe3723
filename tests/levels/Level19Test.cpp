// Level 19's script and its heating vent: the opening, the vent's run per entry (two entries
// within two seconds run it twice and the vent goes only after the second), what a run does to
// the neighbour and the level, and the pepper cloud kept at his head.
#include <gtest/gtest.h>

#include "levels/Level19_CutScene1.h"
#include "levels/Level19_TriggerEnterPowder.h"
#include "platform/core/Contact.h"

#include "LevelScreenFixture.h"

namespace ndtest {

struct Level19Test : LevelScreenFixture {
    nd::Level19_CutScene1* script = nullptr;
    nd::Level19_TriggerEnterPowder* vent = nullptr;
    nd::NeighbourAi* ai = nullptr;
    nd::GameObject* body = nullptr;  // the player's body, as the vent's volume meets it
    nd::GameObject* stranger = nullptr;

    Level19Test() {
        more = [this](nd::World& w) {
            nd::GameObject* root = scenes.levelRoots[18];
            script = root->addComponent<nd::Level19_CutScene1>();
            script->Cutscene1Offtime = 1;
            script->Player = rootNamed(w, "Player");
            ai = fieldsOnlyNeighbour(w);
            script->Enemy = &ai->gameObject();
            for (const char* name : {"Fridge", "Oven"})
                script->EnemyPatrolPoints.emplace_back(FlowScenes::child(w, root, name));
            for (auto [ref, name, on] :
                 {std::tuple{&script->Playerthings, "Playerthings", true},
                  {&script->Cutscene1, "Cutscene1", false},
                  {&script->MagicEuraForPowder, "MagicEuraForPowder", false},
                  {&script->CheckPoints, "CheckPoints", false},
                  {&script->ParticlePowder, "ParticlePowder", false}})
                *ref = FlowScenes::child(w, root, name, on);
            nd::GameObject* volume = FlowScenes::child(w, script->MagicEuraForPowder.get(), "Vent");
            vent = volume->addComponent<nd::Level19_TriggerEnterPowder>();
            body = w.createObject("Body");
            body->setTag("Player");
            stranger = w.createObject("Ball");
        };
    }
    bool on(const nd::Ref<nd::GameObject>& o) { return o->activeSelf(); }
    void enter(nd::GameObject* who) {
        nd::Contact c;
        c.other = who;
        nd::dispatchContact(vent->gameObject(), nd::ContactKind::TriggerEnter, c);
    }
    // Past the opening, dialog 1 closed and the pepper in hand (its glow shown).
    void toTheVent() {
        play(19);
        seconds(1.1f);
        dialogs().Dialogesoff();
        script->MagicEuraForPowder->setActive(true);
    }
};

TEST_F(Level19Test, TheOpeningBringsBackThePlayerAndTheNeighbourButNotHisThings) {
    play(19);
    EXPECT_FALSE(on(script->Player));
    EXPECT_FALSE(on(script->Playerthings));
    EXPECT_FALSE(on(script->Enemy));
    EXPECT_TRUE(on(script->Cutscene1));
    seconds(1.1f);
    EXPECT_TRUE(on(script->Player));
    EXPECT_TRUE(on(script->Enemy));
    EXPECT_FALSE(on(script->Playerthings));
    EXPECT_FALSE(on(script->Cutscene1));
    EXPECT_TRUE(dialogs().Dialouge1->activeSelf());
}

// Until the pepper he cooks: his first patrol goals are the level's kitchen markers, in order,
// and he hears only who comes close.
TEST_F(Level19Test, AfterTheOpeningHeCooksInHisKitchenAndHearsOnlyCloseBy) {
    play(19);
    EXPECT_TRUE(ai->patrolPoints.empty()) << "not before the opening is over";
    seconds(1.1f);
    ASSERT_EQ(ai->patrolPoints.size(), 2u);
    EXPECT_EQ(ai->patrolPoints[0].tryGet(), script->EnemyPatrolPoints[0].tryGet());
    EXPECT_EQ(ai->patrolPoints[1].tryGet(), script->EnemyPatrolPoints[1].tryGet());
    EXPECT_FLOAT_EQ(ai->chase_Distance, nd::Level19_CutScene1::kChaseWhileCooking);
    EXPECT_FLOAT_EQ(ai->current_Chase_Distance, nd::Level19_CutScene1::kChaseWhileCooking);
    EXPECT_TRUE(nd::Log::get().errors().empty());
}

TEST_F(Level19Test, TwoEntriesWithinTwoSecondsRunTheVentTwiceThenItIsGone) {
    toTheVent();
    enter(stranger);  // only the player tips the pepper in
    enter(body);
    seconds(1.0f);
    enter(body);
    EXPECT_EQ(vent->runsUnderWay(), 2);
    seconds(0.9f);
    EXPECT_FLOAT_EQ(ai->chase_Distance, nd::Level19_CutScene1::kChaseWhileCooking)
        << "nothing before two seconds";
    EXPECT_FALSE(on(script->ParticlePowder));

    seconds(0.2f);  // the first run is over
    EXPECT_FLOAT_EQ(ai->chase_Distance, 100);
    EXPECT_FLOAT_EQ(ai->current_Chase_Distance, 100);
    EXPECT_FLOAT_EQ(ai->runSpeed, nd::Level19_TriggerEnterPowder::kBlindedRunSpeed);
    EXPECT_TRUE(on(script->ParticlePowder));
    EXPECT_TRUE(on(script->CheckPoints));
    EXPECT_TRUE(dialogs().Dialouge3->activeSelf());
    EXPECT_TRUE(vent->gameObject().activeSelf()) << "the second run still waits on the vent";

    dialogs().Dialogesoff();
    ai->chase_Distance = ai->current_Chase_Distance = 3;  // something else wrote them meanwhile
    seconds(1.0f);  // the second run is over
    EXPECT_TRUE(dialogs().Dialouge3->activeSelf()) << "dialog 3 a second time";
    EXPECT_FLOAT_EQ(ai->chase_Distance, 100);
    EXPECT_FALSE(vent->gameObject().activeSelf());
    EXPECT_EQ(vent->runsUnderWay(), 0);
    EXPECT_TRUE(nd::Log::get().errors().empty());
}

TEST_F(Level19Test, OneEntryRunsOnceAndTheCloudStaysAtTheNeighboursHead) {
    toTheVent();
    script->Enemy->transform().setPosition({4, 0, 9});
    frames(1);
    EXPECT_NE(script->ParticlePowder->transform().position().x, 4) << "no cloud before the pepper";
    enter(body);
    seconds(2.1f);
    EXPECT_FALSE(vent->gameObject().activeSelf());
    dialogs().Dialogesoff();
    seconds(3);
    EXPECT_FALSE(dialogs().Dialouge3->activeSelf()) << "one entry, one dialog 3";

    script->Enemy->transform().setPosition({7, 3, 2});
    frames(1);
    const nd::Vec3 cloud = script->ParticlePowder->transform().position();
    EXPECT_FLOAT_EQ(cloud.x, 7);
    EXPECT_FLOAT_EQ(cloud.y, 3 + nd::Level19_CutScene1::kCloudHeight);
    EXPECT_FLOAT_EQ(cloud.z, 2);
}

TEST_F(Level19Test, AVentWithoutItsLevelLogsAndStillGoes) {
    toTheVent();
    script->ParticlePowder = nullptr;  // content the scene left out
    enter(body);
    seconds(2.1f);
    EXPECT_FLOAT_EQ(ai->chase_Distance, 100);
    EXPECT_TRUE(dialogs().Dialouge3->activeSelf());
    EXPECT_FALSE(vent->gameObject().activeSelf());
    EXPECT_FALSE(nd::Log::get().errors().empty());
}

}  // namespace ndtest
