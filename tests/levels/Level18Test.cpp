// Level 18's script: after the opening only the player is back; every walk into the hiding
// place runs cutscene 2 again (the hand emptied, the neighbour and the rings back after it, and
// dialog 4, which its OK closes here); only the player's body starts it, and the player coming
// back into play inside it after the cutscene is no new walk in.
#include <gtest/gtest.h>

#include "levels/Level18_CutScene1.h"
#include "levels/Level18_Cutscene2On.h"
#include "platform/core/Contact.h"
#include "platform/core/Log.h"

#include "InteractionFixture.h"

namespace ndtest {

struct Level18Test : InteractionFixture {
    nd::Level18_CutScene1* script = nullptr;
    nd::GameObject* hidingPlace = nullptr;
    nd::GameObject* enemy = nullptr;

    Level18Test() {
        more = [this](nd::World& w) {
            buildPlayer(w);
            nd::GameObject* root = scenes.levelRoots[17];
            script = root->addComponent<nd::Level18_CutScene1>();
            script->Cutscene1Offtime = 1;
            script->Cutscene2Offtime = 2;
            script->Player = rootNamed(w, "Player");
            enemy = FlowScenes::child(w, root, "Enemy");
            enemy->setTag("Enemy");
            script->Enemy = enemy;
            for (auto [ref, name, on] :
                 {std::tuple{&script->Playerthings, "Playerthings", true},
                  {&script->Cutscene1, "Cutscene1", false},
                  {&script->Cutscene2, "Cutscene2", false},
                  {&script->MagicEuraForOil, "MagicEuraForOil", false},
                  {&script->PlayerHideMagicEura, "PlayerHideMagicEura", false},
                  {&script->CheckPoints, "CheckPoints", false},
                  {&script->ClosedUpperRoomRightDoor, "ClosedUpperRoomRightDoor", true},
                  {&script->ClosedUpperLeftRoom, "ClosedUpperLeftRoom", true}})
                *ref = FlowScenes::child(w, root, name, on);
            hidingPlace = FlowScenes::child(w, root, "HidingPlace");
            hidingPlace->addComponent<nd::Level18_Cutscene2On>();
        };
    }
    static bool on(const nd::Ref<nd::GameObject>& o) { return o->activeSelf(); }
    void enter(nd::GameObject& body) {
        nd::dispatchContact(*hidingPlace, nd::ContactKind::TriggerEnter, nd::Contact{&body});
    }
    void leave(nd::GameObject& body) {
        nd::dispatchContact(*hidingPlace, nd::ContactKind::TriggerExit, nd::Contact{&body});
    }
};

TEST_F(Level18Test, OnlyThePlayerIsBackAfterTheOpening) {
    play(18);
    EXPECT_TRUE(on(script->Cutscene1));
    EXPECT_FALSE(on(script->Player));
    EXPECT_FALSE(on(script->Playerthings));
    EXPECT_FALSE(on(script->Enemy));
    EXPECT_FALSE(on(script->ClosedUpperRoomRightDoor));
    EXPECT_FALSE(on(script->ClosedUpperLeftRoom));
    seconds(1.1f);
    EXPECT_FALSE(on(script->Cutscene1));
    EXPECT_TRUE(on(script->Player));
    EXPECT_FALSE(on(script->Playerthings));
    EXPECT_FALSE(on(script->Enemy));
    EXPECT_TRUE(on(script->ClosedUpperRoomRightDoor));
    EXPECT_TRUE(on(script->ClosedUpperLeftRoom));
    EXPECT_TRUE(dialogs().Dialouge1->activeSelf());
}

TEST_F(Level18Test, EveryWalkIntoTheHidingPlaceRunsCutscene2Again) {
    play(18);
    seconds(1.1f);
    dialogs().Dialogesoff();
    nd::GameObject& pump = model("HandOilPump");
    pump.setActive(true);
    pi().HandObject = &pump;
    pi().ThrowButton->setActive(true);
    pi().FireButton->setActive(true);
    script->PlayerHideMagicEura->setActive(true);  // the oil is down

    enter(*enemy);  // the neighbour's body starts nothing
    frames(1);
    EXPECT_FALSE(on(script->Cutscene2));
    EXPECT_TRUE(on(script->Player));

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        enter(player());
        leave(player());  // taken out of play inside: not a walk out
        EXPECT_TRUE(on(script->Cutscene2));
        EXPECT_FALSE(on(script->Player));
        EXPECT_FALSE(on(script->Enemy));
        EXPECT_FALSE(on(script->PlayerHideMagicEura));
        EXPECT_FALSE(pump.activeSelf());
        EXPECT_TRUE(fps().NoItemPose);
        EXPECT_FALSE(shown(pi().ThrowButton));
        EXPECT_FALSE(shown(pi().FireButton));
        seconds(1.9f);
        EXPECT_TRUE(on(script->Cutscene2));
        seconds(0.2f);
        EXPECT_FALSE(on(script->Cutscene2));
        EXPECT_TRUE(on(script->Player));
        EXPECT_TRUE(on(script->Enemy));
        EXPECT_TRUE(on(script->CheckPoints));
        EXPECT_TRUE(dialogs().Dialouge4->activeSelf());
        dialogs().Dialogesoff();
        EXPECT_FALSE(dialogs().Dialouge4->activeSelf());
        // Back in play where the player hid: the volume hears an entry, which is no walk in.
        enter(player());
        EXPECT_FALSE(on(script->Cutscene2));
        EXPECT_TRUE(on(script->Player));
        leave(player());  // walked out; the next walk in runs the cutscene again
    }
    EXPECT_TRUE(nd::Log::get().errors().empty());
}

}  // namespace ndtest
