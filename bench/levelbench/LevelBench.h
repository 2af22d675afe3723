#pragma once
// What the level programs of the benchmark table share (bench/levels12, bench/levels17): a level
// played headless by its own walkthrough up to the line marked "# busy:" (the moment with the
// neighbour chasing and the most bodies awake), then one frame measured again and again while
// the chase goes on, headless or in the window at 960x540 on the software rasteriser; and a set
// of walkthroughs without their screenshots, for how many game seconds one wall second plays.
// A neighbour that came within reach goes back to where the chase began, so the level never ends
// in a catch. Each program defines ND_SCENES_DIR and ND_WALKTHROUGHS_DIR.
#include <benchmark/benchmark.h>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameRuntime.h"
#include "bench/levelbench/BusyLevel1.h"
#include "game_flow/GameManager.h"
#include "neighbour_world/NeighbourAi.h"
#include "platform/automation/Driver.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/PhysicsWorld.h"
#include "render/GlWindow.h"
#include "render/Renderer.h"
#include "render/TouchOverlay.h"

namespace ndbench {

inline constexpr float kFrame = 1.0f / 60;
inline const std::filesystem::path kScripts = ND_WALKTHROUGHS_DIR;

// A fresh game. The error lines of the game before are forgotten, as a new process would: a
// walkthrough's "expect log" must not find the line an earlier run left.
inline std::unique_ptr<nd::GameRuntime> makeRuntime(const std::string& name) {
    nd::Log::get().clearErrors();
    return makeLevelRuntime(name);
}

// Whether a walkthrough's line marks its busy moment.
inline bool isBusyLine(const std::string& line) { return line.rfind("# busy:", 0) == 0; }

// A walkthrough's lines with its includes written out in place, without any screenshot (an
// included part's pictures would be drawn in the middle of the measure); up to its "# busy:" line
// when `toBusy`. False once that line was reached.
inline bool appendScript(const std::filesystem::path& file, bool toBusy, std::ostringstream& out) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (toBusy && isBusyLine(line)) return false;
        if (line.rfind("screenshot", 0) == 0) continue;
        if (line.rfind("include ", 0) == 0) {
            if (!appendScript(file.parent_path() / line.substr(8), toBusy, out)) return false;
            continue;
        }
        out << line << '\n';
    }
    return true;
}

inline std::string scriptText(const std::string& file, bool toBusy) {
    std::ostringstream out;
    appendScript(kScripts / file, toBusy, out);
    return out.str();
}

inline nd::GameObject* find(nd::Engine& e, const char* path) {
    auto found = e.world().resolvePath(path);
    return found.size() == 1 ? found[0] : nullptr;
}

// A level played up to its busy moment, or nullptr (with `why`) when it did not get there.
struct BusyLevel {
    std::unique_ptr<nd::GameRuntime> rt;
    nd::GameObject* player = nullptr;
    nd::GameObject* enemy = nullptr;
    nd::Vec3 chaseStart{};

    static std::unique_ptr<BusyLevel> reach(const std::string& walkthrough,
                                            const std::string& runtimeName, std::string& why) {
        auto l = std::make_unique<BusyLevel>();
        l->rt = makeRuntime(runtimeName);
        std::unique_ptr<nd::Driver> driver = l->rt->makeDriver();
        std::ostringstream log;
        const nd::ScriptResult r =
            driver->runScriptText(scriptText(walkthrough, true), log, kScripts);
        nd::Engine& engine = l->rt->engine();
        l->player = find(engine, "/Player");
        l->enemy = find(engine, "/Enemy");
        if (r.failed || !l->player || !l->enemy || !l->enemy->activeInHierarchy()) {
            why = "the walkthrough did not reach its busy moment: " + log.str();
            return nullptr;
        }
        l->chaseStart = l->enemy->transform().position();
        return l;
    }
    // One frame of play; a neighbour that came within reach goes back to where the chase began.
    // False once the level has ended.
    bool frame(benchmark::State& state) {
        rt->engine().frame(kFrame);
        if (glm::distance(enemy->transform().position(), player->transform().position()) < 3.0f) {
            state.PauseTiming();
            enemy->getComponent<nd::NavMeshAgent>()->warp(chaseStart);
            state.ResumeTiming();
        }
        return !nd::GameManager::instance->isOver;
    }
};

inline void busyFrame(benchmark::State& state, const std::string& walkthrough,
                      const std::string& runtimeName) {
    std::string why;
    auto l = BusyLevel::reach(walkthrough, runtimeName, why);
    if (!l) return state.SkipWithError(why.c_str());
    for (auto _ : state)
        if (!l->frame(state)) {
            state.SkipWithError("the level ended: the frames measured would be a stopped game");
            break;
        }
    state.counters["chasing"] =
        l->enemy->getComponent<nd::NeighbourAi>()->enemyState == nd::NeighbourAii::CHASE;
    state.counters["bodies"] = l->rt->systems().physics.bullet().getNumCollisionObjects();
}

// The same moment in the window: a frame of play and its picture, waited for, at 960x540 on the
// software rasteriser (all cores unless LP_NUM_THREADS says otherwise).
inline void windowFrame(benchmark::State& state, const std::string& walkthrough,
                        const std::string& runtimeName) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    constexpr int kWidth = 960, kHeight = 540;
    std::string why;
    auto l = BusyLevel::reach(walkthrough, runtimeName, why);
    if (!l) return state.SkipWithError(why.c_str());
    nd::WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.hidden = true;
    settings.vsync = false;
    std::unique_ptr<nd::GlWindow> window = nd::GlWindow::open(settings, why);
    std::unique_ptr<nd::Renderer> renderer =
        window ? nd::Renderer::create(window->gl(), why) : nullptr;
    if (!renderer) return state.SkipWithError(why.c_str());
    nd::TouchOverlay touch;
    touch.layout({float(kWidth), float(kHeight)});
    renderer->addOverlay(&touch, nd::Renderer::Layer::UnderUi);
    window->makeCurrent();
    for (auto _ : state) {
        if (!l->frame(state)) {
            state.SkipWithError("the level ended: the frames measured would be a stopped game");
            break;
        }
        renderer->render(l->rt->engine().world(), kWidth, kHeight);
        window->gl().Finish();
    }
    state.SetItemsProcessed(state.iterations());
}

// The walkthroughs `files`, screenshots left out, played once per iteration. The time of an
// iteration is the wall time 200 game seconds of them take, so a median of at most a second is
// at least 200 times real time; the counter is game seconds per wall second.
inline void walkthroughs(benchmark::State& state, const std::vector<std::string>& files,
                         const std::string& runtimeName) {
    double game = 0, wall = 0;
    for (auto _ : state) {
        double iterationGame = 0, iterationWall = 0;
        for (const std::string& f : files) {
            auto rt = makeRuntime(runtimeName);
            std::unique_ptr<nd::Driver> driver = rt->makeDriver();
            std::ostringstream log;
            const auto t0 = std::chrono::steady_clock::now();
            const nd::ScriptResult r = driver->runScriptText(scriptText(f, false), log, kScripts);
            iterationWall +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            iterationGame += rt->engine().time().unscaledTime;
            if (r.failed) {
                state.SkipWithError((f + ": " + log.str()).c_str());
                return;
            }
        }
        state.SetIterationTime(iterationGame > 0 ? iterationWall * 200 / iterationGame : 0);
        game += iterationGame;
        wall += iterationWall;
    }
    state.counters["times_real_time"] = wall > 0 ? game / wall : 0;
    state.counters["game_seconds"] = game / double(state.iterations());
}

}  // namespace ndbench
