/*
 * Plays a level screen through its endings, pauses, exits and skip rewards, and checks what each
 * leaves behind. A test usually sets the stored progress, builds the screen with play(), calls the
 * GameManager's methods directly as buttons and catches would, then lets frames run. Results are
 * read from the active panels, the time scale, the settings in memory and on disk, and the advert
 * counters. An ending stops game time, so the delays tested here pass only once a leave button, or
 * the test itself, sets the time scale back to 1.
 */
#include <vector>

#include "FlowFixture.h"
#include "platform/ui/UiText.h"
#include "platform/audio/AudioSystem.h"

namespace {

using ndtest::FlowFixture;

struct LevelLifecycle : FlowFixture {};

// The unlock rises by one only when the level played equals it and is below 25. Level 4 at unlock
// 4 gives 5 and logs "5 4", the new unlock and then the level; level 2 at unlock 5 changes and
// logs nothing.
struct UnlockCase {
    int level;
    int unlockBefore;
    int unlockAfter;
    const char* line;  // the diagnostic line, or nullptr for none
};

TEST_F(LevelLifecycle, WinRaisesTheUnlockOnlyAtTheFrontier) {
    const std::vector<UnlockCase> cases = {
        {4, 4, 5, "5 4"},  {1, 1, 2, "2 1"}, {24, 24, 25, "25 24"},
        {2, 5, 5, nullptr}, {6, 5, 5, nullptr}, {25, 25, 25, nullptr},
    };
    // prefs() dereferences the kept Preferences object, which exists only after the first screen
    // is loaded. play() would boot by itself, but the unlock is set before it.
    boot();
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " unlock " +
                     std::to_string(c.unlockBefore));
        // The rows share one log. Without this the "5 4" of the first row would still be there
        // when {2, 5, 5} expects an empty one.
        nd::Log::get().clearErrors();
        prefs().setLevelUnlock(c.unlockBefore);
        play(c.level);
        gm().LevelComplete();
        EXPECT_EQ(prefs().LevelUnlock(), c.unlockAfter);
        EXPECT_EQ(onDisk("levelUnlock"), c.unlockAfter);
        EXPECT_EQ(prefs().Level(), c.level);
        if (c.line)
            EXPECT_TRUE(logged(c.line));
        else
            EXPECT_TRUE(nd::Log::get().errors().empty()) << nd::Log::get().errors().front();
        // The last level has nothing to go on to, so its win swaps levelComp for GameComp and
        // hides the next button.
        const bool last = c.level == 25;
        EXPECT_TRUE(shown("/Canvas/pnLevelComplete"));
        EXPECT_EQ(shown("/Canvas/pnLevelComplete/GameComp"), last);
        EXPECT_EQ(shown("/Canvas/pnLevelComplete/levelComp"), !last);
        EXPECT_EQ(shown("/Canvas/pnLevelComplete/NextBtn"), !last);
        ads.close();
    }
}

// The first win moves the unlock from 4 to 5, so level 2 is then well behind it and must not pull
// it back.
TEST_F(LevelLifecycle, WinningLevelTwoAfterTheFrontierMovedLeavesIt) {
    boot();
    prefs().setLevelUnlock(4);
    play(4);
    gm().LevelComplete();
    play(2);
    gm().LevelComplete();
    EXPECT_EQ(prefs().LevelUnlock(), 5);
}

// The flags and the outcome are separate. A win called after a loss still raises isCompleted, yet
// the loss panel stays and no coins or unlock follow, so `won` describes the first call alone.
struct EndingCase {
    std::vector<const char*> calls;
    bool won;
    bool isCompleted;
    bool isOver;
};

TEST_F(LevelLifecycle, OnlyTheFirstEndingHasAnEffect) {
    const std::vector<EndingCase> cases = {
        {{"LevelComplete", "LevelComplete"}, true, true, false},
        {{"GameOver", "GameOver"}, false, false, true},
        {{"GameOver", "LevelComplete"}, false, true, true},
        {{"LevelComplete", "GameOver"}, true, true, true},
    };
    boot();
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(std::string(c.calls[0]) + " then " + c.calls[1]);
        prefs().setLevelUnlock(3);
        play(3);
        const int coins = stored("score", 0);
        // Finishes any advert load still under way, since every row expects an interstitial to be
        // ready for its first ending.
        ads.provider().finishLoading();
        // The advert service outlives the rows, so its counter keeps growing and each row compares
        // with its own starting value.
        const int adsBefore = ads.interstitialsShown();
        for (const char* call : c.calls) {
            if (std::string(call) == "GameOver")
                gm().GameOver();
            else
                gm().LevelComplete();
            ads.close();
        }
        frames(3);
        EXPECT_EQ(gm().isCompleted, c.isCompleted);
        EXPECT_EQ(gm().isOver, c.isOver);
        EXPECT_EQ(shown("/Canvas/pnLevelComplete"), c.won);
        EXPECT_EQ(shown("/Canvas/pnGameOver"), !c.won);
        EXPECT_FALSE(shown("/Canvas/pnGamePlay"));
        // Compares two truths: the coins must have grown after a win and must not have grown after
        // a loss.
        EXPECT_EQ(stored("score", 0) > coins, c.won);
        EXPECT_EQ(prefs().LevelUnlock(), c.won ? 4 : 3);
        EXPECT_EQ(ads.interstitialsShown(), adsBefore + 1);
        EXPECT_EQ(timeScale(), 0);
    }
}

