// Level 1's staging from its opening to the way out, on a small level screen: the opening
// cutscene, dialog 1 with the player kept away until it closes, the neighbour's start and first
// patrol goals, the trail to the alarm, cutscene 2 and the guidance after it, one goal at a time.
#include <algorithm>

#include <gtest/gtest.h>

#include "game_flow/LevelEvents.h"
#include "game_flow/LevelScript.h"
#include "game_flow/ModalPanel.h"
#include "front_end/MissionUI.h"
#include "levels/Level1_Cutscene1.h"
#include "neighbour_world/NeighbourAi.h"
#include "platform/animation/Animator.h"
#include "platform/core/Reflection.h"

#include "LevelScreenFixture.h"

namespace ndtest {

struct Level1Test : LevelScreenFixture {
    nd::Level1_Cutscene1* script = nullptr;
    nd::GameObject* enemy = nullptr;
    nd::GameObject* marker = nullptr;
    nd::GameObject* start = nullptr;
    nd::Animator* storeRoomDoor = nullptr;

    Level1Test() {
        more = [this](nd::World& w) {
            nd::GameObject* root = scenes.levelRoots[0];
            script = root->addComponent<nd::Level1_Cutscene1>();
            script->Cutscene1Offtime = 2;
            script->Cutscene2Offtime = 3;
            script->Player = rootNamed(w, "Player");
            enemy = w.createObject("Enemy", nullptr, false);
            enemy->addComponent<nd::NeighbourAi>();
            script->Enemy = enemy;
            script->Playerthings = FlowScenes::child(w, root, "Playerthings");
            script->ClosedMainDoor = FlowScenes::child(w, root, "ClosedMainDoor");
            script->StoreRoomDoor = FlowScenes::child(w, root, "StoreRoomDoor");
            storeRoomDoor = script->StoreRoomDoor->addComponent<nd::Animator>();
            script->Cutscene1 = FlowScenes::child(w, root, "Cutscene1", false);
            script->Cutscene2 = FlowScenes::child(w, root, "Cutscene2", false);
            marker = FlowScenes::child(w, root, "EnemyTransFormPosition");
            marker->transform().setLocalPosition({4, 0, -3});
            script->EnemyTransFormPosition = marker;
            script->LevelCompleteMagicEuraParticle =
                FlowScenes::child(w, root, "LevelCompleteMagicEuraParticle", false);
            script->fireAlarm_FootStep = FlowScenes::child(w, root, "fireAlarm_FootStep", false);
            script->escape_FootStep = FlowScenes::child(w, root, "escape_FootStep", false);
            script->lockDoor = outlined(w, root, "lockDoor");
            script->panelParticle = FlowScenes::child(w, root, "panelParticle");
            script->panel = outlined(w, root, "panel");
            script->panel->getComponent<nd::OutlineHighlight>()->setEnabled(true);
            script->HintKey = hintKey;
            hintKey->setTag("StoreKeyWhite");
            start = FlowScenes::child(w, root, "EnemyStart");
            start->transform().setLocalPosition({-4, 0, 5});
            script->EnemyStart = start;
            for (const char* name : {"P1", "P2"})
                script->EnemyPatrolPoints.emplace_back(FlowScenes::child(w, root, name));
            for (auto [field, name] : {std::pair{&script->StoreRoomGlow, "StoreRoomGlow"},
                                       {&script->key_FootStep, "key_FootStep"},
                                       {&script->KeyGlow, "KeyGlow"},
                                       {&script->exit_FootStep, "exit_FootStep"}})
                *field = FlowScenes::child(w, root, name, false);
        };
    }

