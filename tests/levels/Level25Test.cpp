// Level 25's script: the children back with the player after the opening; one goodbye per
// entry into a way out, the boy first, then the girl, then none; the win two seconds after the
// second goodbye, however many entries follow, started once.
#include <gtest/gtest.h>

#include "levels/Level25.h"
#include "neighbour_world/NeighbourAi.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"

#include "LevelScreenFixture.h"

namespace ndtest {

struct Level25Test : LevelScreenFixture {
    nd::Level25* script = nullptr;

    Level25Test() {
        more = [this](nd::World& w) {
            nd::GameObject* root = scenes.levelRoots[24];
            script = root->addComponent<nd::Level25>();
            script->Cutscene1Offtime = 1;
            script->Player = rootNamed(w, "Player");
            script->Playerthings = FlowScenes::child(w, root, "Playerthings");
            script->Cutscene1 = FlowScenes::child(w, root, "Cutscene1", false);
            script->Kids = FlowScenes::child(w, root, "Kids");
            script->BoyKid = kid(w, "BoyKid");
            script->GirlKid = kid(w, "GirlKid");
        };
    }
    // A child as the root carries one: its animation parameters and the neighbour's brain, held
    // still here (GotHit: its per-frame step does nothing) so only the switch is watched.
    nd::GameObject* kid(nd::World& w, const char* name) {
        nd::GameObject* k = FlowScenes::child(w, script->Kids.get(), name);
        k->addComponent<nd::Animator>();
        k->addComponent<nd::NeighbourAi>()->GotHit = true;
        return k;
    }
    bool on(const nd::Ref<nd::GameObject>& o) { return o->activeSelf(); }
    bool waving(const nd::Ref<nd::GameObject>& k) {
        return k->getComponent<nd::Animator>()->getBool("bye");
    }
    bool following(const nd::Ref<nd::GameObject>& k) {
        return k->getComponent<nd::NeighbourAi>()->enabled();
    }
    void opening() {
        play(25);
        EXPECT_FALSE(on(script->Player));
        EXPECT_FALSE(on(script->Kids));
        EXPECT_TRUE(on(script->Cutscene1));
        seconds(1.1f);
        EXPECT_TRUE(on(script->Player));
        EXPECT_TRUE(on(script->Playerthings));
        EXPECT_TRUE(on(script->Kids));
        EXPECT_FALSE(on(script->Cutscene1));
        EXPECT_TRUE(dialogs().Dialouge1->activeSelf());
        dialogs().Dialogesoff();
    }
};

TEST_F(Level25Test, TheBoySaysGoodbyeFirstThenTheGirlThenNobody) {
    opening();
    struct Entry {
        bool boyWaves, girlWaves;
        int num, counter;
    };
    const Entry entries[] = {{true, false, 2, 1}, {true, true, 0, 2}, {true, true, 0, 3},
                             {true, true, 0, 4}};
    for (const Entry& e : entries) {
        script->CountTrigger();
        SCOPED_TRACE(e.counter);
        EXPECT_EQ(waving(script->BoyKid), e.boyWaves);
        EXPECT_EQ(following(script->BoyKid), !e.boyWaves);
        EXPECT_EQ(waving(script->GirlKid), e.girlWaves);
        EXPECT_EQ(following(script->GirlKid), !e.girlWaves);
        EXPECT_EQ(script->num, e.num);
        EXPECT_EQ(script->counter, e.counter);
    }
    EXPECT_TRUE(nd::Log::get().errors().empty());
}

TEST_F(Level25Test, WonTwoSecondsAfterTheSecondGoodbyeWhateverFollows) {
    opening();
    script->CountTrigger();
    seconds(3);
    EXPECT_FALSE(gm().isCompleted) << "one goodbye is not the end";
    script->CountTrigger();
    seconds(1);
    script->CountTrigger();  // a third entry within the two seconds
    EXPECT_EQ(script->counter, 3);
    seconds(0.9f);
    EXPECT_FALSE(gm().isCompleted);
    seconds(0.2f);
    EXPECT_TRUE(gm().isCompleted);
    EXPECT_TRUE(nd::Log::get().errors().empty());
}

TEST_F(Level25Test, UnderTheWinPanelNoMoreWaitsPileUp) {
    opening();
    script->CountTrigger();
    script->CountTrigger();
    seconds(2.1f);
    ASSERT_TRUE(gm().isCompleted);
    // Time stands still under the win panel while the frames go on, two goodbyes said.
    const std::size_t waiting = engine.scheduler().sequenceCount();
    frames(120);
    EXPECT_EQ(engine.scheduler().sequenceCount(), waiting);
}

TEST_F(Level25Test, TwoEntriesBetweenTwoFramesStillWin) {
    opening();
    script->CountTrigger();
    script->CountTrigger();
    script->CountTrigger();
    EXPECT_EQ(script->counter, 3);
    seconds(2.1f);
    EXPECT_TRUE(gm().isCompleted);
}

}  // namespace ndtest