TEST_F(LevelLifecycle, TimeScaleAndPanelsFollowTheState) {
    play(2);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(shown("/Canvas/pnGamePlay"));

    gm().btn_pause();
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(shown("/Canvas/pnPause"));
    EXPECT_FALSE(shown("/Canvas/pnGamePlay"));
    EXPECT_EQ(ads.interstitialsShown(), 1);
    ads.close();

    gm().btn_resume();
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(shown("/Canvas/pnPause"));
    EXPECT_TRUE(shown("/Canvas/pnGamePlay"));

    gm().GameOver();
    seconds(3);
    EXPECT_EQ(timeScale(), 0) << "the loss panel keeps time still until a button is used";

    gm().btn_Replay();
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(shown("/Canvas/loading"));
    // Counted after the click, to show that the reload waits a second: 54 frames (0.9 s) bring no
    // load, and 12 more (1.1 s in all) bring exactly one.
    const auto loads = engine.scenes().loadCount();
    seconds(0.9f);
    EXPECT_EQ(engine.scenes().loadCount(), loads);
    seconds(0.2f);
    EXPECT_EQ(engine.scenes().loadCount(), loads + 1);
    EXPECT_EQ(prefs().Level(), 2);
    // gm() looks up the current instance on each call, so this reads the reloaded screen's manager
    // and not the one that lost.
    EXPECT_FALSE(gm().isOver) << "a fresh level screen starts with its flags clear";
    EXPECT_TRUE(shown("/Levels/Level02"));
}

// A loss says what ended the level; the neighbour's catch keeps the panel's own words.
TEST_F(LevelLifecycle, TheLossPanelSaysWhatEndedTheLevel) {
    play(1);
    // The path is found although the panel is still inactive. The fixture builds it without texts,
    // so the test adds both and hands them to the manager before the loss.
    nd::GameObject* panel = engine.world().resolvePath("/Canvas/pnGameOver")[0];
    auto* title = ndtest::FlowScenes::child(engine.world(), panel, "Title")
                      ->addComponent<nd::UiText>();
    auto* line = ndtest::FlowScenes::child(engine.world(), panel, "Text")
                     ->addComponent<nd::UiText>();
    title->text = "Caught!";
    line->text = "The neighbour got you.";
    gm().txtGameOverTitle = title;
    gm().txtGameOver = line;
    gm().GameOver("Seen!", "His security camera saw you.");
    EXPECT_EQ(title->text, "Seen!");
    EXPECT_EQ(line->text, "His security camera saw you.");
    gm().GameOver("Missed!", "A second ending changes nothing.");
    EXPECT_EQ(line->text, "His security camera saw you.");
}

TEST_F(LevelLifecycle, NextStoresTheNextLevelAndReloads) {
    play(24);
    gm().LevelComplete();
    gm().btn_Next();
    EXPECT_EQ(timeScale(), 1);
    // Checked before the reload, so the next level is already on disk while the loading second
    // still runs.
    EXPECT_EQ(onDisk("level"), 25);
    seconds(1.1f);
    EXPECT_EQ(engine.scenes().activeScene(), "GamePlay");
    EXPECT_EQ(levels().curLevel, 25);
    EXPECT_TRUE(shown("/Levels/Level25"));
    EXPECT_FALSE(shown("/Levels/Level24"));
}

TEST_F(LevelLifecycle, NextAtTheLastLevelStaysThere) {
    play(25);
    gm().LevelComplete();
    gm().btn_Next();
    EXPECT_EQ(prefs().Level(), 25);
    seconds(1.1f);
    EXPECT_EQ(levels().curLevel, 25);
    EXPECT_TRUE(shown("/Levels/Level25"));
}

TEST_F(LevelLifecycle, MainMenuLeavesAfterOneSecondWithAnAdvert) {
    play(5);
    gm().btn_MainMenu();
    EXPECT_EQ(timeScale(), 1);
    seconds(0.9f);
    EXPECT_EQ(engine.scenes().activeScene(), "GamePlay");
    seconds(0.2f);
    EXPECT_EQ(engine.scenes().activeScene(), "MainMenu");
    EXPECT_EQ(ads.interstitialsShown(), 1);
    EXPECT_TRUE(nd::Preferences::Instance) << "the kept objects survive the screen change";
    EXPECT_TRUE(nd::MainGameManager::instance);
}

