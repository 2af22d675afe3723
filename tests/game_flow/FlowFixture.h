#pragma once
// A running game for game-flow tests: a fresh engine with the advertising service installed, a
// settings file of its own, and the first screen, the level screen and a main menu built in
// code the way the scene files lay them out.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game_flow/GameFlow.h"
#include "game_flow/GameFlowCommands.h"
#include "game_flow/GameManager.h"
#include "game_flow/LevelManager.h"
#include "game_flow/MainGameManager.h"
#include "game_flow/ModalPanel.h"
#include "game_flow/Preferences.h"
#include "game_flow/ScoreScript.h"
#include "platform/automation/Driver.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/KeepAlive.h"
#include "platform/core/Log.h"
#include "platform/services/AdService.h"
#include "platform/services/InternetReachability.h"
#include "platform/services/Random.h"
#include "platform/services/StoredSettings.h"
#include "platform/ui/UiText.h"

#include "../services/TempDirectory.h"

namespace ndtest {

using TempDir = nd::test::TempDirectory;

// "Splash" (the two kept objects), "GamePlay" (the level screen) and "MainMenu". A test may add
// objects to a screen with `extra`.
struct FlowScenes : nd::SceneSource {
    int levels = nd::LevelManager::kShippedLevels;
    bool testLevel = false;
    int testLevelNum = 1;
    std::function<void(std::string_view scene, nd::World&)> extra;
    // The level roots of the level screen last built, for `extra` to add content to.
    mutable std::vector<nd::GameObject*> levelRoots;

    bool has(std::string_view name) const override {
        return name == "Splash" || name == "GamePlay" || name == "MainMenu";
    }
    bool build(std::string_view name, nd::World& w) override {
        if (name == "Splash") buildSplash(w);
        if (name == "GamePlay") buildGamePlay(w);
        if (name == "MainMenu") w.createObject("MainMenu", nullptr, false);
        if (extra) extra(name, w);
        return true;
    }

    static nd::GameObject* child(nd::World& w, nd::GameObject* parent, const char* name,
                                 bool active = true) {
        nd::GameObject* o = w.createObject(name, parent, false);
        o->setActive(active);
        return o;
    }

    static void buildSplash(nd::World& w) {
        nd::GameObject* prefs = w.createObject("Preferences", nullptr, false);
        prefs->addComponent<nd::KeepAlive>();
        prefs->addComponent<nd::Preferences>();
        w.createObject("MainGameManager", nullptr, false)->addComponent<nd::MainGameManager>();
    }

