// The settings panel's toggles as stored and as pressed, and the level selection's strip,
// buttons and the waits before its loads.
#include <optional>
#include <string>
#include <vector>

#include "FrontEndFixture.h"

namespace ndtest {

// Reads the panel through what a player would notice: which button of each pair is active, and
// whether the music sounds. on() looks at the button's own active flag, so a hidden parent does
// not change its answer.
struct SettingsTest : FrontEndFixture {
    nd::Settings& settings() { return *menu().settingsPanel->getComponent<nd::Settings>(); }
    bool on(const char* button) {
        return find(("/Canvas/settingsPanel/" + std::string(button)).c_str())->activeSelf();
    }
    // Both conditions are needed, because a source can be silenced by disabling it or by stopping
    // it.
    bool musicPlays() {
        nd::AudioSource& music = *settings().bgMusic;
        return music.enabled() && music.isPlaying();
    }
    // The menu with the panel opened once, so its component has started.
    void openSettings() {
        toMenu();
        menu().SettingButton();
        frames(1);
    }
};

// The panel is authored with both "on" buttons shown and the music playing.
TEST_F(SettingsTest, StoredTogglesApplyWhenThePanelFirstStarts) {
    struct Case {
        int sound, music;  // stored; 0 = never set
        bool soundOn, musicOn, plays;
    };
    // A stored 1 means off, 2 means on, and 0 leaves the authored state. Sound is applied first
    // and Music second, both to the same source, so Music has the last word: (1, 2) plays although
    // sound is off, (2, 1) is silent, and (1, 0) is silent while musicOn still shows.
    const Case cases[] = {
        {0, 0, true, true, true},   {1, 0, false, true, false}, {2, 0, true, true, true},
        {0, 1, true, false, false}, {1, 2, false, true, true},  {2, 1, true, false, false},
        {1, 1, false, false, false}, {2, 2, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Sound " + std::to_string(c.sound) + ", Music " + std::to_string(c.music));
        // Earlier rows must not leak in: only an erased key counts as never set. The writes come
        // before the panel opens because it reads them when it starts.
        nd::StoredSettings::instance().deleteAll();
        if (c.sound) nd::StoredKeys::Sound.write(c.sound);
        if (c.music) nd::StoredKeys::Music.write(c.music);
        openSettings();
        EXPECT_EQ(on("soundOn"), c.soundOn);
        EXPECT_NE(on("soundOff"), c.soundOn);
        EXPECT_EQ(on("musicOn"), c.musicOn);
        EXPECT_NE(on("musicOff"), c.musicOn);
        EXPECT_EQ(musicPlays(), c.plays);
    }
}

// The handlers are named after the button being pressed, so MusicOnButton turns music off: it
// stores 1 and swaps musicOn for musicOff.
TEST_F(SettingsTest, EachButtonFlipsItsPairDrivesTheOneMusicAndIsOnDisk) {
    struct Press {
        void (nd::Settings::*op)();
        const char* key;
        int stored;
        const char* shown;
        const char* hidden;
        bool plays;
    };
    // The rows run in order on one open panel, each starting from the state the last one left. In
    // the third, Sound goes back to 2 and the music plays even though Music is still stored as 1.
    const Press presses[] = {
        {&nd::Settings::MusicOnButton, "Music", 1, "musicOff", "musicOn", false},
        // Both toggles drive the music: sound turned on while music is off plays it again.
        {&nd::Settings::SoundOnButton, "Sound", 1, "soundOff", "soundOn", false},
        {&nd::Settings::SoundOffButton, "Sound", 2, "soundOn", "soundOff", true},
        {&nd::Settings::MusicOffButton, "Music", 2, "musicOn", "musicOff", true},
    };
    openSettings();
    for (const Press& p : presses) {
        SCOPED_TRACE(std::string(p.key) + " -> " + p.shown);
        (settings().*p.op)();
        // The value must be in the live store and already written to disk straight after the
        // press, with no frame in between.
        EXPECT_EQ(stored(p.key), p.stored);
        EXPECT_EQ(onDisk(p.key), p.stored);
        EXPECT_TRUE(on(p.shown));
        EXPECT_FALSE(on(p.hidden));
        EXPECT_EQ(musicPlays(), p.plays);
    }
    settings().BackButton();
    EXPECT_FALSE(menu().settingsPanel->activeSelf());
}

// ---- level selection ----

struct LevelSelectionTest : FrontEndFixture {
    nd::LevelSelection& selection() { return the<nd::LevelSelection>(); }
    // The preferences are booted once and kept across scene loads. Level and unlock are set before
    // the scene loads, because the strip and the won marks are laid out from them; level 1 is the
    // known value that later checks compare with.
    void open(int levelUnlock) {
        if (!nd::Preferences::Instance) boot();
        prefs().setLevel(1);
        prefs().setLevelUnlock(levelUnlock);
        load("LevelSelection");
    }
};

TEST_F(LevelSelectionTest, TheStripStartsWhereTheHighestUnlockedLevelSaysOrAsAuthored) {
    struct Case {
        int levelUnlock;
        std::optional<float> x;  // none: as the scene placed it
    };
    // Unlocks 1 to 3 put the strip at 0, 5 to 7 at -1815, and 9 upwards at -2700. 4 and 8 fall
    // between the ranges, so the strip stays where the scene placed it.
    const Case cases[] = {{1, 0.0f},     {3, 0.0f},      {4, std::nullopt}, {5, -1815.0f},
                          {6, -1815.0f}, {7, -1815.0f},  {8, std::nullopt}, {9, -2700.0f},
                          {12, -2700.0f}, {25, -2700.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelUnlock);
        open(c.levelUnlock);
        const nd::Vec3 at = selection().Content->anchoredPosition;
        EXPECT_EQ(at.x, c.x.value_or(screens.authoredStripX));
        EXPECT_EQ(at.y, 0);
    }
}

TEST_F(LevelSelectionTest, EveryLevelIsOpenAndTheWonOnesSaySo) {
    open(6);
    ASSERT_EQ(selection().levels.size(), 25u);
    for (int n = 1; n <= 25; ++n) {
        SCOPED_TRACE(n);
        nd::UiButton& b = *selection().levels[std::size_t(n - 1)];
        EXPECT_TRUE(b.enabled());
        EXPECT_TRUE(b.interactable);
        const std::string path = "/Canvas/Content/Level" + std::to_string(n);
        EXPECT_FALSE(find((path + "/lock").c_str())->activeSelf());
        // With unlock 6, levels 1 to 5 are marked won. Level 6 and those beyond it are not, yet
        // they carry no lock and can be pressed.
        EXPECT_EQ(find((path + "/won").c_str())->activeSelf(), n < 6);
    }
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(LevelSelectionTest, AChosenLevelIsStoredAndOpensFiveSecondsLaterWhateverTheUnlock) {
    open(2);
    selection().btnSelectLevel(17);
    EXPECT_EQ(stored("level"), 17);
    EXPECT_EQ(onDisk("level"), 17);
    EXPECT_TRUE(find("/Canvas/loading")->activeSelf());
    EXPECT_TRUE(ads.showing()) << "the level button's interstitial";
    // 4.9 seconds and then 0.2 more bracket the five-second wait from both sides.
    seconds(4.9f);
    EXPECT_EQ(sceneName(), "LevelSelection");
    seconds(0.2f);
    EXPECT_EQ(sceneName(), "GamePlay");
    EXPECT_EQ(levels().curLevel, 17);
    EXPECT_TRUE(shown("/Levels/Level17"));
    // Opening level 17 does not raise the unlock, which stays at 2.
    EXPECT_EQ(prefs().LevelUnlock(), 2);
    // The advert still covers the screen: the level's opening waits for its close.
    ASSERT_TRUE(ads.showing());
    seconds(1);
    EXPECT_EQ(timeScale(), 0) << "the opening plays unseen behind the advert";
    ads.close();
    frames(2);
    EXPECT_EQ(timeScale(), 1);
}

// Once a load is on its way, further presses (the overlay covers the buttons, but a press can
// still arrive in the same frame) neither load a second scene nor change the stored choice.
TEST_F(LevelSelectionTest, APressDuringAWaitNeitherLoadsTwiceNorLosesTheChoice) {
    // An empty optional stands for the back button. after is the wait in seconds that belongs to
    // the first press: 5 for a level, 1 for back.
    struct Case {
        const char* name;
        std::optional<int> first;  // a level, or back
        std::vector<std::optional<int>> later;
        const char* reached;
        int storedLevel;
        float after;
    };
    const std::vector<Case> cases = {
        {"level, then another level and back", 17, {3, std::nullopt, 17}, "GamePlay", 17, 5},
        {"back, then a level", std::nullopt, {9, std::nullopt}, "MainMenu", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(1);
        auto press = [&](std::optional<int> b) {
            if (b) selection().btnSelectLevel(*b);
            else selection().btn_back();
        };
        press(c.first);
        ads.close();
        // Counted after the first press but before its load, so exactly one more is expected.
        const auto loadsBefore = engine.scenes().loadCount();
        // The later presses arrive halfway through the wait. For the level row that is 2.5
        // seconds, then 2.6 more: the scene must be there at 5.1, which fails if a later press
        // restarts the wait.
        seconds(c.after * 0.5f);
        for (auto b : c.later) press(b);
        seconds(c.after * 0.5f + 0.1f);
        EXPECT_EQ(sceneName(), c.reached);
        EXPECT_EQ(engine.scenes().loadCount(), loadsBefore + 1);
        EXPECT_EQ(stored("level"), c.storedLevel);
        // For the level row, a load started by a press at 2.5 seconds would be due at 7.5, well
        // inside this extra stretch.
        seconds(c.after + 0.5f);
        EXPECT_EQ(engine.scenes().loadCount(), loadsBefore + 1) << "no second load follows";
    }
}

TEST_F(LevelSelectionTest, BackShowsTheOverlayAndReachesTheMenuOneSecondLater) {
    open(1);
    selection().btn_back();
    EXPECT_TRUE(find("/Canvas/loading")->activeSelf());
    seconds(0.9f);
    EXPECT_EQ(sceneName(), "LevelSelection");
    seconds(0.2f);
    EXPECT_EQ(sceneName(), "MainMenu");
}

// 0, 26 and -3 lie outside 1 to 25. Each is refused with one logged error, stores nothing and
// shows no overlay.
TEST_F(LevelSelectionTest, AButtonOutsideTheShippedLevelsIsRefused) {
    open(1);
    for (int n : {0, 26, -3}) {
        SCOPED_TRACE(n);
        selection().btnSelectLevel(n);
        EXPECT_EQ(stored("level"), 1);
        EXPECT_FALSE(find("/Canvas/loading")->activeSelf());
    }
    EXPECT_EQ(nd::Log::get().errors().size(), 3u);
    // The highest valid level still opens afterwards, so a refused press does not count as a load
    // on its way.
    selection().btnSelectLevel(25);
    seconds(5.1f);
    EXPECT_EQ(levels().curLevel, 25);
}

}  // namespace ndtest