// The fixture puts spawn number i at (i, 0, 2), turned 90 degrees about y, so x = 7 proves that
// the seventh spawn was used.
TEST_F(LevelLifecycle, ActivationPlacesThePlayerAtTheLevelsSpawn) {
    play(7);
    EXPECT_EQ(levels().curLevel, 7);
    EXPECT_TRUE(shown("/Levels/Level07"));
    const nd::Vec3 at = engine.world().find("Player")->transform().position();
    EXPECT_FLOAT_EQ(at.x, 7);
    EXPECT_FLOAT_EQ(at.z, 2);
    EXPECT_NEAR(engine.world().find("Player")->transform().eulerAngles().y, 90, 1e-3);
}

TEST_F(LevelLifecycle, TestLevelOverridesAndSavesTheStoredLevel) {
    // Both values must be set before play(), because they are copied into the LevelManager while
    // the screen is being built.
    scenes.testLevel = true;
    scenes.testLevelNum = 9;
    play(3);
    EXPECT_EQ(levels().curLevel, 9);
    EXPECT_EQ(onDisk("level"), 9);
    EXPECT_TRUE(shown("/Levels/Level09"));
    EXPECT_FALSE(shown("/Levels/Level03"));
}

TEST_F(LevelLifecycle, StoredLevelOutOfRangeIsBroughtIntoRange) {
    const std::vector<std::pair<int, int>> cases = {{0, 1}, {-3, 1}, {26, 25}, {1000, 25}};
    boot();
    for (auto [storedLevel, played] : cases) {
        SCOPED_TRACE(storedLevel);
        // Written straight to the store and then loaded, as a settings file holding such a value
        // would be. Starting the level must bring it into 1 to 25 and save it: -3 becomes 1 and
        // 1000 becomes 25.
        nd::StoredSettings::instance().setInt("level", storedLevel);
        prefs().Load();
        load("GamePlay");
        EXPECT_EQ(levels().curLevel, played);
        EXPECT_EQ(prefs().Level(), played);
        EXPECT_EQ(onDisk("level"), played);
        EXPECT_TRUE(shown(("/Levels/Level" + std::string(played < 10 ? "0" : "") +
                           std::to_string(played)).c_str()));
    }
}

// Pairs a leave button with a later ending. GameOver also has a form taking two texts; the pointer
// type without arguments selects the plain one.
struct LeaveCase {
    const char* leave;
    void (nd::GameManager::*leaveCall)();
    const char* ending;
    void (nd::GameManager::*endingCall)();
};

// Leaving from the pause panel lets time run for a second; a catch or a delayed win in that
// second must neither stop time under the loading overlay nor change anything.
TEST_F(LevelLifecycle, AnEndingWhileLeavingIsIgnored) {
    using G = nd::GameManager;
    const std::vector<LeaveCase> cases = {
        {"main menu", &G::btn_MainMenu, "loss", &G::GameOver},
        {"main menu", &G::btn_MainMenu, "win", &G::LevelComplete},
        {"replay", &G::btn_Replay, "loss", &G::GameOver},
        {"next", &G::btn_Next, "win", &G::LevelComplete},
    };
    boot();
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(std::string(c.leave) + " then a " + c.ending);
        prefs().setLevelUnlock(3);
        play(3);
        gm().btn_pause();
        ads.close();
        const int coins = stored("score", 0);
        const auto loads = engine.scenes().loadCount();
        (gm().*c.leaveCall)();
        // The ending falls halfway through the one-second wait. The 0.6 s afterwards carries the
        // total to 1.1 s, past the single expected load.
        seconds(0.5f);
        (gm().*c.endingCall)();
        EXPECT_EQ(timeScale(), 1);
        EXPECT_FALSE(shown("/Canvas/pnGameOver"));
        EXPECT_FALSE(shown("/Canvas/pnLevelComplete"));
        seconds(0.6f);
        EXPECT_EQ(engine.scenes().loadCount(), loads + 1);
        EXPECT_EQ(stored("score", 0), coins);
        EXPECT_EQ(prefs().LevelUnlock(), 3);
    }
}

TEST_F(LevelLifecycle, OnlyTheFirstLeaveButtonCounts) {
    play(3);
    gm().LevelComplete();
    ads.close();
    gm().btn_Next();
    // A second Next that counted would store level 5, and the main menu button would lead to
    // another screen; level 4 on "GamePlay" rules out both.
    gm().btn_Next();
    gm().btn_MainMenu();
    EXPECT_EQ(prefs().Level(), 4);
    seconds(1.1f);
    EXPECT_EQ(engine.scenes().activeScene(), "GamePlay");
    EXPECT_EQ(levels().curLevel, 4);
    seconds(1.1f);
    EXPECT_EQ(engine.scenes().activeScene(), "GamePlay") << "no second load follows";
}

