// The front end: the splash's timing and first-run mark, the main menu's visit counter, coins,
// coin video, panels, store pages and quitting, the settings toggles, the level selection's
// strip, buttons and waits, and the neighbour chosen in the menu and shown in the level.
#include <string>
#include <vector>

#include "platform/services/Quit.h"
#include "platform/services/UrlOpener.h"

#include "FrontEndFixture.h"

namespace ndtest {

using FrontEndTest = FrontEndFixture;

// ---- splash ----

TEST_F(FrontEndTest, SplashMarksTheFirstRunAtTenSecondsAndOpensTheMenuAtElevenEveryLaunch) {
    // The checks fall at 9.8, 10.2, 10.8 and 11.2 seconds, on both sides of each mark. The second
    // launch finds the 1 left by the first, so only the first can read -1, the value given for a
    // key not yet written.
    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE(launch);
        load("Splash");
        seconds(9.8f);
        EXPECT_EQ(stored("OneTimeOpen"), launch == 1 ? -1 : 1) << "nothing written before 10 s";
        seconds(0.4f);
        EXPECT_EQ(stored("OneTimeOpen"), 1);
        seconds(0.6f);
        EXPECT_EQ(sceneName(), "Splash");
        seconds(0.4f);
        EXPECT_EQ(sceneName(), "MainMenu");
    }
}

// ---- main menu ----

TEST_F(FrontEndTest, EachMenuVisitCountsAndTheCoinReadOutShowsTheStoredCoins) {
    toMenu();
    EXPECT_EQ(stored("rateUs"), 2);
    EXPECT_EQ(menu().scores->text, "0");
    EXPECT_EQ(menu().myscore, 0);
    EXPECT_TRUE(menu().NeighborCamera->activeSelf());
    nd::StoredKeys::score.write(345);
    // Leaving for another screen and coming back makes a new visit, which raises the counter from
    // 2 to 3 and reads the coins again.
    load("LevelSelection");
    load("MainMenu");
    EXPECT_EQ(stored("rateUs"), 3);
    EXPECT_EQ(onDisk("rateUs"), 3);
    EXPECT_EQ(menu().scores->text, "345");
}

TEST_F(FrontEndTest, TheCoinVideoWatchedToItsEndAddsExactlyTwoThousand) {
    toMenu();
    nd::StoredKeys::score.write(150);
    // The request stores 13 as the pending reward, and the coins follow when the reward is earned:
    // 150 + 2000 = 2150, the same in the store, on disk, in the field and in the text.
    menu().CoinRewardAd();
    EXPECT_EQ(stored("Reward"), 13);
    earnReward();
    EXPECT_EQ(stored("score"), 2150);
    EXPECT_EQ(onDisk("score"), 2150);
    EXPECT_EQ(menu().myscore, 2150);
    EXPECT_EQ(menu().scores->text, "2150");
}

TEST_F(FrontEndTest, TheCoinVideoNextToTheLargestCountStopsAtIt) {
    toMenu();
    // Only 47 more coins fit below the largest signed 32-bit number, so adding 2000 has to stop
    // there instead of overflowing.
    nd::StoredKeys::score.write(2147483600);
    menu().CoinRewardAd();
    earnReward();
    EXPECT_EQ(stored("score"), 2147483647);
    EXPECT_EQ(menu().scores->text, "2147483647");
}

TEST_F(FrontEndTest, TheCoinVideoGivesNothingWhenNoneIsReadyOrItIsClosedEarly) {
    toMenu();
    ads.setFill(nd::AdFill::None);
    menu().CoinRewardAd();
    EXPECT_FALSE(ads.showing());
    frames(30);
    EXPECT_EQ(stored("score"), 0);
    EXPECT_EQ(menu().scores->text, "0");

    ads.setFill(nd::AdFill::Ready);
    // The video is requested and its loading finished by hand, so the second try has one to show.
    // The assertion below ends the test if it does not, since closing nothing would prove nothing.
    ads.provider().request(nd::AdFormat::Rewarded);
    ads.provider().finishLoading();
    menu().CoinRewardAd();
    ASSERT_TRUE(ads.showing());
    ads.close();
    frames(2);
    EXPECT_EQ(stored("score"), 0);
    EXPECT_EQ(stored("Reward"), 13) << "a video closed early leaves its id pending";
}

