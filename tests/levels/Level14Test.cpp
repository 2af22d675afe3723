// The medicine script: its own opening where it is the level's script, none
// where it rides along (level 7), and its cutscene 2 (the hand emptied, the
// player moved, the juice shown) and cutscene 3 (the win) as the level-7 hooks
// start them.
#include <gtest/gtest.h>

#include "game_flow/LevelScript.h"
#include "levels/Level14_CutScene1.h"

#include "LevelScreenFixture.h"

namespace ndtest {

// Places the medicine script on a chosen level's root and checks its two roles: running a whole
// opening itself, or waiting beside another level until its cutscenes are called. `onRoot` and
// `playsOpening` pick the role. The builder in `more` reads them when it runs, not when the
// fixture is constructed, so a test must change them before it calls play.
struct Level14Test : LevelScreenFixture {
    nd::Level14_CutScene1* script = nullptr;
    int onRoot = 14;
    bool playsOpening = true;

    Level14Test() {
        more = [this](nd::World& w) {
            // Level numbers count from one and the roots from zero, so level 14 uses index 13 and
            // level 7 index 6.
            nd::GameObject* root = scenes.levelRoots[onRoot - 1];
            script = root->addComponent<nd::Level14_CutScene1>();
            script->PlaysOpening = playsOpening;
            script->Cutscene1Offtime = 1;
            script->Cutscene2Offtime = 2;
            script->Cutscene3Offtime = 3;
            script->Player = rootNamed(w, "Player");
            // The medicine starts hidden when the script has an opening to reveal it, and visible
            // when riding along, where cutscene 2 has to take it away.
            for (auto [ref, name, on] :
                 {std::tuple{&script->Playerthings, "Playerthings", true},
                  {&script->PlayerTransform, "PlayerTransform", true},
                  {&script->MedicineWithCup, "MedicineWithCup", !playsOpening},
                  {&script->AppleWithJuice, "AppleWithJuice", false},
                  {&script->MagicEuraLight, "MagicEuraLight", false},
                  {&script->Cutscene1, "Cutscene1", false},
                  {&script->Cutscene2, "Cutscene2", false},
                  {&script->Cutscene3, "Cutscene3", false}})
                *ref = FlowScenes::child(w, root, name, on);
            script->PlayerTransform->transform().setLocalPosition({5, 0, 7});
        };
    }
    bool on(const nd::Ref<nd::GameObject>& o) { return o->activeSelf(); }
};

TEST_F(Level14Test, ItsOwnOpeningShowsTheMedicineAfterCutscene1) {
    play(14);
    EXPECT_FALSE(on(script->Player));
    EXPECT_TRUE(on(script->Cutscene1));
    EXPECT_FALSE(on(script->MedicineWithCup));
    seconds(1.1f);
    EXPECT_TRUE(on(script->Player));
    EXPECT_TRUE(on(script->MedicineWithCup));
    EXPECT_FALSE(on(script->Cutscene1));
    EXPECT_TRUE(dialogs().Dialouge1->activeSelf());
}

TEST_F(Level14Test, RidingAlongInLevel7ItLeavesTheOpeningAloneAndEndsTheLevel) {
    onRoot = 7;
    playsOpening = false;
    play(7);
    // The lookup by level number and class name must give this same component, and the test stops
    // here if it doesn't.
    ASSERT_EQ(nd::LevelScript::find(7, "Level14_CutScene1").component(), script);
    // Longer than the 1 s of cutscene 1, so an opening played by mistake would be over and its
    // dialog 1 showing; that dialog is what the check below rules out.
    seconds(1.5f);
    EXPECT_TRUE(on(script->Player));
    EXPECT_TRUE(on(script->MedicineWithCup));
    EXPECT_FALSE(dialogs().Dialouge1->activeSelf());

    script->CutScene2();
    // Cutscene 2 begins 1 s after the call, between the checks at 0.9 s and 1.1 s, and its 2 s are
    // over at 3 s, just before the checks at 3.1 s.
    seconds(0.9f);
    EXPECT_TRUE(on(script->Player));
    seconds(0.2f);
    EXPECT_FALSE(on(script->Player));
    EXPECT_FALSE(on(script->MedicineWithCup));
    EXPECT_TRUE(on(script->Cutscene2));
    seconds(2);
    EXPECT_TRUE(on(script->Player));
    EXPECT_FALSE(on(script->Cutscene2));
    EXPECT_TRUE(on(script->AppleWithJuice));
    // Dialog 3 here, while level 7's own script shows dialog 2 after its cutscene 2.
    EXPECT_TRUE(dialogs().Dialouge3->activeSelf());
    EXPECT_EQ(script->Player->transform().position(),
              script->PlayerTransform->transform().position());
    dialogs().Dialogesoff();

    script->CutScene3();
    // This wait is 1.5 s, not 1 s: the juice is still there at 1.4 s and gone at 1.6 s. The win
    // comes at 1.5 + 3 = 4.5 s, checked at 4.6 s.
    seconds(1.4f);
    EXPECT_TRUE(on(script->AppleWithJuice));
    seconds(0.2f);
    EXPECT_FALSE(on(script->Player));
    EXPECT_FALSE(on(script->AppleWithJuice));
    EXPECT_TRUE(on(script->Cutscene3));
    EXPECT_FALSE(gm().isCompleted);
    seconds(3);
    EXPECT_TRUE(gm().isCompleted);
}

}  // namespace ndtest
