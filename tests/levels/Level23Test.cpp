// Level 23's script and answers: the opening that leaves the neighbour in play (busy in his
// kitchen), the fire alarm that takes him out of play for the rest of the level, the lower door
// that switches on the navigation link and the glowing area, and the way out's two closing
// cutscenes, the second still on when the level is won.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "game_flow/LevelEvents.h"
#include "game_flow/LevelScript.h"
#include "levels/Level23.h"
#include "neighbour_world/LevelCompletePlayer.h"
#include "neighbour_world/NeighbourAi.h"
#include "platform/core/Engine.h"
#include "platform/scenefile/SceneFileLoader.h"
#include "platform/scenefile/SceneLibrary.h"

#include "LevelScreenFixture.h"

namespace ndtest {

struct Level23Test : LevelScreenFixture {
    nd::Level23* script = nullptr;
    nd::GameObject* enemy = nullptr;
    nd::NeighbourAi* ai = nullptr;
    nd::GameObject* marker = nullptr;
    std::vector<nd::GameObject*> kitchen;

    Level23Test() {
        more = [this](nd::World& w) {
            nd::GameObject* root = scenes.levelRoots[22];
            script = root->addComponent<nd::Level23>();
            script->Cutscene1Offtime = 1;
            script->Cutscene2Offtime = 2;
            script->Cutscene3Offtime = 3;
            script->Cutscene4Offtime = 4;
            script->Player = rootNamed(w, "Player");
            ai = fieldsOnlyNeighbour(w);
            enemy = &ai->gameObject();
            script->Enemy = enemy;
            for (const char* name : {"P1", "P2", "P3"}) {
                kitchen.push_back(FlowScenes::child(w, root, name));
                script->EnemyPatrolPoints.emplace_back(kitchen.back());
            }
            marker = FlowScenes::child(w, root, "EnemyTransFormPosition");
            marker->transform().setLocalPosition({18, 0, 23});
            script->EnemyTransFormPosition = marker;
            for (auto [ref, name, active] :
                 {std::tuple{&script->Playerthings, "Playerthings", true},
                  {&script->ClosedUpperMostRightRoomDoor, "ClosedUpperMostRightRoomDoor", true},
                  {&script->Cutscene1, "Cutscene1", false},
                  {&script->Cutscene2, "Cutscene2", false},
                  {&script->Cutscene3, "Cutscene3", false},
                  {&script->Cutscene4, "Cutscene4", false},
                  {&script->ClosedMainDoor, "ClosedMainDoor", true},
                  {&script->OpenMainDoor, "OpenMainDoor", false},
                  {&script->Kids, "Kids", false},
                  {&script->MagicEura, "MagicEura", false},
                  {&script->OffMeshLink, "OffMeshLink", false}})
                *ref = FlowScenes::child(w, root, name, active);
        };
    }

