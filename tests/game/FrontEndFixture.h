/*
 * Builds the splash, menu, level selection and level worlds in code and runs them under the game
 * flow's engine with an audio system added. Loading a scene by name leads to build on the scene
 * source, which creates the objects and fills the fields the screen scripts read; the fixture then
 * gives tests the running menu and its objects by path. The strip position and the settings
 * panel's visibility are read during the build, so a test changes them before it loads the scene.
 */
#pragma once
// The front-end screens built in code the way the scene files lay them out, on top of the game
// flow's first screen and level screen: a splash that runs its timer, a main menu with its
// panels, the settings panel and the five preview models, a level selection with 25 buttons,
// and a level screen with the five neighbour models.
#include <array>
#include <string>
#include <vector>

#include "front_end/LevelSelection.h"
#include "front_end/MainMenuUI.h"
#include "front_end/SelectNeighborGamePlay.h"
#include "front_end/Settings.h"
#include "front_end/SplashScene.h"
#include "front_end/StoreLinks.h"
#include "game_flow/StoredKeys.h"
#include "platform/audio/AudioClipRegistry.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"

#include "../game_flow/FlowFixture.h"

namespace ndtest {

struct FrontEndScenes : FlowScenes {
    float authoredStripX = -500;   // where the scene places the level strip
    bool settingsStartsShown = false;

    bool has(std::string_view name) const override {
        return FlowScenes::has(name) || name == "LevelSelection";
    }
    // The base class's build is not called, so a scene holds what its branch puts together and
    // what the extra hook adds. A name without a branch still succeeds. The hook runs last, so a
    // test can find and change the finished objects.
    bool build(std::string_view name, nd::World& w) override {
        if (name == "Splash") {
            buildSplash(w);
            w.createObject("Splash", nullptr, false)->addComponent<nd::SplashScene>();
        } else if (name == "MainMenu") {
            buildMenu(w);
        } else if (name == "LevelSelection") {
            buildLevelSelection(w);
        } else if (name == "GamePlay") {
            buildGamePlay(w);
            buildLevelNeighbours(w);
        }
        if (extra) extra(name, w);
        return true;
    }

    void buildMenu(nd::World& w) const {
        nd::GameObject* music = w.createObject("Music", nullptr, false);
        auto* source = music->addComponent<nd::AudioSource>();
        source->clip = "music";
        source->loop = true;

        nd::GameObject* canvas = w.createObject("Canvas", nullptr, false);
        nd::GameObject* menu = w.createObject("MainMenu", nullptr, false);
        auto* ui = menu->addComponent<nd::MainMenuUI>();
        ui->scores = child(w, canvas, "Coins")->addComponent<nd::UiText>();
        ui->diamondImage = child(w, canvas, "Diamond");
        ui->ExitPanel = child(w, canvas, "ExitPanel", false);
        ui->InternetNotConnected = child(w, canvas, "InternetNotConnected", false);
        ui->ADSNotAvailable = child(w, canvas, "ADSNotAvailable", false);
        ui->ShopPanel = child(w, canvas, "ShopPanel", false);
        ui->NeighborCamera = child(w, nullptr, "NeighborCamera", false);
        ui->PreviewNeighborPanel = child(w, nullptr, "PreviewNeighborPanel", false);
        // Pointers to the five fields let the loop fill them by number: model n goes through entry
        // n - 1 and is named Character followed by n, the path tests look it up by.
        std::array<nd::Ref<nd::GameObject>*, 5> models = {&ui->Character1, &ui->Character2,
                                                          &ui->Character3, &ui->Character4,
                                                          &ui->Character5};
        for (int n = 1; n <= 5; ++n)
            *models[n - 1] = child(w, ui->PreviewNeighborPanel.get(),
                                   ("Character" + std::to_string(n)).c_str(), false);
        auto* links = menu->addComponent<nd::StoreLinks>();
        links->gamePage = "https://nextdoor.example/rate";
        links->makerPage = "https://nextdoor.example/games";
        ui->storeLinks = links;

        nd::GameObject* panel = child(w, canvas, "settingsPanel", settingsStartsShown);
        ui->settingsPanel = panel;
        auto* settings = panel->addComponent<nd::Settings>();
        settings->soundOnButton = child(w, panel, "soundOn");
        settings->soundOffButton = child(w, panel, "soundOff", false);
        settings->musicOnButton = child(w, panel, "musicOn");
        settings->musicOffButton = child(w, panel, "musicOff", false);
        // The settings get the same source the music object carries, so that object has to be
        // created before this panel.
        settings->bgMusic = source;
    }

