#pragma once
// The level screen with one of the levels whose checkpoint chain the script counts and which
// moves the neighbour out of the way in its opening (21, 22): the script on its root with the
// fields both levels share, the neighbour's brain on a switched-off `Enemy` (only its fields
// matter here), and the checks both levels make from the fifth checkpoint on.
#include <functional>
#include <tuple>

#include <gtest/gtest.h>

#include "neighbour_world/NeighbourAi.h"

#include "LevelScreenFixture.h"

namespace ndtest {

template <class Script, int Level>
struct CountedChainFixture : LevelScreenFixture {
    Script* script = nullptr;
    nd::NeighbourAi* ai = nullptr;
    nd::Vec3 enemyPlace{2.8f, 0, 12.2f};  // where the opening puts the neighbour
    float distanceBeforeFifth = 10;        // his chase distance until the fifth checkpoint

    CountedChainFixture() {
        more = [this](nd::World& w) {
            nd::GameObject* root = scenes.levelRoots[Level - 1];
            script = root->template addComponent<Script>();
            script->Cutscene1Offtime = 1;
            script->Player = rootNamed(w, "Player");
            nd::GameObject* enemy = w.createObject("Enemy", nullptr, false);
            ai = enemy->addComponent<nd::NeighbourAi>();
            ai->setEnabled(false);  // no house to walk in here: only its fields matter
            script->Enemy = enemy;
            for (auto [ref, name, on] :
                 {std::tuple{&script->Playerthings, "Playerthings", true},
                  {&script->Cutscene1, "Cutscene1", false},
                  {&script->OpenUpperRoomRight, "OpenUpperRoomRight", false},
                  {&script->ClosedUpperRoomRight, "ClosedUpperRoomRight", true},
                  {&script->UpperRoomDoorWithStairs, "UpperRoomDoorWithStairs", true}})
                *ref = FlowScenes::child(w, root, name, on);
            nd::GameObject* marker = FlowScenes::child(w, root, "EnemyTransFormPosition");
            marker->transform().setPosition(enemyPlace);
            script->EnemyTransFormPosition = marker;
        };
    }

    bool on(const nd::Ref<nd::GameObject>& o) { return o->activeSelf(); }

    // The opening: everyone away, the neighbour moved, the stair room's door open; then, at the
    // end of cutscene 1, all back with the bedroom door open and dialog 1. `whileAway` and
    // `whenBack` check what else the level stages at those two moments.
    void playTheOpening(const std::function<void()>& whileAway,
                        const std::function<void()>& whenBack) {
        play(Level);
        EXPECT_TRUE(on(script->Cutscene1));
        for (auto* away : {&script->Player, &script->Playerthings, &script->Enemy,
                           &script->UpperRoomDoorWithStairs})
            EXPECT_FALSE(on(*away));
        EXPECT_FLOAT_EQ(script->Enemy->transform().position().z, enemyPlace.z);
        whileAway();
        seconds(1.1f);
        for (auto* back : {&script->Player, &script->Playerthings, &script->Enemy,
                           &script->OpenUpperRoomRight, &script->UpperRoomDoorWithStairs})
            EXPECT_TRUE(on(*back));
        EXPECT_FALSE(on(script->ClosedUpperRoomRight));
        EXPECT_FALSE(on(script->Cutscene1));
        EXPECT_TRUE(dialogs().Dialouge1->activeSelf());
        whenBack();
        dialogs().Dialogesoff();
    }

    // From the fifth checkpoint on: `dialog` once (and no other), and both distances held at 3
    // on every frame, whatever else writes them.
    void passTheFifthCheckpoint(const nd::Ref<nd::GameObject>& dialog,
                                const nd::Ref<nd::GameObject>& notThisOne) {
        script->num = 4;
        frames(2);
        EXPECT_FALSE(dialog->activeSelf());
        EXPECT_FLOAT_EQ(ai->chase_Distance, distanceBeforeFifth);

        script->num = 5;
        frames(1);
        EXPECT_TRUE(dialog->activeSelf());
        EXPECT_FALSE(notThisOne->activeSelf());
        EXPECT_EQ(script->num1, 0);
        dialogs().Dialogesoff();
        for (int passed = 5; passed <= 7; ++passed) {
            script->num = passed;
            ai->chase_Distance = ai->current_Chase_Distance = 20;  // another part writes them
            frames(1);
            EXPECT_FLOAT_EQ(ai->chase_Distance, 3);
            EXPECT_FLOAT_EQ(ai->current_Chase_Distance, 3);
            EXPECT_FALSE(dialog->activeSelf());
        }
    }
};

}  // namespace ndtest
