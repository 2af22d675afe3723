#pragma once
// The level screen of the game-flow fixture with the guidance of the level screen added: a
// HintsManager, a hint panel, a mission panel, and in every level root a dialoges with its four
// boxes, as the scene files lay them out.
#include <string>

#include "front_end/HintPanelManager.h"
#include "front_end/HintsManager.h"
#include "front_end/MissionUI.h"
#include "front_end/dialoges.h"
#include "platform/effects/OutlineHighlight.h"
#include "platform/ui/UiText.h"

#include "../game_flow/FlowFixture.h"

namespace ndtest {

struct LevelScreenFixture : FlowFixture {
    // What each test may add to the level screen after the guidance is built.
    std::function<void(nd::World&)> more;
    nd::GameObject* hintKey = nullptr;  // what level 1's key hint outlines

    // A root object of the screen being built.
    static nd::GameObject* rootNamed(nd::World& w, std::string_view name) {
        for (nd::GameObject* o : w.roots())
            if (o->name() == name) return o;
        return nullptr;
    }

    LevelScreenFixture() {
        scenes.extra = [this](std::string_view scene, nd::World& w) {
            if (scene != "GamePlay") return;
            buildGuidance(w);
            if (more) more(w);
        };
    }


    // An object with an outline that starts off, as items and fixtures carry it.
    static nd::GameObject* outlined(nd::World& w, nd::GameObject* parent, const char* name) {
        nd::GameObject* o = FlowScenes::child(w, parent, name);
        o->addComponent<nd::OutlineHighlight>()->setEnabled(false);
        return o;
    }

    void buildGuidance(nd::World& w) {
        nd::GameObject* ui = rootNamed(w, "Canvas");
        auto* hints = w.createObject("HintsManager", nullptr, false)->addComponent<nd::HintsManager>();
        hints->HintBtn = FlowScenes::child(w, ui, "HintBtn");
        hints->WrongKeyMsg = FlowScenes::child(w, ui, "WrongKeyMsg", false);
        hints->PickKeyMsg = FlowScenes::child(w, ui, "PickKeyMsg", false);
        nd::GameObject* panel = FlowScenes::child(w, ui, "HintPanel");
        for (auto* picture : {&hints->KeyHintImage, &hints->WaterGunHintImage,
                              &hints->WaterBottleHintImage, &hints->NapkinHintImage,
                              &hints->SavePointHintImage, &hints->TorchHintImage,
                              &hints->CellsHintImage, &hints->AppleHintImage,
                              &hints->OilPumpHintImage, &hints->FridgeHintImage,
                              &hints->PlateHintImage})
            *picture = FlowScenes::child(w, panel, "picture", false);
        auto* hintPanel = panel->addComponent<nd::HintPanelManager>();

        // Levels 1 and 3 have hints: level 1 one object, level 3 four; the others none.
        hints->Levels.resize(nd::LevelManager::kShippedLevels);
        hintPanel->Hints.resize(nd::LevelManager::kShippedLevels);
        hintKey = outlined(w, scenes.levelRoots[0], "HintKey");
        hints->Levels[0].Hints.emplace_back(hintKey);
        for (int k = 0; k < 4; ++k)
            hints->Levels[2].Hints.emplace_back(
                outlined(w, scenes.levelRoots[2], ("hint" + std::to_string(k)).c_str()));
        hints->Levels[2].Hints[1]->setActive(false);
        hints->Levels[2].Hints[2]->setActive(false);
        for (int page = 0; page < 2; ++page)
            hintPanel->Hints[4].LevelHint.emplace_back(FlowScenes::child(
                w, panel, ("page" + std::to_string(page)).c_str(), false));

        nd::GameObject* missionPanel = FlowScenes::child(w, ui, "panelMission", false);
        auto* mission = w.createObject("MissionUI", nullptr, false)->addComponent<nd::MissionUI>();
        mission->panelMission = missionPanel;
        mission->txtMission = FlowScenes::child(w, missionPanel, "txtMission")
                                  ->addComponent<nd::UiText>();
        for (int level = 1; level <= nd::LevelManager::kShippedLevels; ++level)
            mission->missions.push_back("mission " + std::to_string(level));

        for (nd::GameObject* root : scenes.levelRoots) {
            nd::GameObject* holder = FlowScenes::child(w, root, "Dialogs");
            auto* d = holder->addComponent<nd::dialoges>();
            d->Dialouge1 = FlowScenes::child(w, holder, "Dialouge1", false);
            d->Dialouge2 = FlowScenes::child(w, holder, "Dialouge2", false);
            d->Dialouge3 = FlowScenes::child(w, holder, "Dialouge3", false);
            d->Dialouge4 = FlowScenes::child(w, holder, "Dialouge4", false);
        }
    }

    nd::HintsManager& hints() { return *nd::HintsManager::Instance; }
    nd::dialoges& dialogs() { return *nd::dialoges::instance; }
    bool outlineOn(const nd::Ref<nd::GameObject>& o) {
        return o->getComponent<nd::OutlineHighlight>()->enabled();
    }
};

}  // namespace ndtest