    void buildLevelSelection(nd::World& w) const {
        nd::GameObject* canvas = w.createObject("Canvas", nullptr, false);
        nd::GameObject* content = child(w, canvas, "Content");
        auto* strip = content->addComponent<nd::RectTransform>();
        strip->anchoredPosition = {authoredStripX, 0, 0};
        auto* select = w.createObject("LevelSelection", nullptr, false)
                           ->addComponent<nd::LevelSelection>();
        select->Content = strip;
        select->loading = child(w, canvas, "loading", false);
        for (int n = 1; n <= nd::LevelManager::kShippedLevels; ++n) {
            nd::GameObject* b = child(w, content, ("Level" + std::to_string(n)).c_str());
            auto* button = b->addComponent<nd::UiButton>();
            button->setEnabled(false);  // authored shut: the screen opens every level
            button->interactable = false;
            child(w, b, "lock");
            child(w, b, "won", false);
            // The list follows the numbering, so level 1 is at index 0.
            select->levels.emplace_back(button);
        }
    }

    // The neighbour's five looks; the scene shows the second one until a choice is made.
    static void buildLevelNeighbours(nd::World& w) {
        nd::GameObject* enemy = w.createObject("Enemy", nullptr, false);
        auto* chooser = w.createObject("SelectNeighborGamePlay", nullptr, false)
                            ->addComponent<nd::SelectNeighborGamePlay>();
        std::array<nd::Ref<nd::GameObject>*, 5> models = {&chooser->Character1, &chooser->Character2,
                                                          &chooser->Character3, &chooser->Character4,
                                                          &chooser->Character5};
        for (int n = 1; n <= 5; ++n)
            *models[n - 1] = child(w, enemy, ("Look" + std::to_string(n)).c_str(), n == 2);
    }
};

struct FrontEndFixture : FlowFixture {
    FrontEndScenes screens;
    // Declared before the audio system, which is given its address, so that it is destroyed after
    // it.
    nd::RecordingAudioBackend backend;
    nd::AudioSystem audio{&backend};

    // The base fixture is already constructed here, so this scene source takes over from one set
    // there. The clip is registered under the name the menu's music source carries.
    FrontEndFixture() {
        engine.scenes().setSource(&screens);
        engine.addSystem(&audio);
        nd::AudioClipRegistry::get().add("music", 30);
    }
    // The audio system is a member of this class and is destroyed before the inherited engine, so
    // it is taken out first; the engine would otherwise be left with a pointer to a dead system.
    ~FrontEndFixture() override { engine.removeSystem(&audio); }

    // Gives null for a path that matches nothing and also for one that matches several objects, so
    // a test that uses the result directly needs a path unique in the scene.
    nd::GameObject* find(const char* path) {
        auto found = engine.world().resolvePath(path);
        return found.size() == 1 ? found[0] : nullptr;
    }
    template <class T>
    T& the() {
        T* c = engine.world().findObjectOfType<T>();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    nd::MainMenuUI& menu() { return *nd::MainMenuUI::instance; }
    std::string sceneName() { return engine.scenes().activeScene(); }
    // The menu, reached the way a player reaches it: the first screen, then the menu.
    void toMenu() {
        // Boot runs only while there is no preferences object, so a test that has already booted
        // does not go through the first screen again.
        if (!nd::Preferences::Instance) boot();
        load("MainMenu");
    }
};

}  // namespace ndtest
