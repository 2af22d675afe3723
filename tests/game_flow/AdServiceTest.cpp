/*
 * Checks when adverts become ready, show and close, when a watched video pays its reward, and how
 * banners and the fill setting behave. Adverts start out unready, so a test either runs frames
 * through the loading time or calls ready() to end it at once. A show request then puts up the
 * overlay and close() takes it down. The reward reaches its handler in a later frame, so tests run
 * more frames before counting it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/AdService.h"
#include "platform/services/CommandLine.h"

namespace {

// The service alone, in an engine's frame, with its two game-side handlers recorded.
struct AdServiceTest : ::testing::Test {
    nd::Engine engine;
    // Built from the engine's time, so it must stay declared after the engine.
    nd::AdService ads{engine.time()};
    std::vector<int> requested;
    int earned = 0;

    AdServiceTest() {
        nd::Log::get().setEchoToStderr(false);
        // The log is shared by the whole process; errors left by an earlier test would upset the
        // exact count in BannersShowAndHide.
        nd::Log::get().clearErrors();
        engine.addSystem(&ads);
        ads.setRewardRequested([this](int id) { requested.push_back(id); });
        ads.setRewardEarned([this] { ++earned; });
    }
    // Runs whole frames of a sixtieth of a second. Adding a half rounds to the nearest frame
    // instead of cutting down: 0.2 s gives 12 frames, and 0 gives none.
    void seconds(float s) {
        for (int i = 0; i < int(s * 60 + 0.5f); ++i) engine.frame(1.0f / 60);
    }
    void ready() { ads.provider().finishLoading(); }
};

TEST_F(AdServiceTest, AdvertsBecomeReadyAfterTheirLoadingTime) {
    EXPECT_EQ(nd::AdService::currentOrNull(), &ads);
    ads.ShowInterstitial();
    EXPECT_FALSE(ads.showing()) << "nothing is ready before the first load ends";
    seconds(nd::LocalAdProvider::kDefaultLoadSeconds - 0.1f);
    EXPECT_FALSE(ads.provider().ready(nd::AdFormat::Interstitial));
    // Brings the total to a tenth of a second past the loading time.
    seconds(0.2f);
    EXPECT_TRUE(ads.provider().ready(nd::AdFormat::Interstitial));
    EXPECT_TRUE(ads.provider().ready(nd::AdFormat::Rewarded));
}

TEST_F(AdServiceTest, LoadingAndCountdownsRunWhileGameTimeStandsStill) {
    // With the scale at zero, loading, the video's countdown and the payment after close() must
    // all get by without game time.
    engine.time().timeScale = 0;
    seconds(nd::LocalAdProvider::kDefaultLoadSeconds + 0.1f);
    ads.ShowRewarded(4);
    ASSERT_TRUE(ads.showing());
    seconds(nd::AdService::kRewardedSeconds + 0.1f);
    EXPECT_TRUE(ads.overlay()->watched());
    ads.close();
    seconds(0.1f);
    EXPECT_EQ(earned, 1);
}

TEST_F(AdServiceTest, AnInterstitialShowsWhenReadyAndTheNextOneLoads) {
    ready();
    ads.ShowInterstitial();
    ASSERT_TRUE(ads.showing());
    EXPECT_FALSE(ads.overlay()->rewarded());
    EXPECT_FLOAT_EQ(ads.overlay()->secondsLeft(), nd::AdService::kInterstitialSeconds);
    ads.ShowInterstitial();  // one on screen at a time
    EXPECT_EQ(ads.interstitialsShown(), 1);
    ads.close();
    EXPECT_FALSE(ads.showing());
    // The advert just shown is used up. No frame runs between close() and the next request, so
    // that request finds nothing ready.
    EXPECT_TRUE(ads.provider().loading(nd::AdFormat::Interstitial));
    ads.ShowInterstitial();
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(earned, 0);
}

struct RewardCase {
    const char* name;
    bool watchToEnd;
    float watchSeconds;
    int earned;
};

TEST_F(AdServiceTest, OnlyAVideoWatchedToItsEndEarnsItsRewardOnce) {
    const std::vector<RewardCase> cases = {
        {"closed at once", false, 0, 0},
        {"closed a second before the end", false, nd::AdService::kRewardedSeconds - 1, 0},
        {"watched out", false, nd::AdService::kRewardedSeconds + 0.1f, 1},
        {"answered as watched", true, 0, 1},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        earned = 0;
        requested.clear();
        // Each case uses up a video, so the next one needs a fresh load.
        ready();
        ads.ShowRewarded(9);
        ASSERT_TRUE(ads.showing());
        EXPECT_EQ(requested, std::vector<int>{9});
        seconds(c.watchSeconds);
        if (c.watchToEnd) ads.watchToEnd();
        ads.close();
        EXPECT_EQ(earned, 0) << "the reward comes on the main loop, not inside close()";
        // Sixty frames, not one, so a reward paid again in a later frame would also be counted.
        seconds(1);
        EXPECT_EQ(earned, c.earned);
    }
}

// The requested id goes to the game before readiness matters, but the request pays nothing, even
// 1800 frames later.
TEST_F(AdServiceTest, TheIdIsHandedOnEvenWhenNoVideoIsReady) {
    ads.ShowRewarded(3);
    EXPECT_EQ(requested, std::vector<int>{3});
    EXPECT_FALSE(ads.showing());
    seconds(30);
    EXPECT_EQ(earned, 0);
}

TEST_F(AdServiceTest, WhileAnAdvertIsOnScreenNoOtherIdIsHandedOn) {
    ready();
    ads.ShowRewarded(1);
    ads.ShowRewarded(13);
    EXPECT_EQ(requested, std::vector<int>{1});
    ads.close();
    ready();
    // The same rule holds across formats: an interstitial on screen blocks the rewarded request,
    // so id 5 is not recorded and the overlay stays unrewarded.
    ads.ShowInterstitial();
    ads.ShowRewarded(5);
    EXPECT_EQ(requested, std::vector<int>{1});
    EXPECT_FALSE(ads.overlay()->rewarded());
}

TEST_F(AdServiceTest, WithoutFillNothingShowsAndNoRewardComes) {
    ads.setFill(nd::AdFill::None);
    seconds(10);
    ads.ShowInterstitial();
    ads.ShowRewarded(2);
    ads.ShowBottomBanner();
    ads.ShowBoxBanner(4);
    EXPECT_FALSE(ads.showing());
    EXPECT_FALSE(ads.bottomBannerShown());
    EXPECT_FALSE(ads.boxBannerShown());
    seconds(30);
    EXPECT_FALSE(ads.provider().ready(nd::AdFormat::Rewarded));
    EXPECT_EQ(earned, 0);
}

TEST_F(AdServiceTest, BannersShowAndHide) {
    ads.ShowBottomBanner();
    ads.ShowBoxBanner(3);
    EXPECT_TRUE(ads.bottomBannerShown());
    EXPECT_EQ(ads.boxBannerShown(), nd::BoxBannerPosition::TopRight);
    ads.HideBottomBanner();
    ads.HideBoxBanner();
    EXPECT_FALSE(ads.bottomBannerShown());
    EXPECT_FALSE(ads.boxBannerShown());
    for (int bad : {-1, 9}) {
        ads.ShowBoxBanner(bad);
        EXPECT_FALSE(ads.boxBannerShown());
    }
    // One error for each position out of range, -1 and 9; the valid calls above log none.
    EXPECT_EQ(nd::Log::get().errors().size(), 2u);
}

TEST_F(AdServiceTest, TheAdsOptionChoosesTheFill) {
    const std::vector<std::pair<std::vector<std::string>, nd::AdFill>> good = {
        {{"--ads", "none"}, nd::AdFill::None},
        {{"--ads=ready"}, nd::AdFill::Ready},
        {{}, nd::AdFill::Ready},
    };
    for (const auto& [args, fill] : good) {
        // The first case leaves the fill at None, so it is reset here; otherwise the empty command
        // line, which changes nothing, would fail.
        ads.setFill(nd::AdFill::Ready);
        EXPECT_TRUE(nd::applyAdsOption(nd::CommandLine(args), ads));
        EXPECT_EQ(ads.provider().fill(), fill);
    }
    // Starting from None shows that a rejected value keeps the current fill rather than falling
    // back to Ready.
    ads.setFill(nd::AdFill::None);
    EXPECT_FALSE(nd::applyAdsOption(nd::CommandLine(std::vector<std::string>{"--ads", "always"}), ads));
    EXPECT_EQ(ads.provider().fill(), nd::AdFill::None);
}

}  // namespace