TEST_F(FrontEndTest, ClosingTheExitQuestionBringsBackTheDiamondAndTime) {
    toMenu();
    // Time comes back at 1 whatever it was before, so a stopped or halved scale is not restored.
    // The interstitial is closed before the scale is set, which keeps its closing from touching
    // the value under test.
    for (float before : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(before);
        menu().EXITPannel();
        EXPECT_FALSE(menu().diamondImage->activeSelf());
        EXPECT_TRUE(menu().ExitPanel->activeSelf());
        ads.close();
        engine.time().timeScale = before;
        menu().CloseExit();
        EXPECT_TRUE(menu().diamondImage->activeSelf());
        EXPECT_FALSE(menu().ExitPanel->activeSelf());
        EXPECT_EQ(timeScale(), 1);
    }
}

TEST_F(FrontEndTest, TheExitQuestionAsksForAnInterstitial) {
    toMenu();
    menu().EXITPannel();
    EXPECT_TRUE(ads.showing());
    EXPECT_FALSE(ads.overlay()->rewarded());
}

TEST_F(FrontEndTest, QuittingWritesTheStoredSettingsToDiskFirst) {
    toMenu();
    nd::StoredKeys::OneTimeOpen.write(1);
    nd::StoredKeys::score.write(77);
    // The quit flag outlives a single test, so it is cleared here, lest an earlier request pass
    // for this one, and again at the end for later tests.
    nd::clearQuitRequest();
    menu().GameExit();
    EXPECT_TRUE(nd::quitRequested());
    EXPECT_EQ(onDisk("OneTimeOpen"), 1);
    EXPECT_EQ(onDisk("score"), 77);
    nd::clearQuitRequest();
}

TEST_F(FrontEndTest, TheNotAvailablePanelsShowOneAtATime) {
    struct Case {
        void (nd::MainMenuUI::*op)();
        bool internet, ads;
    };
    // Each row starts from the panels the row before it left, so the order matters: the first
    // three show that opening one panel hides the other, in both directions.
    const Case cases[] = {{&nd::MainMenuUI::InternetnotAVAIL, true, false},
                          {&nd::MainMenuUI::adnotavailable, false, true},
                          {&nd::MainMenuUI::InternetnotAVAIL, true, false},
                          {&nd::MainMenuUI::OffPannel, false, false}};
    toMenu();
    for (const Case& c : cases) {
        (menu().*c.op)();
        EXPECT_EQ(menu().InternetNotConnected->activeSelf(), c.internet);
        EXPECT_EQ(menu().ADSNotAvailable->activeSelf(), c.ads);
    }
}

struct StorePagesTest : FrontEndFixture {
    std::vector<std::vector<std::string>> launched;
    StorePagesTest() {
        // The launcher is shared by the whole process. This one only records the arguments and
        // reports success, so no browser starts; the destructor removes it because it holds a
        // pointer to this fixture.
        nd::setProcessLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
    }
    ~StorePagesTest() override { nd::setProcessLauncher({}); }
};

TEST_F(StorePagesTest, RateAndMoreGamesOpenTheSceneAddressesAndNothingElse) {
    toMenu();
    menu().btn_rate_Now();
    menu().btn_More_Fun();
    const std::vector<std::vector<std::string>> want = {
        {"xdg-open", "https://nextdoor.example/rate"},
        {"xdg-open", "https://nextdoor.example/games"}};
    EXPECT_EQ(launched, want);

    launched.clear();
    // Neither a file address nor an empty one reaches the launcher; each leaves one error in the
    // log, which makes the two counted below.
    menu().storeLinks->gamePage = "file:///etc/passwd";
    menu().storeLinks->makerPage = "";
    menu().btn_rate_Now();
    menu().btn_More_Fun();
    EXPECT_TRUE(launched.empty());
    EXPECT_EQ(nd::Log::get().errors().size(), 2u);
}

// ---- neighbour panel ----

