// The level screen's guidance: dialogs per level, rewarded hints through the real advert path,
// the hint panel and the mission panel.
#include <gtest/gtest.h>

#include "LevelScreenFixture.h"
#include "game_flow/LevelBrief.h"
#include "game_flow/ModalPanel.h"
#include "platform/services/PointerLock.h"

namespace ndtest {

using GuidanceTest = LevelScreenFixture;

// Which boxes stay shown after a run of operations, which wait for their turn (one panel at a
// time), and whether the on-screen controls show. The mission panel is closed first.
TEST_F(GuidanceTest, DialogsShowAndHideByLevel) {
    struct Case {
        int level;
        std::vector<const char*> ops;
        const char* shown;    // '1'..'4' for the boxes left shown
        const char* waiting;  // and for those waiting behind the open one
        bool controls;
    };
    const Case cases[] = {
        {1, {"Dialoge1On"}, "1", "", true},  // dialog 1 leaves the controls as they are
        {1, {"Dialoge2On"}, "2", "", false},
        {1, {"Dialoge3On"}, "3", "", false},
        {1, {"Dialoge4On", "Dialoge1On"}, "4", "1", false},
        {6, {"Dialoge4On", "Dialoge1On"}, "1", "", false},  // level 6 keeps dialog 4 away
        {6, {"Dialoge4On", "Dialoge3On"}, "3", "", false},
        {3, {"Dialoge4On", "Dialogesoff"}, "", "", true},
        {18, {"Dialoge4On", "Dialogesoff"}, "", "", true},
        {17, {"Dialoge4On", "Dialogesoff"}, "", "", true},  // level 17's dialog 4 closes too
        {1, {"Dialoge4On", "Dialogesoff"}, "4", "", true},
        {1, {"Dialoge4On", "Dialoge2On", "Dialogesoff"}, "4", "", true},  // 2 withdrawn
        {1, {"Dialoge1On", "Dialoge3On", "Dialogesoff"}, "", "", true},
    };
    for (const Case& c : cases) {
        play(c.level);
        engine.world().findObjectOfType<nd::MissionUI>()->btnCloseBriefing();
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + c.ops.back());
        for (const char* op : c.ops) nd::callOperation(dialogs(), op);
        const std::string shown = c.shown, waiting = c.waiting;
        const nd::Ref<nd::GameObject>* boxes[] = {&dialogs().Dialouge1, &dialogs().Dialouge2,
                                                  &dialogs().Dialouge3, &dialogs().Dialouge4};
        for (char k = '1'; k <= '4'; ++k) {
            SCOPED_TRACE(std::string("dialog ") + k);
            const nd::GameObject& box = **boxes[k - '1'];
            EXPECT_EQ(box.activeSelf(), shown.find(k) != std::string::npos);
            EXPECT_EQ(nd::ModalPanel::waiting(box), waiting.find(k) != std::string::npos);
        }
        EXPECT_EQ(gm().playerControls->activeSelf(), c.controls);
    }
    EXPECT_TRUE(nd::Log::get().errors().empty());
}

