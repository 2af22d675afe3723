// Level 7's script: its opening and the player kept away until dialog 1 closes,
// cutscene 2 with the neighbour at his marker, and the earthquakes: each hit
// opens the main door and starts one, a second after it, and each switches the
// shake off eleven seconds after its own start.
#include <gtest/gtest.h>

#include "levels/Level7_CutScene1.h"
#include "neighbour_world/NeighbourAi.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/CameraShake.h"

#include "LevelScreenFixture.h"

namespace ndtest {

struct Level07Test : LevelScreenFixture {
    nd::Level7_CutScene1* script = nullptr;
    nd::CameraShake* shake = nullptr;
    nd::AudioSource* rumble = nullptr;
    nd::NeighbourAi* ai = nullptr;

    Level07Test() {
        more = [this](nd::World& w) {
            nd::GameObject* root = scenes.levelRoots[6];
            rumble = root->addComponent<nd::AudioSource>();
            rumble->playOnAwake = false;
            rumble->clip = "rumble";
            script = root->addComponent<nd::Level7_CutScene1>();
            script->Cutscene1Offtime = 1;
            script->Cutscene2Offtime = 2;
            script->Player = rootNamed(w, "Player");
            for (auto [ref, name, on] :
                 {std::tuple{&script->Playerthings, "Playerthings", true},
                  {&script->MainCamera, "MainCamera", true},
                  {&script->Enemy, "Enemy", true},
                  {&script->EnemyTransFormPosition, "EnemyTransFormPosition", true},
                  {&script->Cutscene1, "Cutscene1", false},
                  {&script->Cutscene2, "Cutscene2", false},
                  {&script->ClosedMainDoor, "ClosedMainDoor", true},
                  {&script->OpenMainDoor, "OpenMainDoor", false},
                  {&script->LevelCompleteMagicEura, "LevelCompleteMagicEura", false},
                  {&script->GotoFealFearPointEnemy, "GotoFealFearPointEnemy", false},
                  {&script->Bottle, "Bottle", false},
                  {&script->OpenUpperMostRightRoomDoor, "OpenUpperMostRightRoomDoor", false},
                  {&script->ClosedUpperMostRightRoomDoor, "ClosedUpperMostRightRoomDoor", true},
                  {&script->PlayerTransform, "PlayerTransform", true}})
                *ref = FlowScenes::child(w, root, name, on);
            script->EnemyTransFormPosition->transform().setLocalPosition({3, 0, -2});
            script->PlayerTransform->transform().setLocalPosition({-4, 3, 6});
            ai = script->Enemy->addComponent<nd::NeighbourAi>();
            ai->setEnabled(false);  // no house to walk in here: only its fields matter
            shake = script->MainCamera->addComponent<nd::CameraShake>();
            shake->setEnabled(false);
        };
    }
    bool on(const nd::Ref<nd::GameObject>& o) { return o->activeSelf(); }
};

TEST_F(Level07Test, TheOpeningDialog1AndCutscene2) {
    play(7);
    EXPECT_FALSE(on(script->Player));
    EXPECT_FALSE(on(script->Enemy));
    EXPECT_TRUE(on(script->Cutscene1));
    EXPECT_TRUE(on(script->OpenUpperMostRightRoomDoor));
    EXPECT_FALSE(on(script->ClosedUpperMostRightRoomDoor));
    seconds(1.1f);
    EXPECT_FALSE(on(script->Cutscene1));
    EXPECT_TRUE(dialogs().Dialouge1->activeSelf());
    EXPECT_FALSE(on(script->Player));  // away until dialog 1 is closed
    dialogs().Dialogesoff();
    script->Dialog1Close();
    EXPECT_TRUE(on(script->Player));
    EXPECT_TRUE(on(script->Enemy));

    script->CutScene2();
    EXPECT_TRUE(logged("Cutscene 2"));
    seconds(0.9f);
    EXPECT_TRUE(on(script->Player));
    seconds(0.2f);
    EXPECT_FALSE(on(script->Player));
    EXPECT_FALSE(on(script->Enemy));
    EXPECT_TRUE(on(script->Cutscene2));
    EXPECT_EQ(script->Enemy->transform().position(),
              script->EnemyTransFormPosition->transform().position());
    seconds(2.1f);
    EXPECT_FALSE(on(script->Cutscene2));
    for (const auto* back :
         {&script->Player, &script->Enemy, &script->Bottle, &script->ClosedUpperMostRightRoomDoor,
          &script->LevelCompleteMagicEura})
        EXPECT_TRUE(on(*back));
    EXPECT_FALSE(on(script->OpenUpperMostRightRoomDoor));
    // Back where the bottles are in front of him, not wherever the ring found him; and the
    // neighbour, slowed by his cold, comes up the stairs at the script's pace.
    EXPECT_EQ(script->Player->transform().position(),
              script->PlayerTransform->transform().position());
    EXPECT_EQ(ai->runSpeed, nd::Level7_CutScene1::kColdRunSpeed);
    EXPECT_TRUE(dialogs().Dialouge2->activeSelf());
}

TEST_F(Level07Test, EachHitStartsAQuakeThatEndsElevenSecondsAfterIt) {
    play(7);
    script->OpenDoorsMain();
    EXPECT_TRUE(logged("OpenDoorsMain"));
    EXPECT_FALSE(on(script->ClosedMainDoor));
    EXPECT_TRUE(on(script->OpenMainDoor));
    EXPECT_TRUE(on(script->GotoFealFearPointEnemy));
    seconds(0.95f);
    EXPECT_FALSE(shake->enabled());
    seconds(0.1f);
    EXPECT_TRUE(shake->enabled());
    EXPECT_EQ(shake->shakeCount(), 1u);

    // A second hit 4 s into the first quake: a second shake a second later.
    seconds(4);
    script->OpenDoorsMain();
    seconds(1.05f);
    EXPECT_EQ(shake->shakeCount(), 2u);
    // The first quake's end switches the shake off, the second's shake with it...
    seconds(11 - 6.1f - 0.1f);
    EXPECT_TRUE(shake->enabled());
    seconds(0.2f);
    EXPECT_FALSE(shake->enabled());
    EXPECT_EQ(shake->shakeCount(), 0u);
    // ...and the second's end, eleven seconds after the second hit, finds it off.
    seconds(5);
    EXPECT_FALSE(shake->enabled());
    // Nothing was missing: the rumble on the script's object and the shake on the
    // camera.
    for (const std::string& line : nd::Log::get().errors()) EXPECT_EQ(line, "OpenDoorsMain");
}

}  // namespace ndtest
