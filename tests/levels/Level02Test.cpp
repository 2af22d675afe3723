// Level 2 on a small level screen: its staging from the opening to the handover from the first
// part's neighbour to the one the water gun is for, and the plain door that wins only once the
// neighbour has been soaked.
#include <gtest/gtest.h>

#include "levels/Level2_CutScene1.h"
#include "platform/animation/Animator.h"

#include "InteractionFixture.h"

namespace ndtest {

struct Level02Test : LevelScreenFixture {
    nd::Level2_CutScene1* script = nullptr;

    Level02Test() {
        more = [this](nd::World& w) {
            nd::GameObject* root = scenes.levelRoots[1];
            script = root->addComponent<nd::Level2_CutScene1>();
            script->Cutscene1Offtime = 2;
            script->Cutscene2Offtime = 3;
            script->Player = rootNamed(w, "Player");
            auto part = [&](const char* name, bool on = true) {
                return FlowScenes::child(w, root, name, on);
            };
            script->Playerthings = part("Playerthings");
            script->Enemy = part("Enemy");
            script->EnemyForGun = part("EnemyForGun", false);
            script->EnemyTransFormPosition = part("EnemyTransFormPosition");
            script->EnemyTransFormPosition->transform().setLocalPosition({3, 0, 4});
            script->Cutscene1 = part("Cutscene1", false);
            script->Cutscene2 = part("Cutscene2", false);
            script->ClosedMainDoor = part("ClosedMainDoor", false);
            script->OpenMainDoor = part("OpenMainDoor", false);
            script->GotoFealFearPointEnemy = part("GotoFealFearPointEnemy", false);
            script->waterGun_FootStep = part("waterGun_FootStep", false);
            script->waterGun = outlined(w, root, "waterGun");
            script->waterGun->setActive(false);
            script->OpenUpperMostRightRoomDoor = part("OpenUpperMostRightRoomDoor", false);
            script->ClosedUpperMostRightRoomDoor = part("ClosedUpperMostRightRoomDoor");
        };
    }

    static bool on(const nd::Ref<nd::GameObject>& o) { return o->activeSelf(); }
};

TEST_F(Level02Test, TheGunsNeighbourTakesOverAfterCutscene2) {
    play(2);
    EXPECT_TRUE(on(script->ClosedMainDoor));
    EXPECT_FALSE(on(script->Player));
    EXPECT_FALSE(on(script->Enemy));
    EXPECT_TRUE(on(script->OpenUpperMostRightRoomDoor));
    EXPECT_FALSE(on(script->ClosedUpperMostRightRoomDoor));
    seconds(2.1f);
    EXPECT_TRUE(dialogs().Dialouge1->activeSelf());
    EXPECT_FALSE(on(script->Player));
    dialogs().Dialogesoff();
    script->Dialog1Close();
    EXPECT_TRUE(on(script->Player));
    EXPECT_TRUE(on(script->Enemy));

    script->CutScene2();
    seconds(0.9f);
    EXPECT_FALSE(on(script->Cutscene2));  // a second after it is started
    seconds(0.2f);
    EXPECT_TRUE(on(script->Cutscene2));
    EXPECT_FALSE(on(script->Player));
    EXPECT_EQ(script->Enemy->transform().position(),
              script->EnemyTransFormPosition->transform().position());
    seconds(3.1f);
    EXPECT_FALSE(on(script->Cutscene2));
    EXPECT_TRUE(on(script->Player));
    EXPECT_FALSE(on(script->Enemy));  // for good
    EXPECT_TRUE(on(script->EnemyForGun));
    EXPECT_TRUE(on(script->waterGun));
    EXPECT_TRUE(on(script->waterGun_FootStep));
    EXPECT_FALSE(on(script->OpenUpperMostRightRoomDoor));
    EXPECT_TRUE(on(script->ClosedUpperMostRightRoomDoor));
    EXPECT_TRUE(dialogs().Dialouge2->activeSelf());
    EXPECT_FALSE(on(script->OpenMainDoor));

    script->OpenDoorsMain();
    EXPECT_FALSE(on(script->ClosedMainDoor));
    EXPECT_TRUE(on(script->OpenMainDoor));
    EXPECT_TRUE(on(script->GotoFealFearPointEnemy));
}

// The plain door with level 2's script in its root: while the main door is shut (the neighbour
// has not been soaked yet) it only opens; once the water has opened the main door it wins.
struct Level02DoorTest : InteractionFixture {
    nd::GameObject* openMainDoor = nullptr;

    Level02DoorTest() {
        more = [this, player = more](nd::World& w) {
            player(w);
            nd::GameObject* root = scenes.levelRoots[1];
            auto* script = root->addComponent<nd::Level2_CutScene1>();
            script->OpenMainDoor = openMainDoor = FlowScenes::child(w, root, "OpenMainDoor", false);
        };
    }
};

TEST_F(Level02DoorTest, APlainDoorWinsOnlyOnceTheNeighbourHasBeenSoaked) {
    start(2);
    nd::GameObject* door = ahead("SimpleDoor");
    door->addComponent<nd::Animator>();
    frames(1);
    use();
    EXPECT_TRUE(pi().IsLevel7DoorClosed);
    EXPECT_FALSE(logged("Level2 Implement"));
    frames(100);
    EXPECT_FALSE(gm().isCompleted);

    openMainDoor->setActive(true);
    use();
    EXPECT_FALSE(pi().IsLevel7DoorClosed);
    EXPECT_TRUE(logged("Level2 Implement"));
    frames(95);
    EXPECT_TRUE(gm().isCompleted) << "1.5 s after the press";
}

}  // namespace ndtest
