// The app's life reaching the game: going to the background pauses a level being played and
// commits the store at once; coming back leaves the pause up; the back action pauses.
#include "FlowFixture.h"
#include "game_flow/StoredKeys.h"
#include "platform/services/AppEvents.h"

namespace ndtest {

struct AppLifeTest : FlowFixture {
    void playing() {
        play(1);
        frames(2);
        ASSERT_TRUE(shown("/Canvas/pnGamePlay"));
        ASSERT_EQ(timeScale(), 1);
    }
    bool paused() {
        return shown("/Canvas/pnPause") && !shown("/Canvas/pnGamePlay") && timeScale() == 0;
    }
};

TEST_F(AppLifeTest, TheBackgroundPausesTheLevelCommitsAndComingBackKeepsThePause) {
    playing();
    nd::StoredKeys::addCoins(250);  // in memory only, as a reward's coins are until their commit
    ASSERT_EQ(onDisk("score", 0), 0);
    nd::tellApp(nd::AppEvent::Background);
    EXPECT_TRUE(paused());
    EXPECT_EQ(onDisk("score"), 250);
    frames(1);
    EXPECT_FALSE(ads.showing()) << "no advert for a pause nobody pressed";
    nd::tellApp(nd::AppEvent::Foreground);
    frames(30);
    EXPECT_TRUE(paused());
    // The pause panel's own resume goes on as before.
    gm().btn_resume();
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(shown("/Canvas/pnPause"));
}

TEST_F(AppLifeTest, BackPausesALevelThatNoOpenPanelHolds) {
    playing();
    nd::tellApp(nd::AppEvent::Back);
    EXPECT_TRUE(paused());
    nd::tellApp(nd::AppEvent::Back);  // no close control here names itself for back
    EXPECT_TRUE(paused());
}

TEST_F(AppLifeTest, AnEndedLevelOrAnotherScreenOnlyCommits) {
    const char* const endings[] = {"lost", "won", "menu"};
    for (const char* ending : endings) {
        SCOPED_TRACE(ending);
        playing();
        if (ending == std::string("lost")) gm().GameOver();
        if (ending == std::string("won")) gm().LevelComplete();
        if (ending == std::string("menu")) load("MainMenu");
        frames(1);
        const bool panelBefore = shown("/Canvas/pnPause");
        const float scaleBefore = timeScale();
        nd::StoredKeys::captions.write(0);
        nd::tellApp(nd::AppEvent::Background);
        nd::tellApp(nd::AppEvent::Back);
        EXPECT_EQ(shown("/Canvas/pnPause"), panelBefore);
        EXPECT_EQ(timeScale(), scaleBefore);
        EXPECT_EQ(onDisk("captions"), 0);
        nd::StoredSettings::instance().deleteAll();
        nd::StoredKeys::commit();
    }
}

}  // namespace ndtest
