// Level 10's script: the player back as dialog 1 shows, and the way out's
// closing chain: 2.5 s, then the main door open and cutscene 2, then cutscene
// 3, then the win.
#include <gtest/gtest.h>

#include "levels/Level10.h"

#include "LevelScreenFixture.h"

namespace ndtest {

// Builds level 10's root with a few named children and drives its script through simulated time,
// checking what is active just before and just after a step. The constructor only stores a builder
// in `more`, so `script` is null until the fixture has run that builder with a world; the test
// therefore calls play first.
struct Level10Test : LevelScreenFixture {
    nd::Level10* script = nullptr;

    Level10Test() {
        more = [this](nd::World& w) {
            nd::GameObject* root = scenes.levelRoots[9];
            script = root->addComponent<nd::Level10>();
            script->Cutscene1Offtime = 1;
            script->Cutscene2Offtime = 2;
            script->Cutscene3Offtime = 3;
            script->Player = rootNamed(w, "Player");
            // The first entry spells out std::tuple so that the braced ones after it take its
            // type: a pointer to the script's reference, a name and the starting state.
            for (auto [ref, name, on] : {std::tuple{&script->Playerthings, "Playerthings", true},
                                         {&script->Cutscene1, "Cutscene1", false},
                                         {&script->Cutscene2, "Cutscene2", false},
                                         {&script->Cutscene3, "Cutscene3", false},
                                         {&script->ClosedMainDoor, "ClosedMainDoor", true},
                                         {&script->OpenMainDoor, "OpenMainDoor", false},
                                         {&script->Kids, "Kids", false}})
                *ref = FlowScenes::child(w, root, name, on);
        };
    }
    bool on(const nd::Ref<nd::GameObject>& o) { return o->activeSelf(); }
};

TEST_F(Level10Test, TheWayOutPlaysTheClosingCutscenesAndWins) {
    play(10);
    EXPECT_FALSE(on(script->Player));
    seconds(1.1f);
    EXPECT_TRUE(on(script->Player));
    EXPECT_TRUE(on(script->Playerthings));
    EXPECT_TRUE(dialogs().Dialouge1->activeSelf());
    dialogs().Dialogesoff();

    script->CutScene2();
    // The wait is 2.5 s, so nothing has changed at 2.4 s and everything has at 2.6 s.
    seconds(2.4f);
    EXPECT_TRUE(on(script->Player));
    EXPECT_TRUE(on(script->ClosedMainDoor));
    seconds(0.2f);
    EXPECT_FALSE(on(script->Player));
    EXPECT_FALSE(on(script->Playerthings));
    EXPECT_FALSE(on(script->ClosedMainDoor));
    EXPECT_TRUE(on(script->OpenMainDoor));
    EXPECT_TRUE(on(script->Cutscene2));
    // This reaches 4.6 s after the call, just past cutscene 2's end at 2.5 + 2 = 4.5 s. The three
    // seconds below reach 7.6 s, past cutscene 3's end at 7.5 s.
    seconds(2);
    EXPECT_FALSE(on(script->Cutscene2));
    EXPECT_TRUE(on(script->Cutscene3));
    EXPECT_FALSE(gm().isCompleted);
    seconds(3);
    EXPECT_TRUE(gm().isCompleted);
    EXPECT_TRUE(nd::Log::get().errors().empty());
}

}  // namespace ndtest
