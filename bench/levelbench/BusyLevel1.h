#pragma once
// Level 1 headless, every system on, played to its last stage: past both cutscenes and their
// dialogs, the neighbour chasing from anywhere, the player walking up and down the hall, the
// fridge door swinging. What the level-1 frame of the benchmark table measures, on the desktop
// (bench/level) and in the browser (bench/web), which has no benchmark library. Each program
// defines ND_SCENES_DIR.
#include <filesystem>
#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "app/GameRuntime.h"
#include "game_flow/LevelScript.h"
#include "game_flow/ModalPanel.h"
#include "neighbour_world/Door.h"
#include "neighbour_world/NeighbourAi.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/TouchControls.h"
#include "platform/navigation/NavMeshAgent.h"

namespace ndbench {

inline constexpr float kLevelFrame = 1.0f / 60;

inline std::unique_ptr<nd::GameRuntime> makeLevelRuntime(const std::string& name) {
    nd::Log::get().setEchoToStderr(false);
    const auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    nd::Options options;
    options.headless = true;
    options.dataDir = dir.string();
    options.scenesDir = ND_SCENES_DIR;
    options.seed = 1;
    return nd::GameRuntime::create(options);
}

struct BusyLevel1 {
    std::unique_ptr<nd::GameRuntime> rt = makeLevelRuntime("nd_bench_level");
    nd::Engine& engine = rt->engine();
    nd::GameObject* player = nullptr;
    nd::GameObject* enemy = nullptr;
    nd::Door* door = nullptr;
    nd::Vec3 enemyStart{};
    int frame = 0;

    BusyLevel1() {
        rt->startGame(1);
        auto s = nd::LevelScript::find(1, "Level1_Cutscene1");
        run(9);
        callOn("/Levels/Level01/Dialogs", "dialoges.Dialogesoff");
        s.call("Dialog1Close");
        s.call("CutScene2On");
        run(6.5f);
        callOn("/Levels/Level01/Dialogs", "dialoges.Dialogesoff");
        // The mission comes back as the dialogs close, and any open panel holds the player and
        // the neighbour: it is answered as a player would, or the frames measured would be a
        // world standing still.
        nd::GameObject* mission = find("/Canvas/panelMission");
        for (int i = 0; i < 120 && nd::ModalPanel::anyOpen(); ++i) {
            if (mission && mission->activeInHierarchy())
                callOn("/MissionUI", "MissionUI.btnCloseBriefing");
            callOn("/Levels/Level01/Dialogs", "dialoges.Dialogesoff");
            engine.frame(kLevelFrame);
        }
        player = find("/Player");
        enemy = find("/Enemy");
        enemyStart = enemy->transform().position();
        auto* ai = enemy->getComponent<nd::NeighbourAi>();
        ai->chase_Distance = ai->current_Chase_Distance = 100;
        // The fridge door swings on the Door component's own interpolation.
        door = find("/House/Fixtures/FridgeDoor")->getComponent<nd::Door>();
    }
    nd::GameObject* find(const char* path) {
        auto found = engine.world().resolvePath(path);
        return found.size() == 1 ? found[0] : nullptr;
    }
    void callOn(const char* path, const char* op) {
        const std::string name(op);
        const auto dot = name.find('.');
        const nd::ClassInfo* cls = nd::ClassRegistry::get().find(name.substr(0, dot));
        nd::callOperation(*find(path)->getComponent(*cls), name.substr(dot + 1));
    }
    void run(float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) engine.frame(kLevelFrame);
    }
    // Steering between frames: the player turns round every three seconds, the door swings
    // every two; a neighbour that came within reach goes back to where it started (so the
    // level never ends in a catch).
    void steer() {
        nd::TouchControls& tc = nd::TouchControls::instance();
        tc.setAxis("Vertical", (frame / 180) % 2 == 0 ? 1.0f : -1.0f);
        if (door && frame % 120 == 0) (frame / 120) % 2 == 0 ? door->OpenDoor() : door->CloseDoor();
        ++frame;
    }
    bool enemyNear() const {
        return glm::distance(enemy->transform().position(), player->transform().position()) < 4.0f;
    }
    void sendEnemyBack() { enemy->getComponent<nd::NavMeshAgent>()->warp(enemyStart); }
};

}  // namespace ndbench
