// Level 9's script: two hits open the main door and frighten the neighbour for
// as long as the count stays two; a third stops the repeating but undoes
// nothing; a reported miss turns the stopped neighbour into a fast hunter.
#include <gtest/gtest.h>

#include "levels/Level9.h"
#include "neighbour_world/NeighbourAi.h"

#include "LevelScreenFixture.h"

namespace ndtest {

struct Level09Test : LevelScreenFixture {
    nd::Level9* script = nullptr;
    nd::NeighbourAi* ai = nullptr;

    Level09Test() {
        more = [this](nd::World& w) {
            nd::GameObject* root = scenes.levelRoots[8];
            script = root->addComponent<nd::Level9>();
            script->Cutscene1Offtime = 1;
            script->Player = rootNamed(w, "Player");
            nd::GameObject* enemy = w.createObject("Enemy", nullptr, false);
            ai = enemy->addComponent<nd::NeighbourAi>();
            ai->setEnabled(false);  // no house to walk in here: only its fields matter
            script->Enemy = enemy;
            for (auto [ref, name, on] : {std::tuple{&script->Playerthings, "Playerthings", true},
                                         {&script->Cutscene1, "Cutscene1", false},
                                         {&script->ClosedMainDoor, "ClosedMainDoor", true},
                                         {&script->OpenMainDoor, "OpenMainDoor", false},
                                         {&script->Plate, "Plate", false},
                                         {&script->GotoFealFearPointEnemy, "Flee", false}})
                *ref = FlowScenes::child(w, root, name, on);
        };
    }
    bool on(const nd::Ref<nd::GameObject>& o) { return o->activeSelf(); }
    bool doorOpen() { return !on(script->ClosedMainDoor) && on(script->OpenMainDoor); }
};

TEST_F(Level09Test, TheSecondHitOpensTheDoorAndAThirdLeavesItOpen) {
    play(9);
    seconds(1.1f);
    EXPECT_TRUE(on(script->Plate));
    EXPECT_TRUE(on(script->Enemy));
    // He comes for the first plate at the pace a stun leaves him, not at his full run.
    EXPECT_FLOAT_EQ(ai->runSpeed, nd::Level9::kPlateRunSpeed);

    script->TimeEnemyHit = 1;
    frames(2);
    EXPECT_FALSE(doorOpen());
    EXPECT_FALSE(ai->isEnemyFeelFear);

    script->TimeEnemyHit = 2;
    frames(1);
    EXPECT_TRUE(doorOpen());
    EXPECT_TRUE(on(script->GotoFealFearPointEnemy));
    EXPECT_TRUE(ai->isEnemyFeelFear);
    // Repeated every frame while the count is two.
    ai->isEnemyFeelFear = false;
    script->ClosedMainDoor->setActive(true);
    frames(1);
    EXPECT_TRUE(ai->isEnemyFeelFear);
    EXPECT_TRUE(doorOpen());

    script->TimeEnemyHit = 3;
    frames(1);
    EXPECT_TRUE(doorOpen());
    EXPECT_TRUE(ai->isEnemyFeelFear);
    // No longer repeated: what another part changes now stays changed.
    script->ClosedMainDoor->setActive(true);
    frames(2);
    EXPECT_TRUE(on(script->ClosedMainDoor));
}

TEST_F(Level09Test, AReportedMissTurnsTheStoppedNeighbourIntoAHunter) {
    play(9);
    seconds(1.1f);
    ai->setEnabled(false);  // the miss has stopped him
    script->MissedPan();
    EXPECT_TRUE(ai->enabled());
    EXPECT_EQ(ai->enemyState, nd::NeighbourAii::CHASE);
    EXPECT_FLOAT_EQ(ai->runSpeed, 3);
    EXPECT_FLOAT_EQ(ai->chase_Distance, 40);
    EXPECT_FLOAT_EQ(ai->current_Chase_Distance, 40);
    EXPECT_TRUE(nd::Log::get().errors().empty());
}

}  // namespace ndtest
