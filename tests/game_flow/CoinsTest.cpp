#include <limits>
#include <string>

#include "FlowFixture.h"
#include "game_flow/StoredKeys.h"
#include "platform/services/StoredSettings.h"

namespace {

using ndtest::FlowFixture;

struct Coins : FlowFixture {
    std::string readOut() { return score().textScore->text; }
    // The main menu's coin reward writes "score" itself, without Preferences and without a commit.
    static void mainMenuCoinReward() { nd::StoredKeys::addCoins(2000); }
};

TEST_F(Coins, AnAwardIsOneHundredToOneHundredNinetyNineAndShowsAtOnce) {
    play(1);
    int lowest = 1000, highest = 0;
    for (int i = 0; i < 3000; ++i) {
        const int before = stored("score", 0);
        score().Coinsadd();
        const int award = stored("score", 0) - before;
        lowest = std::min(lowest, award);
        highest = std::max(highest, award);
        ASSERT_EQ(readOut(), std::to_string(stored("score", 0)));
        ASSERT_EQ(score().currentscore, 0);
    }
    EXPECT_EQ(lowest, 100);
    EXPECT_EQ(highest, 199);
}

TEST_F(Coins, AWonLevelAddsCoinsThatAreOnDiskAtOnce) {
    play(4);
    gm().LevelComplete();
    const int coins = stored("score", 0);
    EXPECT_GE(coins, 100);
    EXPECT_LE(coins, 199);
    EXPECT_EQ(readOut(), std::to_string(coins));
    EXPECT_EQ(onDisk("score"), coins);
}

// A game killed between two commits of one win would keep the unlock without the coins.
TEST_F(Coins, AWinStoresItsUnlockAndItsCoinsInOneCommit) {
    play(1);
    ASSERT_EQ(prefs().LevelUnlock(), 1);
    const int before = nd::StoredSettings::instance().savedCommits();
    gm().LevelComplete();
    EXPECT_EQ(nd::StoredSettings::instance().savedCommits(), before + 1);
    EXPECT_EQ(onDisk("levelUnlock"), 2);
    EXPECT_GE(onDisk("score"), 100);
}

// A store may hold any int; an award next to the largest count stops at it instead of wrapping
// to a negative count (or, in C++, to undefined behaviour).
TEST_F(Coins, AwardsNearTheLargestCountStopAtIt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    play(1);
    nd::StoredKeys::score.write(2147483600);
    score().Coinsadd();
    EXPECT_EQ(stored("score", 0), kMax);
    EXPECT_EQ(onDisk("score"), kMax);
    EXPECT_EQ(readOut(), std::to_string(kMax));
    mainMenuCoinReward();
    EXPECT_EQ(stored("score", 0), kMax);
    nd::StoredKeys::score.write(kMax - 2500);
    mainMenuCoinReward();
    EXPECT_EQ(stored("score", 0), kMax - 500) << "below the largest count nothing changes";
    EXPECT_EQ(nd::StoredKeys::saturatingAdd(std::numeric_limits<int>::min(), -1),
              std::numeric_limits<int>::min());
}

TEST_F(Coins, TheReadOutFollowsAnyWriterWithinAFrame) {
    play(1);
    nd::StoredKeys::score.write(4321);
    frames(1);
    EXPECT_EQ(readOut(), "4321");
    EXPECT_EQ(score().score, 4321);
}

TEST_F(Coins, ASaveAfterABypassingWriterKeepsItsCoins) {
    boot();
    prefs().setScore(300);
    mainMenuCoinReward();
    prefs().setLevel(6);  // any property saves the whole block
    EXPECT_EQ(prefs().Score(), 2300);
    EXPECT_EQ(onDisk("score"), 2300);
    play(6);
    gm().LevelComplete();  // the win saves LevelUnlock before it adds coins
    const int afterWin = stored("score", 0);
    EXPECT_GT(afterWin, 2300);
    gm().btn_Next();  // saves Level
    EXPECT_EQ(onDisk("score"), afterWin);
}

// Any mix of wins, coin rewards, level changes, saves, loads, screen changes and restarts: the
// stored count always holds every coin earned.
TEST_F(Coins, NoSequenceOfEventsLosesACoin) {
    boot();
    nd::Random steps(7);
    int expected = 0;
    for (int i = 0; i < 300; ++i) {
        const int step = steps.range(0, 7);
        SCOPED_TRACE("step " + std::to_string(i) + " kind " + std::to_string(step));
        switch (step) {
            case 0: {  // a win, at the frontier or not
                if (steps.range(0, 2) == 0) prefs().setLevelUnlock(prefs().Level());
                load("GamePlay");
                const int before = stored("score", 0);
                gm().LevelComplete();
                ads.close();
                const int award = stored("score", 0) - before;
                ASSERT_GE(award, 100);
                ASSERT_LE(award, 199);
                expected += award;
                break;
            }
            case 1:
                mainMenuCoinReward();
                expected += 2000;
                break;
            case 2: prefs().setLevel(steps.range(1, 26)); break;
            case 3: prefs().Save(); break;
            case 4: prefs().Load(); break;
            case 5: load(steps.range(0, 2) ? "MainMenu" : "GamePlay"); break;
            case 6:  // a clean exit and a new run
                nd::StoredSettings::instance().commit();
                nd::StoredSettings::open(settingsFile());
                prefs().Load();
                break;
        }
        ASSERT_EQ(stored("score", 0), expected);
        ASSERT_EQ(prefs().Score(), expected);
    }
    prefs().Save();
    EXPECT_EQ(onDisk("score"), expected);
}

}  // namespace
