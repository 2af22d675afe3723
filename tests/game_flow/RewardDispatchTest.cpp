/*
 * Checks which receiver an earned video reaches for each reward id, and what happens to the
 * pending id in "Reward", to the time scale and to the coins. ask() shows a video for an id and
 * earnReward() completes it; the dispatch then calls the receiver's operation if the screen that
 * asked is still there. The receivers append to one shared list, which has to be emptied between
 * cases that compare it.
 */
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "game_flow/RewardDispatch.h"
#include "game_flow/StoredKeys.h"
#include "platform/core/Reflection.h"

// Stand-ins for the two receivers that live with the front end, under their real class names
// (the dispatch reaches them by name): they record what they are asked and at what time scale.
namespace rewardtest {

// The time scale is copied at the moment of the call, because a test can only look after the
// dispatch has finished.
struct Received {
    std::string call;
    float timeScale;
};
// Lives outside the fixture so that the components can reach it. It therefore outlasts each test,
// and the fixture constructor clears it.
inline std::vector<Received> received;

inline void note(const char* call) {
    received.push_back({call, nd::Engine::current().time().timeScale});
}

struct HintsManager : nd::Component {
    void KeyHint() { note("KeyHint"); }
    void WaterGunHint() { note("WaterGunHint"); }
    void NapkinHint() { note("NapkinHint"); }
    void BottleHint() { note("BottleHint"); }
    void Level4SavePointHint() { note("Level4SavePointHint"); }
    void TorchHint() { note("TorchHint"); }
    void CellsHint() { note("CellsHint"); }
    void OilPumpHint() { note("OilPumpHint"); }
    void AppleLvl6Hint() { note("AppleLvl6Hint"); }
    void AppleLvl8Hint() { note("AppleLvl8Hint"); }
    void PlateLvl9Hint() { note("PlateLvl9Hint"); }
};

// As the main menu does: 2000 coins straight into "score".
struct MainMenuUI : nd::Component {
    void CoinReward() {
        note("CoinReward");
        // Adds to what the store holds and does not go through Preferences, whose own score is
        // then behind: from 150 the store goes to 2150.
        nd::StoredKeys::score.write(nd::StoredKeys::score.read() + 2000);
    }
};

}  // namespace rewardtest

using rewardtest::HintsManager;
using rewardtest::MainMenuUI;

ND_COMPONENT(HintsManager) {
    // The operation names are the text the dispatch calls by, so each must be spelled exactly as
    // it is there.
    r.op("KeyHint", &HintsManager::KeyHint)
        .op("WaterGunHint", &HintsManager::WaterGunHint)
        .op("NapkinHint", &HintsManager::NapkinHint)
        .op("BottleHint", &HintsManager::BottleHint)
        .op("Level4SavePointHint", &HintsManager::Level4SavePointHint)
        .op("TorchHint", &HintsManager::TorchHint)
        .op("CellsHint", &HintsManager::CellsHint)
        .op("OilPumpHint", &HintsManager::OilPumpHint)
        .op("AppleLvl6Hint", &HintsManager::AppleLvl6Hint)
        .op("AppleLvl8Hint", &HintsManager::AppleLvl8Hint)
        .op("PlateLvl9Hint", &HintsManager::PlateLvl9Hint);
}

ND_COMPONENT(MainMenuUI) { r.op("CoinReward", &MainMenuUI::CoinReward); }

