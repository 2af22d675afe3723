/*
 * Tests a panel component that asks for its configured banners a hundredth of a second of game
 * time after the panel is activated, and hides them as soon as it is deactivated. The fixture
 * builds the panel inactive, so each test starts the delay itself, then runs frames and reads the
 * advert service.
 */
#include "FlowFixture.h"
#include "game_flow/BannerHandler.h"

namespace {

using ndtest::FlowFixture;

struct BannerHandlerTest : FlowFixture {
    nd::GameObject* panel = nullptr;

    BannerHandlerTest() {
        panel = engine.world().createObject("Panel");
        panel->setActive(false);
        auto* banners = panel->addComponent<nd::BannerHandler>();
        banners->bannerBottomCentre = true;
        banners->BannerBox = true;
        banners->bannerBoxPos = 4;
    }
    bool bothShown() { return ads.bottomBannerShown() && ads.boxBannerShown().has_value(); }
    // Not the opposite of bothShown(): with a single banner up, both are false.
    bool noneShown() { return !ads.bottomBannerShown() && !ads.boxBannerShown().has_value(); }
};

TEST_F(BannerHandlerTest, BothBannersFollowThePanelAfterAHundredthOfASecond) {
    panel->setActive(true);
    EXPECT_TRUE(noneShown());
    engine.frame(0.005f);
    EXPECT_TRUE(noneShown());
    // 0.005 s and 0.006 s make 0.011 s, just past the delay. An ordinary frame of a sixtieth
    // passes it in one step.
    engine.frame(0.006f);
    EXPECT_TRUE(bothShown());
    EXPECT_EQ(ads.boxBannerShown(), nd::BoxBannerPosition::Centre);
    panel->setActive(false);
    EXPECT_TRUE(noneShown());
}

TEST_F(BannerHandlerTest, APanelShownWhileTimeStandsStillAsksOnlyOnceTimeRuns) {
    engine.time().timeScale = 0;
    panel->setActive(true);
    frames(30);
    EXPECT_TRUE(noneShown());
    engine.time().timeScale = 1;
    frames(1);
    EXPECT_TRUE(bothShown());
}

TEST_F(BannerHandlerTest, HidingBeforeTheDelayLeavesNoBannerBehind) {
    engine.time().timeScale = 0;
    panel->setActive(true);
    frames(2);
    panel->setActive(false);
    EXPECT_TRUE(noneShown());
    engine.time().timeScale = 1;
    // Time runs again for about 0.083 s, well past the delay, so a request still pending from the
    // hidden panel would show here.
    frames(5);
    EXPECT_TRUE(noneShown());
}

TEST_F(BannerHandlerTest, OnlyTheConfiguredBannersAreTouched) {
    auto* banners = panel->getComponent<nd::BannerHandler>();
    // With the box switched off, the panel must neither show a box banner nor hide the one already
    // up.
    banners->BannerBox = false;
    ads.ShowBoxBanner(2);  // another panel's box banner
    panel->setActive(true);
    frames(1);
    EXPECT_TRUE(ads.bottomBannerShown());
    panel->setActive(false);
    EXPECT_FALSE(ads.bottomBannerShown());
    EXPECT_EQ(ads.boxBannerShown(), nd::BoxBannerPosition::TopLeft);
}

}  // namespace
