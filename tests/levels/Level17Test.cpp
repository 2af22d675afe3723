// Level 17's script: the television on once the opening has played, dialog 4 once from the
// fifth checkpoint on with the neighbour's distances left as the pan's hit set them (and its OK
// closing it here), and the way out's closing cutscene before the win.
#include <gtest/gtest.h>

#include "levels/Level17.h"
#include "neighbour_world/NeighbourAi.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioClipRegistry.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

#include "LevelScreenFixture.h"

namespace ndtest {

// Plays level 17 with a hand-built stage and checks what its script switches on and off over time.
// The constructor only stores the staging step in more; script, ai and tv stay null until play(17)
// has built the level, so a test must call play first. After that, each test moves time on with
// seconds or frames and reads the active flags of the objects the script refers to. Both tests
// pass the opening and close its dialog before they touch the script's own fields or methods.
struct Level17Test : LevelScreenFixture {
    nd::Level17* script = nullptr;
    nd::NeighbourAi* ai = nullptr;
    nd::AudioSource* tv = nullptr;
    nd::AudioSystem audio;  // silent

    Level17Test() {
        engine.addSystem(&audio);
        // The registry is reached through get() and not owned by the fixture, so an earlier test
        // may already have added this clip.
        if (!nd::AudioClipRegistry::get().find("television"))
            nd::AudioClipRegistry::get().add("television", 4.0f);
        more = [this](nd::World& w) {
            // Level roots are counted from zero, so level 17 sits at index 16.
            nd::GameObject* root = scenes.levelRoots[16];
            script = root->addComponent<nd::Level17>();
            script->Cutscene1Offtime = 1;
            script->Cutscene2Offtime = 2;
            script->Player = rootNamed(w, "Player");
            nd::GameObject* enemy = w.createObject("Enemy", nullptr, false);
            ai = enemy->addComponent<nd::NeighbourAi>();
            ai->setEnabled(false);  // no house to walk in here: only its fields matter
            script->Enemy = enemy;
            tv = w.createObject("TVSound", nullptr, true)->addComponent<nd::AudioSource>();
            tv->clip = "television";
            tv->loop = true;
            script->TVSound = tv;
            // Each entry holds a pointer to one of the script's references, so the assignment
            // through ref fills that field; the flag is the object's active state before the
            // opening.
            for (auto [ref, name, on] : {std::tuple{&script->Playerthings, "Playerthings", true},
                                         {&script->Cutscene1, "Cutscene1", false},
                                         {&script->Cutscene2, "Cutscene2", false},
                                         {&script->FryPan, "FryPan", false},
                                         {&script->CheckPoints, "CheckPoints", false},
                                         {&script->MagicEuraLight, "MagicEuraLight", false}})
                *ref = FlowScenes::child(w, root, name, on);
        };
    }
    bool on(const nd::Ref<nd::GameObject>& o) { return o->activeSelf(); }
};

TEST_F(Level17Test, TheOpeningPutsTheTelevisionOnAndTheWayOutWinsAfterTheClosingCutscene) {
    play(17);
    EXPECT_FALSE(on(script->Player));
    EXPECT_FALSE(on(script->Playerthings));
    EXPECT_FALSE(on(script->Enemy));
    EXPECT_TRUE(on(script->Cutscene1));
    EXPECT_FALSE(tv->isPlaying());
    seconds(1.1f);
    EXPECT_TRUE(on(script->Player));
    EXPECT_TRUE(on(script->Playerthings));
    EXPECT_TRUE(on(script->Enemy));
    EXPECT_FALSE(on(script->Cutscene1));
    EXPECT_TRUE(tv->isPlaying());
    EXPECT_TRUE(dialogs().Dialouge1->activeSelf());
    dialogs().Dialogesoff();

    // Lit by hand so that the check below can see CutScene2 put it out.
    script->MagicEuraLight->setActive(true);  // lit by the last checkpoint
    script->CutScene2();
    for (const nd::Ref<nd::GameObject>* o :
         {&script->Player, &script->Playerthings, &script->MagicEuraLight, &script->Enemy})
        EXPECT_FALSE(on(*o)) << (*o)->name();
    EXPECT_TRUE(on(script->Cutscene2));
    // Cutscene 2 is set to last 2 seconds: 1.9 stops just short of its end, and the further 0.2
    // makes 2.1 and passes it.
    seconds(1.9f);
    EXPECT_FALSE(gm().isCompleted);
    seconds(0.2f);
    EXPECT_TRUE(gm().isCompleted);
    EXPECT_TRUE(nd::Log::get().errors().empty());
}

TEST_F(Level17Test, FromTheFifthCheckpointDialog4OnceWhichItsOkCloses) {
    play(17);
    seconds(1.1f);
    dialogs().Dialogesoff();
    // As the pan's hit leaves them.
    ai->chase_Distance = ai->current_Chase_Distance = 20;

    // One short of the fifth checkpoint, so the dialog has to stay away.
    script->num = 4;
    frames(2);
    EXPECT_FALSE(dialogs().Dialouge4->activeSelf());

    script->num = 5;
    frames(1);
    EXPECT_TRUE(dialogs().Dialouge4->activeSelf());
    EXPECT_EQ(script->num1, 0);
    dialogs().Dialogesoff();
    EXPECT_FALSE(dialogs().Dialouge4->activeSelf());
    // The count stays past five here, so a dialog tied to the count alone would open again at 6 or
    // 7.
    for (int passed = 6; passed <= 7; ++passed) {
        script->num = passed;
        frames(1);
        EXPECT_FALSE(dialogs().Dialouge4->activeSelf());
        EXPECT_FLOAT_EQ(ai->chase_Distance, 20);
        EXPECT_FLOAT_EQ(ai->current_Chase_Distance, 20);
    }
}

}  // namespace ndtest
