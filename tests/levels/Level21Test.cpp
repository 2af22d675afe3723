// Level 21's script: the opening (the neighbour off to his workshop, the porch door open until
// it ends) and, from the fifth checkpoint on, dialog 3 (not dialog 2) once and the neighbour's
// distances held at 3 m whatever else writes them.
#include <gtest/gtest.h>

#include "levels/Level21.h"
#include "neighbour_world/NeighbourAi.h"

#include "LevelScreenFixture.h"

namespace ndtest {

struct Level21Test : LevelScreenFixture {
    nd::Level21* script = nullptr;
    nd::NeighbourAi* ai = nullptr;

    Level21Test() {
        more = [this](nd::World& w) {
            nd::GameObject* root = scenes.levelRoots[20];
            script = root->addComponent<nd::Level21>();
            script->Cutscene1Offtime = 1;
            script->Player = rootNamed(w, "Player");
            nd::GameObject* enemy = w.createObject("Enemy", nullptr, false);
            ai = enemy->addComponent<nd::NeighbourAi>();
            ai->setEnabled(false);  // no house to walk in here: only its fields matter
            script->Enemy = enemy;
            for (auto [ref, name, on] :
                 {std::tuple{&script->Playerthings, "Playerthings", true},
                  {&script->Cutscene1, "Cutscene1", false},
                  {&script->MainDoor, "MainDoor", true},
                  {&script->OpenUpperRoomRight, "OpenUpperRoomRight", false},
                  {&script->ClosedUpperRoomRight, "ClosedUpperRoomRight", true},
                  {&script->UpperRoomDoorWithStairs, "UpperRoomDoorWithStairs", true}})
                *ref = FlowScenes::child(w, root, name, on);
            nd::GameObject* workshop = FlowScenes::child(w, root, "EnemyTransFormPosition");
            workshop->transform().setPosition({21.5f, 0, 13});
            script->EnemyTransFormPosition = workshop;
        };
    }
    bool on(const nd::Ref<nd::GameObject>& o) { return o->activeSelf(); }
};

TEST_F(Level21Test, TheOpeningThenTheFifthCheckpointShowsDialog3AndHoldsTheDistances) {
    play(21);
    EXPECT_TRUE(on(script->Cutscene1));
    for (auto* away : {&script->Player, &script->Playerthings, &script->Enemy, &script->MainDoor,
                       &script->UpperRoomDoorWithStairs})
        EXPECT_FALSE(on(*away));
    EXPECT_FLOAT_EQ(script->Enemy->transform().position().z, 13);
    seconds(1.1f);
    for (auto* back : {&script->Player, &script->Playerthings, &script->Enemy, &script->MainDoor,
                       &script->OpenUpperRoomRight, &script->UpperRoomDoorWithStairs})
        EXPECT_TRUE(on(*back));
    EXPECT_FALSE(on(script->ClosedUpperRoomRight));
    EXPECT_FALSE(on(script->Cutscene1));
    EXPECT_TRUE(dialogs().Dialouge1->activeSelf());
    dialogs().Dialogesoff();

    script->num = 4;
    frames(2);
    EXPECT_FALSE(dialogs().Dialouge3->activeSelf());
    EXPECT_FLOAT_EQ(ai->chase_Distance, 10);

    script->num = 5;
    frames(1);
    EXPECT_TRUE(dialogs().Dialouge3->activeSelf());
    EXPECT_FALSE(dialogs().Dialouge2->activeSelf());
    EXPECT_EQ(script->num1, 0);
    dialogs().Dialogesoff();
    for (int passed = 5; passed <= 7; ++passed) {
        script->num = passed;
        ai->chase_Distance = ai->current_Chase_Distance = 20;  // another part writes them
        frames(1);
        EXPECT_FLOAT_EQ(ai->chase_Distance, 3);
        EXPECT_FLOAT_EQ(ai->current_Chase_Distance, 3);
        EXPECT_FALSE(dialogs().Dialouge3->activeSelf());
    }
}

}  // namespace ndtest
