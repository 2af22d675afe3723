// The bubble trap's staging, as levels 13 and 20 share it: the opening with the entrance shut and
// everyone hidden behind cutscene 1, then the entrance open (both of its door objects gone), the
// player and the neighbour back, the player's things not, and dialog 1; the way out stays dark
// until the bubble lets the neighbour go.
#include <gtest/gtest.h>

#include <tuple>

#include "levels/BubbleTrap.h"
#include "levels/Level13_CutScene1.h"
#include "levels/Level20_CutScene1.h"

#include "LevelScreenFixture.h"

namespace ndtest {

struct Level20Test : LevelScreenFixture {
    nd::BubbleTrap* trap = nullptr;
    int level = 20;

    template <class Script>
    void build(nd::World& w) {
        nd::GameObject* root = scenes.levelRoots[level - 1];
        auto* script = root->addComponent<Script>();
        trap = script;
        trap->Cutscene1Offtime = 1;
        trap->Player = rootNamed(w, "Player");
        trap->Enemy = &fieldsOnlyNeighbour(w)->gameObject();
        for (auto [ref, name, on] :
             {std::tuple{&trap->Playerthings, "Playerthings", true},
              {&trap->Cutscene1, "Cutscene1", false},
              {&trap->MainDoor, "MainDoor", false},
              {&trap->ClosedMainDoor, "ClosedMainDoor", false},
              {&trap->LevelCompleteMagicEura, "LevelCompleteMagicEura", false}})
            *ref = FlowScenes::child(w, root, name, on);
        trap->MainDoor->setActive(true);  // the scene may leave it on: the opening hides it
    }

    Level20Test() {
        more = [this](nd::World& w) {
            if (level == 13)
                build<nd::Level13_CutScene1>(w);
            else
                build<nd::Level20_CutScene1>(w);
        };
    }
    bool on(const nd::Ref<nd::GameObject>& o) { return o->activeSelf(); }
};

TEST_F(Level20Test, TheEntranceIsShutForTheOpeningAndStandsOpenAfterIt) {
    for (int played : {13, 20}) {
        SCOPED_TRACE(played);
        level = played;
        play(played);
        EXPECT_TRUE(on(trap->ClosedMainDoor));
        EXPECT_FALSE(on(trap->MainDoor));
        EXPECT_FALSE(on(trap->Player));
        EXPECT_FALSE(on(trap->Playerthings));
        EXPECT_FALSE(on(trap->Enemy));
        EXPECT_TRUE(on(trap->Cutscene1));
        seconds(0.9f);
        EXPECT_TRUE(on(trap->Cutscene1)) << "still the opening";

        seconds(0.2f);
        EXPECT_FALSE(on(trap->ClosedMainDoor));
        EXPECT_FALSE(on(trap->MainDoor));
        EXPECT_TRUE(on(trap->Player));
        EXPECT_TRUE(on(trap->Enemy));
        EXPECT_FALSE(on(trap->Playerthings));
        EXPECT_FALSE(on(trap->Cutscene1));
        EXPECT_FALSE(on(trap->LevelCompleteMagicEura));
        EXPECT_TRUE(dialogs().Dialouge1->activeSelf());
        EXPECT_TRUE(nd::Log::get().errors().empty());
    }
}

}  // namespace ndtest