    void buildGamePlay(nd::World& w) const {
        auto* levelManager = w.createObject("LevelManager", nullptr, false)
                                 ->addComponent<nd::LevelManager>();
        nd::GameObject* player = w.createObject("Player", nullptr, false);
        nd::GameObject* spawns = w.createObject("Spawns", nullptr, false);
        nd::GameObject* levelsGroup = w.createObject("Levels", nullptr, false);
        levelRoots.clear();
        for (int i = 1; i <= levels; ++i) {
            const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
            nd::GameObject* spawn = w.createObject("Spawn" + n, spawns, false);
            spawn->transform().setLocalPosition({float(i), 0, 2});
            spawn->transform().setLocalEulerAngles({0, 90, 0});
            levelManager->playerSpawns.emplace_back(spawn);
            levelRoots.push_back(child(w, levelsGroup, ("Level" + n).c_str(), false));
            levelManager->Levels.emplace_back(levelRoots.back());
        }
        levelManager->testLevel = testLevel;
        levelManager->testLevelNum = testLevelNum;
        levelManager->Player = player;
        levelManager->respawnPlayer = true;

        nd::GameObject* canvas = w.createObject("Canvas", nullptr, false);
        auto* gm = w.createObject("GameManager", nullptr, false)->addComponent<nd::GameManager>();
        gm->pnGamePlay = child(w, canvas, "pnGamePlay");
        gm->pnPause = child(w, canvas, "pnPause", false);
        gm->pnLevelComplete = child(w, canvas, "pnLevelComplete", false);
        gm->levelComp = child(w, gm->pnLevelComplete.get(), "levelComp");
        gm->GameComp = child(w, gm->pnLevelComplete.get(), "GameComp", false);
        gm->NextBtn = child(w, gm->pnLevelComplete.get(), "NextBtn");
        gm->pnGameOver = child(w, canvas, "pnGameOver", false);
        gm->InternetNotAvailable = child(w, canvas, "InternetNotAvailable", false);
        gm->AdsNotAvailable = child(w, canvas, "AdsNotAvailable", false);
        gm->playerControls = child(w, canvas, "playerControls");
        gm->loading = child(w, canvas, "loading", false);

        auto* coins = child(w, gm->pnGamePlay.get(), "Coins")->addComponent<nd::UiText>();
        auto* score = w.createObject("ScoreScript", nullptr, false)->addComponent<nd::ScoreScript>();
        score->textScore = coins;
    }
};

// The driver's hooks into the stored settings and the reachability, as the game gives them.
inline nd::DriverHooks storeHooks() {
    nd::DriverHooks hooks;
    nd::addStoreHooks(hooks);
    return hooks;
}

struct FlowFixture : ::testing::Test {
    TempDir dir;
    nd::Engine engine;
    nd::AdService ads{engine.time()};
    FlowScenes scenes;

    FlowFixture() {
        nd::KeepAlive::created = false;
        nd::StoredSettings::open(settingsFile());
        nd::Random::global().seed(1);
        nd::setInternetReachable(true);
        nd::Log::get().setEchoToStderr(false);
        nd::Log::get().clearErrors();
        engine.scenes().setSource(&scenes);
        nd::installGameFlow(engine, ads, nullptr);
        ads.provider().finishLoading();
    }
    ~FlowFixture() override { nd::StoredSettings::open({}); }

    std::filesystem::path settingsFile() const { return dir / "settings.txt"; }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(1.0f / 60);
    }
    void seconds(float s) { frames(int(s * 60 + 0.5f)); }
    void load(const char* scene) {
        ASSERT_TRUE(engine.scenes().loadNow(scene));
        frames(1);
    }
    // The player answers every panel that waits (each holds the player and the neighbour).
    static void answerPanels() {
        while (nd::GameObject* open = nd::ModalPanel::openPanel()) nd::ModalPanel::hide(*open);
    }
    // The first screen, then the level screen at `level`.
    void boot() { load("Splash"); }
    void play(int level) {
        if (!nd::Preferences::Instance) boot();
        prefs().setLevel(level);
        load("GamePlay");
    }

    nd::Preferences& prefs() { return *nd::Preferences::Instance; }
    nd::GameManager& gm() { return *nd::GameManager::instance; }
    nd::LevelManager& levels() { return *gm().levelManager; }
    nd::ScoreScript& score() { return *nd::ScoreScript::instance; }
    float timeScale() { return engine.time().timeScale; }
    int stored(std::string_view key, int fallback = -1) {
        return nd::StoredSettings::instance().getInt(key, fallback);
    }
    // What the settings file on disk holds, read by a second store.
    int onDisk(std::string_view key, int fallback = -1) {
        return nd::StoredSettings(settingsFile()).getInt(key, fallback);
    }
    bool shown(const char* path) {
        auto found = engine.world().resolvePath(path);
        return found.size() == 1 && found[0]->activeInHierarchy();
    }
    bool logged(std::string_view line) {
        for (const std::string& e : nd::Log::get().errors())
            if (e == line) return true;
        return false;
    }
    // The advert on screen is watched to its end and closed; its reward lands in the next frame.
    void earnReward() {
        ASSERT_TRUE(ads.showing());
        ads.watchToEnd();
        ads.close();
        frames(1);
    }
};

}  // namespace ndtest