// `audio` is destroyed before the base fixture's engine, so the destructor has to unregister it
// first or the engine would keep a pointer to a dead system.
struct WinAudio : FlowFixture {
    nd::AudioSystem audio;
    WinAudio() { engine.addSystem(&audio); }
    ~WinAudio() override { engine.removeSystem(&audio); }
};

TEST_F(WinAudio, TheWinPausesSoundOnlyAfterTwoSecondsOfRunningGameTime) {
    play(3);
    gm().LevelComplete();
    seconds(5);
    EXPECT_FALSE(audio.allPaused()) << "the win panel keeps game time still";
    // Next restores time, but its reload comes after one second, before the two-second delay is
    // up, and the pending pause must not carry over to the new screen.
    gm().btn_Next();
    seconds(1.5f);
    EXPECT_FALSE(audio.allPaused()) << "the scene changed a second after time was restored";

    gm().LevelComplete();
    // Time is set running by hand because a button would also start a reload. The sound must still
    // play at 1.9 s and be paused by 2.1 s.
    engine.time().timeScale = 1;
    seconds(1.9f);
    EXPECT_FALSE(audio.allPaused());
    seconds(0.2f);
    EXPECT_TRUE(audio.allPaused());
    load("GamePlay");
    EXPECT_FALSE(audio.allPaused()) << "a level starts with sound running";
}

struct Skip : FlowFixture {};

TEST_F(Skip, WithoutInternetShowsItsPanelAndAsksForNothing) {
    play(2);
    nd::setInternetReachable(false);
    gm().LevelSkip();
    EXPECT_TRUE(shown("/Canvas/InternetNotAvailable"));
    EXPECT_FALSE(gm().Skiped);
    EXPECT_FALSE(ads.showing());
    // The fallback is 0, so this holds whether the key was never written or holds 0: no reward is
    // pending.
    EXPECT_EQ(stored("Reward", 0), 0);
    gm().AdsNotAvai();
    EXPECT_FALSE(shown("/Canvas/InternetNotAvailable"));
}

// An ordinary win after a loss is ignored, but an earned skip overturns it: isOver is cleared and
// the win panel replaces the loss panel. "Reward" is 1 while the request is pending and 0 once it
// has been granted.
TEST_F(Skip, RewardAfterALossWinsWithCoinsAndNoInterstitial) {
    play(3);
    gm().GameOver();
    ads.close();  // the loss's interstitial
    const int coins = stored("score", 0);
    gm().LevelSkip();
    EXPECT_EQ(stored("Reward"), 1);
    earnReward();
    EXPECT_TRUE(gm().isCompleted);
    EXPECT_FALSE(gm().isOver);
    EXPECT_TRUE(shown("/Canvas/pnLevelComplete"));
    EXPECT_FALSE(shown("/Canvas/pnGameOver"));
    EXPECT_GE(stored("score", 0) - coins, 100);
    EXPECT_EQ(ads.interstitialsShown(), 1) << "only the loss asked for one";
    EXPECT_EQ(stored("Reward"), 0);
    EXPECT_EQ(timeScale(), 0);
}

TEST_F(Skip, RewardWhilePausedWinsAndLeavesThePausePanel) {
    play(3);
    gm().btn_pause();
    ads.close();
    gm().LevelSkip();
    earnReward();
    EXPECT_TRUE(gm().isCompleted);
    EXPECT_TRUE(shown("/Canvas/pnLevelComplete"));
    // The win does not close the pause panel, so both are active here. The one interstitial
    // counted below came from the pause.
    EXPECT_TRUE(shown("/Canvas/pnPause"));
    EXPECT_EQ(timeScale(), 0);
    EXPECT_EQ(ads.interstitialsShown(), 1);
}

TEST_F(Skip, WithNoVideoReadyNothingArrivesAndTheWinShowsNoInterstitial) {
    play(3);
    // With no fill the request is still recorded, in Skiped and in "Reward", although no video
    // opens.
    ads.setFill(nd::AdFill::None);
    gm().LevelSkip();
    EXPECT_TRUE(gm().Skiped);
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(stored("Reward"), 1);
    gm().LevelComplete();
    EXPECT_EQ(ads.interstitialsShown(), 0);
}

// A reward also gets past the first-ending rule after a win: the level is won a second time and
// pays at least another 100 coins.
TEST_F(Skip, RewardAfterAWinRunsTheWinAgain) {
    play(3);
    gm().LevelComplete();
    ads.close();
    const int afterFirst = stored("score", 0);
    gm().LevelSkip();
    earnReward();
    EXPECT_TRUE(gm().isCompleted);
    EXPECT_GE(stored("score", 0) - afterFirst, 100);
}

}  // namespace