// One panel at a time, in the order they were asked for, however each was shown: the mission
// (open as the level starts), a dialog, the hint panel shown by its switch. Each lets go of the
// captured pointer as it opens; one hidden while waiting never opens.
TEST_F(GuidanceTest, OnePanelAtATimeInTheOrderAskedFor) {
    play(1);
    nd::GameObject& mission = *engine.world().findObjectOfType<nd::MissionUI>()->panelMission;
    nd::GameObject& hintPanel = *engine.world().resolvePath("/Canvas/HintPanel")[0];
    hintPanel.addComponent<nd::ModalPanel>();
    ASSERT_EQ(nd::ModalPanel::openPanel(), &mission);
    // The mission makes way for a dialog and waits first in line.
    nd::lockPointer();
    dialogs().Dialoge1On();
    EXPECT_EQ(nd::ModalPanel::openPanel(), dialogs().Dialouge1.get());
    EXPECT_FALSE(nd::pointerLocked());
    EXPECT_TRUE(nd::ModalPanel::waiting(mission));
    nd::lockPointer();
    hintPanel.setActive(true);
    dialogs().Dialoge2On();  // hides dialog 1, opens dialog 2 in its place
    EXPECT_FALSE(dialogs().Dialouge1->activeSelf());
    EXPECT_FALSE(nd::ModalPanel::waiting(*dialogs().Dialouge1));
    EXPECT_EQ(nd::ModalPanel::openPanel(), dialogs().Dialouge2.get());
    EXPECT_FALSE(hintPanel.activeSelf());
    EXPECT_TRUE(nd::ModalPanel::waiting(hintPanel));

    const std::vector<nd::GameObject*> order{&mission, &hintPanel};
    nd::GameObject* closing = dialogs().Dialouge2.get();
    for (nd::GameObject* next : order) {
        SCOPED_TRACE(next->name());
        nd::lockPointer();
        nd::ModalPanel::hide(*closing);
        EXPECT_EQ(nd::ModalPanel::openPanel(), next);
        EXPECT_TRUE(next->activeSelf());
        EXPECT_FALSE(nd::pointerLocked());
        closing = next;
    }
    nd::ModalPanel::hide(*closing);
    EXPECT_FALSE(nd::ModalPanel::anyOpen());
}

// Once the level's end has begun (won, lost, the catch under way) nothing covers the end's
// panels: the dialog open then goes, and later asks (a dialog, the mission, the hint panel) are
// dropped quietly, whatever asks.
TEST_F(GuidanceTest, NoPanelOpensOnceTheLevelsEndHasBegun) {
    const struct {
        const char* what;
        void (nd::GameManager::*end)();
    } ends[] = {{"won", &nd::GameManager::LevelComplete},
                {"lost", static_cast<void (nd::GameManager::*)()>(&nd::GameManager::GameOver)},
                {"caught", &nd::GameManager::catchBegins}};
    for (const auto& e : ends) {
        SCOPED_TRACE(e.what);
        play(13);
        auto* missionUi = engine.world().findObjectOfType<nd::MissionUI>();
        missionUi->btnCloseBriefing();
        nd::GameObject& hintPanel = *engine.world().resolvePath("/Canvas/HintPanel")[0];
        if (!hintPanel.getComponent<nd::ModalPanel>()) hintPanel.addComponent<nd::ModalPanel>();
        dialogs().Dialoge1On();
        ASSERT_TRUE(nd::ModalPanel::anyOpen());
        (gm().*e.end)();
        EXPECT_FALSE(dialogs().Dialouge1->activeSelf()) << "left open over the end";
        dialogs().Dialoge2On();  // the bubble letting him go after the end
        missionUi->btnOpenBriefing();
        hintPanel.setActive(true);
        frames(2);
        EXPECT_FALSE(nd::ModalPanel::anyOpen());
        for (const nd::GameObject* p : {dialogs().Dialouge2.get(), missionUi->panelMission.get(),
                                        &hintPanel}) {
            EXPECT_FALSE(p->activeSelf()) << p->name();
            EXPECT_FALSE(nd::ModalPanel::waiting(*p)) << p->name();
        }
    }
    EXPECT_TRUE(nd::Log::get().errors().empty());
}

// The pause panel comes over a dialog: the dialog waits while the level is paused and is back
// as it resumes. And a run of panels gives back the capture it took, once the last has closed.
TEST_F(GuidanceTest, ThePauseComesOverADialogAndTheCaptureComesBackAfterTheLastPanel) {
    play(1);
    auto* missionUi = engine.world().findObjectOfType<nd::MissionUI>();
    missionUi->btnCloseBriefing();
    dialogs().Dialoge1On();
    gm().pauseLevel();
    EXPECT_TRUE(gm().pnPause->activeSelf());
    EXPECT_FALSE(dialogs().Dialouge1->activeSelf()) << "drawn over the pause";
    missionUi->btnOpenBriefing();
    EXPECT_FALSE(missionUi->panelMission->activeSelf()) << "opened over the pause";
    gm().btn_resume();
    EXPECT_EQ(nd::ModalPanel::openPanel(), dialogs().Dialouge1.get());
    dialogs().Dialogesoff();
    EXPECT_EQ(nd::ModalPanel::openPanel(), missionUi->panelMission.get());
    missionUi->btnCloseBriefing();
    EXPECT_FALSE(nd::ModalPanel::anyOpen());

    for (const bool captured : {true, false}) {
        SCOPED_TRACE(captured ? "captured" : "free");
        captured ? nd::lockPointer() : nd::releasePointerLock();
        dialogs().Dialoge1On();
        missionUi->btnOpenBriefing();  // waits behind the dialog: one run of two panels
        EXPECT_FALSE(nd::pointerLocked());
        dialogs().Dialogesoff();
        EXPECT_FALSE(nd::pointerLocked()) << "given back before the last panel closed";
        missionUi->btnCloseBriefing();
        EXPECT_EQ(nd::pointerLocked(), captured);
    }
    nd::releasePointerLock();
}