    bool on(const nd::Ref<nd::GameObject>& o) { return o->activeSelf(); }
    nd::NeighbourAi& ai() { return *enemy->getComponent<nd::NeighbourAi>(); }
};

TEST_F(Level1Test, FromTheOpeningToTheWayOut) {
    play(1);
    ASSERT_EQ(nd::Level1_Cutscene1::instance.tryGet(), script);
    ASSERT_EQ(nd::LevelScript::find(1, "Level1_Cutscene1").component(), script);

    // The opening: only the cutscene plays; the neighbour waits at his start.
    EXPECT_EQ(enemy->transform().position(), start->transform().position());
    EXPECT_FALSE(on(script->Player));
    EXPECT_FALSE(on(script->Playerthings));
    EXPECT_FALSE(on(script->Enemy));
    EXPECT_FALSE(on(script->ClosedMainDoor));
    EXPECT_TRUE(on(script->Cutscene1));
    EXPECT_FALSE(dialogs().Dialouge1->activeSelf());

    // Waits stand still while time does.
    engine.time().timeScale = 0;
    seconds(3);
    EXPECT_TRUE(on(script->Cutscene1));
    engine.time().timeScale = 1;
    // Its end: dialog 1, and the mission panel makes way for it (one panel at a time).
    seconds(2.1f);
    EXPECT_FALSE(on(script->Cutscene1));
    EXPECT_TRUE(dialogs().Dialouge1->activeSelf());
    auto* mission = engine.world().findObjectOfType<nd::MissionUI>();
    EXPECT_TRUE(nd::ModalPanel::waiting(*mission->panelMission));
    EXPECT_FALSE(on(script->Player));  // the player stays away while dialog 1 shows

    // The dialog's close control: the dialog goes, the player and the neighbour come back.
    dialogs().Dialogesoff();
    script->Dialog1Close();
    EXPECT_TRUE(mission->panelMission->activeSelf()) << "the mission comes back after dialog 1";
    mission->btnCloseBriefing();
    EXPECT_TRUE(on(script->Player));
    EXPECT_TRUE(on(script->Enemy));
    EXPECT_FALSE(on(script->ClosedMainDoor));
    EXPECT_TRUE(on(script->fireAlarm_FootStep));
    EXPECT_FALSE(dialogs().Dialouge1->activeSelf());
    ASSERT_EQ(ai().patrolPoints.size(), 2u);
    EXPECT_EQ(ai().patrolPoints[0].tryGet(), script->EnemyPatrolPoints[0].tryGet());

    // The alarm: cutscene 2 with the neighbour at its marker, everyone else away.
    script->CutScene2On();
    EXPECT_FALSE(outlineOn(script->panel));
    EXPECT_FALSE(on(script->panelParticle));
    EXPECT_FALSE(on(script->Player));
    EXPECT_FALSE(on(script->Enemy));
    EXPECT_FALSE(on(script->StoreRoomDoor));
    EXPECT_TRUE(on(script->Cutscene2));
    EXPECT_EQ(enemy->transform().position(), marker->transform().position());
    EXPECT_TRUE(ai().patrolPoints.empty()) << "from the landing he patrols at random";
    seconds(2.9f);
    EXPECT_TRUE(on(script->Cutscene2));
    seconds(0.2f);

    // After it: back in play, the main door closed again, dialog 3, and the guidance at its
    // first goal, the store room's door.
    EXPECT_FALSE(on(script->Cutscene2));
    EXPECT_TRUE(on(script->StoreRoomDoor));
    EXPECT_TRUE(on(script->Player));
    EXPECT_TRUE(on(script->Enemy));
    EXPECT_FALSE(on(script->Playerthings));  // never back in this level
    EXPECT_TRUE(on(script->ClosedMainDoor));
    // Each goal glows in its turn: the door, the key once the door is open, the back door once
    // the key is taken (retagged at the press).
    using Goal = nd::Level1_Cutscene1::Goal;
    const struct {
        Goal goal;
        std::vector<const nd::Ref<nd::GameObject>*> lit;
    } steps[] = {
        {Goal::StoreRoom, {&script->StoreRoomGlow, &script->escape_FootStep}},
        {Goal::Key, {&script->KeyGlow, &script->key_FootStep}},
        {Goal::Exit, {&script->LevelCompleteMagicEuraParticle, &script->exit_FootStep}},
    };
    const nd::Ref<nd::GameObject>* guides[] = {
        &script->StoreRoomGlow, &script->escape_FootStep, &script->KeyGlow,
        &script->key_FootStep, &script->LevelCompleteMagicEuraParticle, &script->exit_FootStep};
    for (const auto& step : steps) {
        if (step.goal == Goal::Key) storeRoomDoor->setBool("OpenDoor", true);
        if (step.goal == Goal::Exit) script->HintKey->setTag("Untagged");
        frames(1);
        SCOPED_TRACE(int(step.goal));
        EXPECT_EQ(script->goal(), step.goal);
        for (const nd::Ref<nd::GameObject>* g : guides)
            EXPECT_EQ(on(*g), std::find(step.lit.begin(), step.lit.end(), g) != step.lit.end())
                << (*g)->name();
        EXPECT_EQ(outlineOn(script->HintKey), step.goal != Goal::StoreRoom);
    }
    EXPECT_TRUE(dialogs().Dialouge3->activeSelf());
    EXPECT_FALSE(gm().playerControls->activeSelf());
    EXPECT_FLOAT_EQ(ai().chase_Distance, 2);
    EXPECT_FLOAT_EQ(ai().current_Chase_Distance, 2);
    EXPECT_TRUE(nd::Log::get().errors().empty());

    // The key hint's own operation outlines the key; the rewarded one does the same.
    script->HintKey->getComponent<nd::OutlineHighlight>()->setEnabled(false);
    script->KeyHintReward();
    EXPECT_TRUE(outlineOn(script->HintKey));
}

TEST_F(Level1Test, MissingContentIsOneLineAndTheLevelGoesOn) {
    more = [this, staging = more](nd::World& w) {
        staging(w);
        script->ClosedMainDoor.reset();
        script->panel->removeComponent(script->panel->getComponent<nd::OutlineHighlight>());
    };
    play(1);
    const auto& errors = nd::Log::get().errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("/Levels/Level01 Level1_Cutscene1.start: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("Level1_Cutscene1.ClosedMainDoor: not set"), std::string::npos);
    EXPECT_TRUE(on(script->Cutscene1));  // the steps after the missing one ran

    script->CutScene2On();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("Level1_Cutscene1.panel: /Levels/Level01/panel has no OutlineHighlight"),
              std::string::npos) << errors[1];
    EXPECT_TRUE(on(script->Cutscene2));
}

TEST_F(Level1Test, OtherLevelsFindNoLevel1Script) {
    play(2);  // level 1's root stays off: its script is never created
    EXPECT_FALSE(nd::LevelScript::find(1, "Level1_Cutscene1"));
    EXPECT_FALSE(nd::LevelScript::find(2, "Level1_Cutscene1"));
    nd::LevelScript::find(1, "Level1_Cutscene1").call("CutScene2On");
    EXPECT_TRUE(nd::Log::get().errors().empty());
}

// The alarm and the key door are the house's, not the level's: the answers to the alarm's use
// and to the white key in the hand point the script at the house's own.
TEST_F(Level1Test, TheAlarmUsedAndTheWhiteKeyHeldPointTheScriptAtTheHousesOwn) {
    nd::GameObject* alarm = nullptr;
    nd::GameObject* door = nullptr;
    more = [this, &alarm, &door, staging = more](nd::World& w) {
        staging(w);
        script->panel.reset();
        script->panelParticle.reset();
        script->lockDoor.reset();
        nd::GameObject* house = w.createObject("House");
        alarm = FlowScenes::child(w, house, "FireAlarm");
        outlined(w, alarm, "panel")->getComponent<nd::OutlineHighlight>()->setEnabled(true);
        FlowScenes::child(w, alarm, "panelParticle");
        door = outlined(w, house, "lockDoor");
        door->setTag("DoorWithKey");
    };
    play(1);
    nd::LevelEventInfo used{nd::LevelEvent::FixtureUsed, "FireAlaram", script, alarm};
    EXPECT_TRUE(nd::tellLevel(used));
    EXPECT_EQ(script->panel.tryGet(), alarm->findChild("panel"));
    EXPECT_FALSE(outlineOn(script->panel));
    EXPECT_FALSE(on(script->panelParticle));
    EXPECT_FALSE(on(script->fireAlarm_FootStep));
    EXPECT_TRUE(on(script->Cutscene2));

    nd::LevelEventInfo held{nd::LevelEvent::ItemInHand, "StoreKeyWhite", script};
    EXPECT_TRUE(nd::tellLevel(held));
    EXPECT_EQ(script->lockDoor.tryGet(), door);
    EXPECT_TRUE(outlineOn(script->lockDoor));
}

}  // namespace ndtest
