/*
 * Checks that the values held by Preferences, the running settings store and the settings file
 * agree on a first run, after a load, after a setter and after a reset. Values meant to be read at
 * the start go into the store before boot(). Later checks look at the file separately from the
 * store in memory, since a value can be right in one and missing from the other. The last tests
 * cover the neighbour choice, kept as one key per neighbour, and the objects that outlive a scene
 * change.
 */
#include <functional>
#include <vector>

#include "FlowFixture.h"
#include "game_flow/StoredKeys.h"

namespace {

using ndtest::FlowFixture;

struct PreferencesTest : FlowFixture {
    // The eight keys of the block, as Preferences holds them now.
    std::vector<std::pair<const char*, int>> fields() {
        nd::Preferences& p = prefs();
        return {{"level", p.Level()},          {"levelUnlock", p.LevelUnlock()},
                {"score", p.Score()},          {"rateUs", p.RateUs()},
                {"control", p.Control()},      {"swordSelected", p.SwordSelected()},
                {"sword1Unlock", p.Sword1Unlock()}, {"sword2Unlock", p.Sword2Unlock()}};
    }
};

TEST_F(PreferencesTest, FirstRunReadsTheDefaults) {
    boot();
    nd::Preferences& p = prefs();
    EXPECT_EQ(p.Level(), 1);
    EXPECT_EQ(p.LevelUnlock(), 1);
    EXPECT_EQ(p.Score(), 0);
    EXPECT_EQ(p.RateUs(), 1);
    EXPECT_EQ(p.Control(), 1);
    EXPECT_EQ(p.SwordSelected(), 1);
    EXPECT_EQ(p.Sword1Unlock(), 0);
    EXPECT_EQ(p.Sword2Unlock(), 0);
    // 0 means that no neighbour has been chosen; the choices run from 1 to 5.
    EXPECT_EQ(nd::StoredKeys::chosenNeighbour(), 0);
    for (const nd::StoredKey* key : {&nd::StoredKeys::Sound, &nd::StoredKeys::Music,
                                     &nd::StoredKeys::OneTimeOpen, &nd::StoredKeys::Reward})
        EXPECT_EQ(key->read(), 0) << key->name;
}

TEST_F(PreferencesTest, LoadTakesWhatIsStored) {
    nd::StoredSettings& store = nd::StoredSettings::instance();
    // Each value differs from its first-run default, so a key that was not loaded cannot pass by
    // luck.
    const std::vector<std::pair<const char*, int>> values = {
        {"level", 7},   {"levelUnlock", 9},   {"score", 1234},    {"rateUs", 4},
        {"control", 0}, {"swordSelected", 3}, {"sword1Unlock", 1}, {"sword2Unlock", 2}};
    for (auto [key, v] : values) store.setInt(key, v);
    boot();
    EXPECT_EQ(fields(), values);
}

TEST_F(PreferencesTest, ASetterBeforeTheFirstFrameKeepsTheStoredProgress) {
    nd::StoredSettings::instance().setInt("levelUnlock", 9);
    nd::StoredSettings::instance().setInt("score", 700);
    nd::StoredSettings::instance().setInt("rateUs", 4);
    // Loads the first screen without stepping a frame. A setter rewrites the whole block, so if
    // Preferences still held its defaults here, setLevel would put 1 over the stored unlock of 9
    // and 0 over the score of 700.
    ASSERT_TRUE(engine.scenes().loadNow("Splash"));
    prefs().setLevel(7);
    EXPECT_EQ(onDisk("level"), 7);
    EXPECT_EQ(onDisk("levelUnlock"), 9);
    EXPECT_EQ(onDisk("score"), 700);
    EXPECT_EQ(onDisk("rateUs"), 4);
}

TEST_F(PreferencesTest, EverySetterStoresItsValueAndRewritesTheBlock) {
    using Setter = std::function<void(nd::Preferences&)>;
    const std::vector<std::pair<const char*, Setter>> setters = {
        {"level", [](nd::Preferences& p) { p.setLevel(7); }},
        {"levelUnlock", [](nd::Preferences& p) { p.setLevelUnlock(8); }},
        {"score", [](nd::Preferences& p) { p.setScore(900); }},
        {"rateUs", [](nd::Preferences& p) { p.setRateUs(3); }},
        {"control", [](nd::Preferences& p) { p.setControl(0); }},
        {"swordSelected", [](nd::Preferences& p) { p.setSwordSelected(2); }},
        {"sword1Unlock", [](nd::Preferences& p) { p.setSword1Unlock(1); }},
        {"sword2Unlock", [](nd::Preferences& p) { p.setSword2Unlock(1); }},
    };
    boot();
    // The rows share one Preferences object, so earlier values must last: level, set to 7 in the
    // first row, is checked again at the end. Score gets no stray value because it is also written
    // straight to the store, as the coin reward does, and a save keeps what it finds there.
    for (const auto& [key, set] : setters) {
        SCOPED_TRACE(key);
        // Strays in the store that only a rewrite of the block puts right.
        for (auto [other, v] : fields())
            if (std::string(other) != "score") nd::StoredSettings::instance().setInt(other, -5);
        set(prefs());
        for (auto [k, v] : fields()) EXPECT_EQ(onDisk(k), v) << k;
    }
    EXPECT_EQ(prefs().Level(), 7);
    EXPECT_EQ(onDisk("level"), 7);
}

TEST_F(PreferencesTest, ResetClearsEveryKeyAndReloadsTheDefaults) {
    boot();
    prefs().setLevel(12);
    prefs().setLevelUnlock(14);
    prefs().setScore(5000);
    nd::StoredKeys::chooseNeighbour(2);
    nd::StoredKeys::Sound.write(1);
    nd::StoredKeys::Music.write(2);
    nd::StoredKeys::OneTimeOpen.write(1);
    nd::StoredKeys::Reward.write(7);
    nd::StoredSettings::instance().setInt("SomethingElse", 3);
    // Puts the keys on disk first, so that their absence later is the work of Reset and not of a
    // save that never happened.
    nd::StoredKeys::commit();

    prefs().Reset();

    EXPECT_EQ(prefs().Level(), 1);
    EXPECT_EQ(prefs().LevelUnlock(), 1);
    EXPECT_EQ(prefs().Score(), 0);
    // A second store opened on the file shows what was saved, apart from the one in memory. Keys
    // are tested for presence because Reset leaves the defaults in Preferences without writing
    // them: Level() is 1 while "level" does not exist. "SomethingElse" goes too, so the clearing
    // is not limited to known keys.
    const nd::StoredSettings disk(settingsFile());
    for (const char* key : {"level", "levelUnlock", "score", "Character2", "Sound", "Music",
                            "OneTimeOpen", "Reward", "SomethingElse"}) {
        EXPECT_FALSE(disk.hasKey(key)) << key;
        EXPECT_FALSE(nd::StoredSettings::instance().hasKey(key)) << key;
    }
    EXPECT_EQ(nd::StoredKeys::chosenNeighbour(), 0);
}

TEST_F(PreferencesTest, ChoosingANeighbourLeavesExactlyItsKeySet) {
    // Starts from 5 so that the first pass, choosing 1, already has another key to clear.
    nd::StoredKeys::chooseNeighbour(5);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(nd::StoredKeys::chooseNeighbour(n));
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(stored("Character" + std::to_string(k)), k == n);
        EXPECT_EQ(nd::StoredKeys::chosenNeighbour(), n);
    }
    // Numbers outside 1 to 5 are refused and leave the last good choice, the 5 from the loop
    // above.
    for (int bad : {0, 6, -1}) {
        EXPECT_FALSE(nd::StoredKeys::chooseNeighbour(bad));
        EXPECT_EQ(nd::StoredKeys::chosenNeighbour(), 5);
    }
}

TEST_F(PreferencesTest, TheKeptObjectsSurviveAndAReopenedFirstScreenLosesItsCopies) {
    boot();
    // Plain pointers, kept only to compare identity after the scene changes.
    nd::Preferences* first = nd::Preferences::Instance.get();
    nd::MainGameManager* firstAds = nd::MainGameManager::instance.get();
    load("GamePlay");
    load("Splash");
    // The reopened first screen brings its own copies. Its Preferences is already gone, leaving
    // one at that path, and Instance still points to the first.
    EXPECT_EQ(engine.world().resolvePath("/Preferences").size(), 1u);
    EXPECT_EQ(nd::Preferences::Instance.get(), first);
    EXPECT_EQ(nd::MainGameManager::instance.get(), firstAds);
    // The second advert-hook object stays in its scene, never instance, and goes with it.
    EXPECT_EQ(engine.world().resolvePath("/MainGameManager").size(), 2u);
    load("MainMenu");
    EXPECT_EQ(engine.world().resolvePath("/MainGameManager").size(), 1u);
    EXPECT_EQ(nd::MainGameManager::instance.get(), firstAds);
}

}  // namespace