TEST_F(GuidanceTest, ClosingADialogRestartsTimeAndABoxTheLevelLacksIsNoFault) {
    play(2);
    engine.time().timeScale = 0;
    dialogs().Dialouge2.reset();
    dialogs().Dialoge3On();
    dialogs().Dialogesoff();
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(nd::Log::get().errors().empty());
    // Showing a box the level does not have is one error line naming the field.
    dialogs().Dialoge2On();
    ASSERT_EQ(nd::Log::get().errors().size(), 1u);
    EXPECT_NE(nd::Log::get().errors()[0].find("dialoges.Dialouge2"), std::string::npos);
}

TEST_F(GuidanceTest, HintButtonOnlyWhereTheLevelHasHints) {
    for (auto [level, button] : {std::pair{1, true}, {2, false}, {3, true}, {25, false}}) {
        play(level);
        EXPECT_EQ(shown("/Canvas/HintBtn"), button) << "level " << level;
    }
}

// Reward 5 in level 3, asked for by the hint button and earned through the advertising service.
TEST_F(GuidanceTest, AnEarnedHintOutlinesRevealsAndShowsItsPicture) {
    play(3);
    auto& level3 = hints().Levels[2].Hints;
    hints().HintRewardedAd(5);
    EXPECT_EQ(stored("Reward"), 5);
    earnReward();
    EXPECT_EQ(stored("Reward"), 0);
    EXPECT_TRUE(outlineOn(level3[3]));
    EXPECT_FALSE(outlineOn(level3[0]));
    EXPECT_TRUE(level3[2]->activeSelf());
    EXPECT_FALSE(level3[1]->activeSelf());
    EXPECT_TRUE(hints().WaterBottleHintImage->activeSelf());
    EXPECT_FALSE(hints().NapkinHintImage->activeSelf());

    // Reopening the panel hides the picture again; the outline and the revealed object stay.
    nd::GameObject* panel = engine.world().resolvePath("/Canvas/HintPanel")[0];
    EXPECT_FALSE(panel->activeSelf());
    panel->setActive(true);
    EXPECT_FALSE(hints().WaterBottleHintImage->activeSelf());
    EXPECT_TRUE(outlineOn(level3[3]));
    EXPECT_TRUE(level3[2]->activeSelf());
    EXPECT_TRUE(nd::Log::get().errors().empty());
}

TEST_F(GuidanceTest, AHintWithoutItsObjectStillShowsItsPicture) {
    play(2);  // level 2's entry is empty
    hints().WaterGunHint();
    EXPECT_TRUE(hints().WaterGunHintImage->activeSelf());
    ASSERT_EQ(nd::Log::get().errors().size(), 1u);
    EXPECT_NE(nd::Log::get().errors()[0].find("no hint object 0 for level 2"), std::string::npos);
    // The level-4 and level-5 scripts are not there: their guides are left alone, silently.
    nd::Log::get().clearErrors();
    hints().Level4SavePointHint();
    EXPECT_TRUE(hints().SavePointHintImage->activeSelf());
    EXPECT_TRUE(nd::Log::get().errors().empty());
}