namespace {

using ndtest::FlowFixture;

struct RewardDispatchTest : FlowFixture {
    RewardDispatchTest() {
        rewardtest::received.clear();
        // Called with the scene's name, so each receiver exists only on its own screen: hints on
        // the level screen, coins on the main menu.
        scenes.extra = [](std::string_view scene, nd::World& w) {
            if (scene == "GamePlay")
                w.createObject("HintsManager", nullptr, false)->addComponent<HintsManager>();
            if (scene == "MainMenu")
                w.createObject("MainMenuUI", nullptr, false)->addComponent<MainMenuUI>();
        };
    }
    std::vector<std::string> calls() {
        std::vector<std::string> out;
        for (const auto& r : rewardtest::received) out.push_back(r.call);
        return out;
    }
    // Loading is finished first so that the video can be shown at once instead of the request
    // finding none.
    void ask(int id) {
        ads.provider().finishLoading();
        ads.ShowRewarded(id);
    }
};

TEST_F(RewardDispatchTest, EachIdReachesItsReceiverOnceWithTimeRunning) {
    // The hints take ids 2 to 12. Id 1 is the level skip and 13 the coin reward, which have tests
    // of their own.
    const std::vector<std::pair<int, const char*>> hints = {
        {2, "KeyHint"},      {3, "WaterGunHint"},        {4, "NapkinHint"},
        {5, "BottleHint"},   {6, "Level4SavePointHint"}, {7, "TorchHint"},
        {8, "CellsHint"},    {9, "OilPumpHint"},         {10, "AppleLvl6Hint"},
        {11, "AppleLvl8Hint"}, {12, "PlateLvl9Hint"},
    };
    play(1);
    for (auto [id, call] : hints) {
        SCOPED_TRACE(id);
        rewardtest::received.clear();
        engine.time().timeScale = 0;  // asked from a panel that stopped time
        ask(id);
        EXPECT_EQ(stored("Reward"), id);
        earnReward();
        // Stops the test on a mismatch, since the next check reads the first entry and needs the
        // list not to be empty.
        ASSERT_EQ(calls(), std::vector<std::string>{call});
        EXPECT_EQ(rewardtest::received[0].timeScale, 1) << "time runs before the effect";
        EXPECT_EQ(stored("Reward"), 0);
    }
}

TEST_F(RewardDispatchTest, CoinRewardAddsExactlyTwoThousandThatNoSaveLoses) {
    boot();
    prefs().setScore(150);
    load("MainMenu");
    ask(13);
    earnReward();
    EXPECT_EQ(calls(), std::vector<std::string>{"CoinReward"});
    EXPECT_EQ(stored("score"), 2150);
    EXPECT_EQ(stored("Reward"), 0);
    EXPECT_EQ(onDisk("score"), 2150) << "an earned reward is on disk at once";
    EXPECT_EQ(onDisk("Reward"), 0);
    // This save rewrites the whole block, and Preferences was last given a score of 150. The 2000
    // coins survive only if the save respects the score in the store.
    prefs().setLevel(3);
    EXPECT_EQ(onDisk("score"), 2150);
    load("GamePlay");
    EXPECT_EQ(score().textScore->text, "2150");
}

TEST_F(RewardDispatchTest, AVideoClosedEarlyKeepsTheIdAndGivesNothing) {
    play(1);
    ask(5);
    ads.close();
    // Gives a late dispatch the chance to show itself before the list is checked.
    frames(2);
    EXPECT_TRUE(calls().empty());
    // Only an earned video clears the id; closing one leaves it pending.
    EXPECT_EQ(stored("Reward"), 5);
}

TEST_F(RewardDispatchTest, AnUnknownIdOnlyResetsThePendingId) {
    play(1);
    engine.time().timeScale = 0;
    // 0 and 14 lie just outside the known ids 1 to 13; the others are further off on either side.
    for (int id : {0, 14, -2, 99}) {
        SCOPED_TRACE(id);
        ask(id);
        earnReward();
        EXPECT_TRUE(calls().empty());
        EXPECT_EQ(stored("Reward"), 0);
        // Time is restored only for an id that has an effect, so a paused screen stays paused.
        EXPECT_EQ(timeScale(), 0);
    }
}

struct GoneCase {
    const char* name;
    const char* askOn;
    int id;
    const char* earnOn;  // the screen loaded between asking and earning
};

// A reward belongs to the screen that asked for it: earned on any later screen, even a new copy
// of the same one, it has no effect at all.
TEST_F(RewardDispatchTest, ARewardEarnedAfterItsScreenWasLeftHasNoEffect) {
    // The replay row asks and earns on the same scene name, so comparing names would not be
    // enough: the new copy of the screen must count as another screen.
    const std::vector<GoneCase> cases = {
        {"skip, then the main menu", "GamePlay", 1, "MainMenu"},
        {"skip, then a replay", "GamePlay", 1, "GamePlay"},
        {"hint, then the main menu", "GamePlay", 2, "MainMenu"},
        {"coins, then a level", "MainMenu", 13, "GamePlay"},
    };
    boot();
    for (const GoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        rewardtest::received.clear();
        load(c.askOn);
        const int coins = stored("score", 0);
        ask(c.id);
        // Without a video on screen the checks below would pass for the wrong reason.
        ASSERT_TRUE(ads.showing());
        load(c.earnOn);
        engine.time().timeScale = 0;  // the new screen is paused
        earnReward();
        EXPECT_TRUE(calls().empty());
        EXPECT_EQ(stored("Reward"), 0);
        EXPECT_EQ(stored("score", 0), coins);
        EXPECT_EQ(timeScale(), 0);
        // The screen landed on may have no game manager. Where there is one, a stale skip must not
        // have completed its level.
        if (nd::GameManager* gm = nd::GameManager::instance.tryGet()) {
            EXPECT_FALSE(gm->isCompleted);
            EXPECT_FALSE(shown("/Canvas/pnLevelComplete"));
        }
        // The late reward is dropped quietly, without logging an error.
        EXPECT_TRUE(nd::Log::get().errors().empty());
    }
}

TEST_F(RewardDispatchTest, AReceiverRemovedOnTheSameScreenIsNotCalled) {
    play(1);
    ask(3);
    // The screen itself is still the one that asked, so this reaches the case where only the
    // receiver is missing. The id is cleared all the same and no error is logged.
    engine.world().destroyImmediate(engine.world().find("HintsManager"));
    earnReward();
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(stored("Reward"), 0);
    EXPECT_TRUE(nd::Log::get().errors().empty());
}

}  // namespace
