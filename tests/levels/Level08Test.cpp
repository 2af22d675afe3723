// Level 8's script: the player back as dialog 1 shows with the neighbour busy at
// his fridge (his kitchen goals, a short notice), and from the fifth checkpoint on
// dialog 2 once, his nap's goals, and his distances held at 2.5 m and 2 m,
// whatever else writes them.
#include <gtest/gtest.h>

#include "levels/Level8.h"
#include "neighbour_world/NeighbourAi.h"

#include "LevelScreenFixture.h"

namespace ndtest {

struct Level08Test : LevelScreenFixture {
    nd::Level8* script = nullptr;
    nd::NeighbourAi* ai = nullptr;

    Level08Test() {
        more = [this](nd::World& w) {
            nd::GameObject* root = scenes.levelRoots[7];
            script = root->addComponent<nd::Level8>();
            script->Cutscene1Offtime = 1;
            script->Player = rootNamed(w, "Player");
            nd::GameObject* enemy = w.createObject("Enemy", nullptr, false);
            ai = enemy->addComponent<nd::NeighbourAi>();
            ai->setEnabled(false);  // no house to walk in here: only its fields matter
            script->Enemy = enemy;
            script->EnemyPatrolPoints.emplace_back(w.createObject("Fridge"));
            script->EnemyDozePoints.emplace_back(w.createObject("Doze"));
            for (auto [ref, name, on] :
                 {std::tuple{&script->Playerthings, "Playerthings", true},
                  {&script->Cutscene1, "Cutscene1", false},
                  {&script->OpenUpperRoomRight, "OpenUpperRoomRight", false},
                  {&script->ClosedUpperRoomRight, "ClosedUpperRoomRight", true},
                  {&script->UpperRoomDoorWithStairs, "UpperRoomDoorWithStairs", true}})
                *ref = FlowScenes::child(w, root, name, on);
        };
    }
    bool on(const nd::Ref<nd::GameObject>& o) { return o->activeSelf(); }
};

TEST_F(Level08Test, FromTheFifthCheckpointDialog2OnceAndTheDistancesHeld) {
    play(8);
    EXPECT_FALSE(on(script->Player));
    EXPECT_FALSE(on(script->UpperRoomDoorWithStairs));
    seconds(1.1f);
    // Back while dialog 1 shows.
    EXPECT_TRUE(on(script->Player));
    EXPECT_TRUE(on(script->Enemy));
    EXPECT_TRUE(dialogs().Dialouge1->activeSelf());
    EXPECT_TRUE(on(script->OpenUpperRoomRight));
    EXPECT_FALSE(on(script->ClosedUpperRoomRight));
    EXPECT_TRUE(on(script->UpperRoomDoorWithStairs));
    ASSERT_EQ(ai->patrolPoints.size(), 1u);
    EXPECT_EQ(ai->patrolPoints[0].tryGet(), script->EnemyPatrolPoints[0].tryGet());
    EXPECT_FLOAT_EQ(ai->chase_Distance, nd::Level8::kChaseWhileBusy);
    dialogs().Dialogesoff();

    script->num = 4;
    frames(2);
    EXPECT_FALSE(dialogs().Dialouge2->activeSelf());
    EXPECT_FLOAT_EQ(ai->chase_Distance, nd::Level8::kChaseWhileBusy);

    script->num = 5;
    frames(1);
    EXPECT_TRUE(dialogs().Dialouge2->activeSelf());
    EXPECT_EQ(script->num1, 0);
    ASSERT_EQ(ai->patrolPoints.size(), 1u);
    EXPECT_EQ(ai->patrolPoints[0].tryGet(), script->EnemyDozePoints[0].tryGet());
    dialogs().Dialogesoff();
    for (int passed = 6; passed <= 8; ++passed) {
        script->num = passed;
        ai->chase_Distance = ai->current_Chase_Distance = 20;  // another part writes them
        frames(1);
        EXPECT_FLOAT_EQ(ai->chase_Distance, 2.5f);
        EXPECT_FLOAT_EQ(ai->current_Chase_Distance, 2);
        EXPECT_FALSE(dialogs().Dialouge2->activeSelf());
    }
}

}  // namespace ndtest