    bool on(const nd::Ref<nd::GameObject>& o) { return o->activeSelf(); }
    bool tell(nd::LevelEvent event, const char* kind = "") {
        nd::LevelEventInfo info{event, kind, script};
        return nd::tellLevel(info);
    }
};

TEST_F(Level23Test, FromTheOpeningThroughTheAlarmAndTheLowerDoorToTheWin) {
    play(23);
    ASSERT_EQ(nd::Level23::instance.tryGet(), script);
    ASSERT_EQ(nd::LevelScript::find(23, "Level23").component(), script);

    // The opening shows the children and the box room open; the neighbour stays in play, busy in
    // his kitchen: his first goals there, and he hears only who comes within 7 m.
    ASSERT_EQ(ai->patrolPoints.size(), kitchen.size());
    for (std::size_t i = 0; i < kitchen.size(); ++i)
        EXPECT_EQ(ai->patrolPoints[i].tryGet(), kitchen[i]);
    EXPECT_EQ(ai->chase_Distance, 7);
    EXPECT_EQ(ai->current_Chase_Distance, 7);
    EXPECT_TRUE(on(script->Cutscene1));
    EXPECT_TRUE(on(script->Kids));
    EXPECT_FALSE(on(script->ClosedUpperMostRightRoomDoor));
    EXPECT_FALSE(on(script->Player));
    EXPECT_FALSE(on(script->Playerthings));
    EXPECT_TRUE(on(script->Enemy));
    seconds(1.1f);
    EXPECT_FALSE(on(script->Cutscene1));
    EXPECT_FALSE(on(script->Kids));
    EXPECT_TRUE(on(script->ClosedUpperMostRightRoomDoor));
    EXPECT_TRUE(on(script->Player));
    EXPECT_TRUE(on(script->Playerthings));
    EXPECT_TRUE(dialogs().Dialouge1->activeSelf());
    dialogs().Dialogesoff();

    // The alarm: the neighbour off and at his marker, the player away while cutscene 2 plays.
    EXPECT_TRUE(tell(nd::LevelEvent::FixtureUsed, "FireAlaram"));
    EXPECT_FALSE(on(script->Enemy));
    EXPECT_EQ(enemy->transform().position(), marker->transform().position());
    EXPECT_FALSE(on(script->Player));
    EXPECT_FALSE(on(script->Playerthings));
    EXPECT_TRUE(on(script->Cutscene2));
    seconds(2.1f);
    EXPECT_FALSE(on(script->Cutscene2));
    EXPECT_TRUE(on(script->Kids));
    EXPECT_TRUE(on(script->Player));
    EXPECT_TRUE(on(script->Playerthings));
    EXPECT_TRUE(dialogs().Dialouge2->activeSelf());
    dialogs().Dialogesoff();

    // The lower door: the link and the glowing area.
    EXPECT_TRUE(tell(nd::LevelEvent::FixtureUsed, "LowerDoor"));
    EXPECT_TRUE(on(script->OffMeshLink));
    EXPECT_TRUE(on(script->MagicEura));

    // The way out: no win at once, the main door open, cutscene 3, then cutscene 4, the win.
    EXPECT_TRUE(tell(nd::LevelEvent::FinishReached));
    EXPECT_FALSE(gm().isCompleted);
    EXPECT_FALSE(on(script->Player));
    EXPECT_FALSE(on(script->Playerthings));
    EXPECT_FALSE(on(script->ClosedMainDoor));
    EXPECT_TRUE(on(script->OpenMainDoor));
    EXPECT_TRUE(on(script->Cutscene3));
    seconds(2.9f);
    EXPECT_TRUE(on(script->Cutscene3));
    seconds(0.2f);
    EXPECT_FALSE(on(script->Cutscene3));
    EXPECT_TRUE(on(script->Cutscene4));
    seconds(3.8f);
    EXPECT_FALSE(gm().isCompleted);
    seconds(0.3f);
    EXPECT_TRUE(gm().isCompleted);
    EXPECT_TRUE(on(script->Cutscene4));
    // The neighbour never came back.
    EXPECT_FALSE(on(script->Enemy));
    EXPECT_TRUE(nd::Log::get().errors().empty());
}

// The lower door before the alarm still switches the link and the area on (the area lies inside
// the children's object in the level's root, so it only counts once they are out); the other
// fixtures and the plain door are not level 23's.
TEST_F(Level23Test, TheLowerDoorAnswersWhenEverItOpensAndOtherFixturesAreNotTheLevels) {
    play(23);
    seconds(1.1f);
    dialogs().Dialogesoff();
    EXPECT_TRUE(tell(nd::LevelEvent::FixtureUsed, "LowerDoor"));
    EXPECT_TRUE(on(script->OffMeshLink));
    EXPECT_TRUE(on(script->MagicEura));
    EXPECT_TRUE(on(script->Enemy));
    EXPECT_FALSE(on(script->Cutscene2));
    for (const char* kind : {"SimpleDoor", "StoreRoomDoor", "Switch"}) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(tell(nd::LevelEvent::FixtureUsed, kind));
    }
    EXPECT_TRUE(on(script->Enemy));
}

// The lower door answers whenever it is opened, also before the alarm; in the level's root the
// spare key's glowing spot, with the way out's trigger, lies inside the children's object, so it
// counts only once they are out of their room (else the way out would play the children's escape
// and win with them still shut in and the neighbour in the house).
TEST(Level23Root, TheKeySpotCountsOnlyWhileTheChildrenAreOut) {
    nd::Engine engine;
    const nd::SceneLibrary library(std::filesystem::path(ND_SOURCE_DIR) / "scenes");
    std::vector<nd::SceneError> errors;  // the root's references into the level screen
    nd::SceneFileLoader loader(engine.world(), library, errors);
    ASSERT_TRUE(loader.loadPrefab("Level23"));
    nd::GameObject* root = loader.roots().front();
    auto* script = root->getComponent<nd::Level23>();
    ASSERT_TRUE(script);
    nd::GameObject* kids = script->Kids.tryGet();
    nd::GameObject* spot = script->MagicEura.tryGet();
    ASSERT_TRUE(kids && spot);
    auto* finish = root->getComponentInChildren<nd::LevelCompletePlayer>(true);
    ASSERT_TRUE(finish);
    // Shown in play: it and everything above it in the root switched on (the root is not
    // brought to life here).
    const auto shown = [root](const nd::GameObject* o) {
        for (; o != root; o = o->parent())
            if (!o->activeSelf()) return false;
        return true;
    };
    EXPECT_FALSE(shown(&finish->gameObject()));  // nothing has lit the spot yet

    spot->setActive(true);   // the lower door opened
    kids->setActive(false);  // before the alarm
    EXPECT_FALSE(shown(&finish->gameObject()));
    kids->setActive(true);   // after it
    EXPECT_TRUE(shown(&finish->gameObject()));
}

TEST_F(Level23Test, OtherLevelsFindNoLevel23Script) {
    play(22);
    EXPECT_FALSE(nd::LevelScript::find(23, "Level23"));
    nd::LevelScript::find(23, "Level23").call("CutScene2");
    EXPECT_TRUE(nd::Log::get().errors().empty());
}

}  // namespace ndtest