TEST_F(FrontEndTest, TheNeighbourPanelsOpenAndCloseAsOverlays) {
    toMenu();
    nd::MainMenuUI& m = menu();
    m.Shop_Pan();
    EXPECT_TRUE(m.ShopPanel->activeSelf());
    m.PreviewNeighbor_Pan();
    EXPECT_FALSE(m.ShopPanel->activeSelf());
    EXPECT_TRUE(m.PreviewNeighborPanel->activeSelf());
    m.PreviewBack();
    EXPECT_TRUE(m.ShopPanel->activeSelf());
    EXPECT_FALSE(m.PreviewNeighborPanel->activeSelf());
    // ShopBack is called from the preview this time, with the shop panel already hidden, and has
    // to close the preview too.
    m.PreviewNeighbor_Pan();
    m.ShopBack();
    EXPECT_FALSE(m.ShopPanel->activeSelf());
    EXPECT_FALSE(m.PreviewNeighborPanel->activeSelf());
}

TEST_F(FrontEndTest, ChoosingThePreviewedNeighbourStoresItAndClosesThePanel) {
    toMenu();
    nd::MainMenuUI& m = menu();
    m.Shop_Pan();
    m.PreviewNeighbor_Pan();
    m.Charact_5();
    m.Charact_3();
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(find(("/PreviewNeighborPanel/Character" + std::to_string(n)).c_str())
                      ->activeSelf(),
                  n == 3);
    m.SelectCharacter();
    for (int n = 1; n <= 5; ++n) {
        // The four not chosen are written as 0, not left at the -1 of a missing key.
        EXPECT_EQ(stored("Character" + std::to_string(n)), n == 3 ? 1 : 0) << n;
        EXPECT_EQ(onDisk("Character" + std::to_string(n)), n == 3 ? 1 : 0) << n;
    }
    EXPECT_FALSE(m.ShopPanel->activeSelf());
    EXPECT_FALSE(m.PreviewNeighborPanel->activeSelf());
}

// A model shown inside a hidden panel is not in view: only a model that can be seen counts.
TEST_F(FrontEndTest, ChoosingWithNoPreviewInViewStoresNothing) {
    toMenu();
    nd::MainMenuUI& m = menu();
    m.Shop_Pan();
    m.PreviewNeighbor_Pan();
    m.SelectCharacter();  // the stage is still empty
    // The panels are opened again because a choice closes them even when it stores nothing.
    m.Shop_Pan();
    m.PreviewNeighbor_Pan();
    m.Charact_4();
    m.PreviewBack();
    m.SelectCharacter();  // model 4 is up, but its panel is hidden
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(stored("Character" + std::to_string(n)), -1) << n;
    EXPECT_FALSE(m.ShopPanel->activeSelf());
}

// ---- level screen's neighbour ----

TEST_F(FrontEndTest, TheLevelShowsTheChosenNeighbourAndTheLowerNumberWins) {
    struct Case {
        const char* name;
        std::vector<int> keysHoldingOne;
        int shown;  // the one look in view
    };
    // In the last case 4 is written before 1, so the result depends on the lower number and not on
    // the order of writing.
    const std::vector<Case> cases = {
        {"no choice: as the scene placed it", {}, 2},
        {"neighbour 3", {3}, 3},
        {"neighbour 5", {5}, 5},
        {"two keys hold 1", {4, 1}, 1},
    };
    boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored keys last from case to case, so all five are reset first; otherwise the 3 of one
        // case would still win over the 5 of the next.
        for (const auto& key : nd::StoredKeys::Character) key.write(0);
        for (int n : c.keysHoldingOne) nd::StoredKeys::Character[n - 1].write(1);
        play(4);
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(find(("/Enemy/Look" + std::to_string(n)).c_str())->activeSelf(),
                      n == c.shown)
                << n;
    }
}

TEST_F(FrontEndTest, HidingTheChosenNeighbourLastsOneFrame) {
    boot();
    nd::StoredKeys::chooseNeighbour(3);
    play(1);
    // One frame is enough to bring the chosen look back and hide the other, so the choice is
    // applied again while the level runs, not only when it opens.
    find("/Enemy/Look3")->setActive(false);
    find("/Enemy/Look1")->setActive(true);
    frames(1);
    EXPECT_TRUE(find("/Enemy/Look3")->activeSelf());
    EXPECT_FALSE(find("/Enemy/Look1")->activeSelf());
}

}  // namespace ndtest