TEST_F(GuidanceTest, NoVideoReadyGivesNoHint) {
    ads.setFill(nd::AdFill::None);
    play(1);
    hints().HintRewardedAd(2);
    frames(10);
    EXPECT_FALSE(ads.showing());
    EXPECT_FALSE(hints().KeyHintImage->activeSelf());
    EXPECT_FALSE(outlineOn(hints().Levels[0].Hints[0]));
}

TEST_F(GuidanceTest, HintPanelPagesOfTheLevel) {
    play(5);
    auto& pages = nd::HintPanelManager::Instance->Hints[4].LevelHint;
    EXPECT_TRUE(nd::HintPanelManager::Instance->firstTime);
    EXPECT_TRUE(pages[0]->activeSelf());
    EXPECT_FALSE(pages[1]->activeSelf());
    nd::HintPanelManager::Instance->nextPage();
    EXPECT_FALSE(pages[0]->activeSelf());
    EXPECT_TRUE(pages[1]->activeSelf());
}

TEST_F(GuidanceTest, MissionPanelShowsTheLevelsText) {
    play(12);
    auto* mission = engine.world().findObjectOfType<nd::MissionUI>();
    ASSERT_NE(mission, nullptr);
    EXPECT_TRUE(shown("/Canvas/panelMission"));
    EXPECT_EQ(mission->txtMission->text, "mission 12");
    mission->btnCloseBriefing();
    EXPECT_FALSE(shown("/Canvas/panelMission"));
    mission->btnOpenBriefing();
    EXPECT_TRUE(shown("/Canvas/panelMission"));

    // A level past the texts keeps the panel open and says which level lacks one.
    mission->missions.resize(3);
    mission->start();
    ASSERT_EQ(nd::Log::get().errors().size(), 1u);
    EXPECT_NE(nd::Log::get().errors()[0].find("no text for level 12"), std::string::npos);
}

// A brief on the level's root wins over an entry a screen still lists; a picture named after no
// hint picture is one error line naming it, and the rest of the brief still counts.
TEST_F(GuidanceTest, TheLevelsBriefFillsItsEntriesAndAMisnamedPictureIsOneErrorLine) {
    nd::GameObject *clue = nullptr, *page = nullptr, *torch = nullptr, *poster = nullptr;
    more = [&](nd::World& w) {
        nd::GameObject* root = scenes.levelRoots[6];
        auto* brief = root->addComponent<nd::LevelBrief>();
        brief->mission = "from the root";
        brief->spawn = FlowScenes::child(w, root, "Spawn");
        brief->spawn->transform().setPosition({3, 0, -2});
        clue = outlined(w, root, "Clue");
        brief->hints.emplace_back(clue);
        nd::GameObject* panel = FlowScenes::child(w, root, "HintPanel");
        page = FlowScenes::child(w, panel, "Level07Page", false);
        torch = FlowScenes::child(w, panel, "TorchHintImage", false);
        poster = FlowScenes::child(w, panel, "Poster", false);
        brief->hintPages.emplace_back(page);
        brief->hintPictures = {torch, poster};
    };
    play(7);
    auto* mission = engine.world().findObjectOfType<nd::MissionUI>();
    EXPECT_EQ(mission->txtMission->text, "from the root");
    EXPECT_TRUE(shown("/Canvas/HintBtn"));
    ASSERT_EQ(hints().Levels[6].Hints.size(), 1u);
    EXPECT_EQ(hints().Levels[6].Hints[0].tryGet(), clue);
    EXPECT_EQ(hints().TorchHintImage.tryGet(), torch);
    EXPECT_EQ(page->parent()->name(), "HintPanel");
    EXPECT_EQ(page->parent()->parent()->name(), "Canvas");
    EXPECT_TRUE(page->activeSelf());
    EXPECT_EQ(nd::LevelBrief::current.tryGet(), scenes.levelRoots[6]->getComponent<nd::LevelBrief>());
    const nd::Vec3 at = levels().Player->transform().position();
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.z, -2);
    ASSERT_EQ(nd::Log::get().errors().size(), 1u);
    EXPECT_NE(nd::Log::get().errors()[0].find("Poster is named after no hint picture"),
              std::string::npos) << nd::Log::get().errors()[0];
}

}  // namespace ndtest
