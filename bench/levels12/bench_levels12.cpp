// Levels 12 to 16 headless, every system on (and once in the window, drawn on the software
// rasteriser at 960x540): each level played by its own walkthrough up to
// the line marked "# busy:" (the moment with the neighbour chasing and the most bodies awake),
// then one frame measured again and again while the chase goes on. A neighbour that came within
// reach goes back to where the chase began, so the level never ends in a catch. And the level's
// walkthroughs without their screenshots, for how many game seconds one wall second plays.
#include <benchmark/benchmark.h>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameRuntime.h"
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

namespace {

constexpr float kFrame = 1.0f / 60;
const std::filesystem::path kScripts = ND_WALKTHROUGHS_DIR;

std::unique_ptr<nd::GameRuntime> makeRuntime(const char* name) {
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

// A walkthrough's lines, without its screenshots; up to its "# busy:" line when `toBusy`.
std::string scriptText(const std::string& file, bool toBusy) {
    std::ifstream in(kScripts / file);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        if (toBusy && line.rfind("# busy:", 0) == 0) break;
        if (line.rfind("screenshot", 0) == 0) continue;
        out << line << '\n';
    }
    return out.str();
}

nd::GameObject* find(nd::Engine& e, const char* path) {
    auto found = e.world().resolvePath(path);
    return found.size() == 1 ? found[0] : nullptr;
}

// A level played up to its busy moment, or nullptr (with `why`) when it did not get there.
struct BusyLevel {
    std::unique_ptr<nd::GameRuntime> rt;
    nd::GameObject* player = nullptr;
    nd::GameObject* enemy = nullptr;
    nd::Vec3 chaseStart{};

    static std::unique_ptr<BusyLevel> reach(const char* walkthrough, std::string& why) {
        auto l = std::make_unique<BusyLevel>();
        l->rt = makeRuntime("nd_bench_levels12");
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

void BM_BusyFrame(benchmark::State& state, const char* walkthrough) {
    std::string why;
    auto l = BusyLevel::reach(walkthrough, why);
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
void BM_WindowFrame(benchmark::State& state, const char* walkthrough) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    constexpr int kWidth = 960, kHeight = 540;
    std::string why;
    auto l = BusyLevel::reach(walkthrough, why);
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

BENCHMARK_CAPTURE(BM_BusyFrame, Level12, "level12_loss.nds")->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_BusyFrame, Level13, "level13_win.nds")->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_BusyFrame, Level14, "level14_loss.nds")->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_BusyFrame, Level15, "level15_win.nds")->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_BusyFrame, Level16, "level16_loss.nds")->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_WindowFrame, Level12, "level12_loss.nds")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowFrame, Level13, "level13_win.nds")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowFrame, Level14, "level14_loss.nds")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowFrame, Level15, "level15_win.nds")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowFrame, Level16, "level16_loss.nds")->Unit(benchmark::kMillisecond)->UseRealTime();

// Every walkthrough of the levels, screenshots left out, played once per iteration. The time of
// an iteration is the wall time 200 game seconds of them take, so a median of at most a second is
// at least 200 times real time; the counter is game seconds per wall second.
void BM_Walkthroughs(benchmark::State& state) {
    const char* files[] = {"level12_win.nds", "level12_loss.nds", "level13_win.nds",
                           "level13_loss.nds", "level13_loss_miss.nds", "level14_win.nds",
                           "level14_loss.nds", "level15_win.nds",
                           "level15_loss.nds", "level16_win.nds", "level16_loss.nds"};
    double game = 0, wall = 0;
    for (auto _ : state) {
        double iterationGame = 0, iterationWall = 0;
        for (const char* f : files) {
            auto rt = makeRuntime("nd_bench_levels12_walk");
            std::unique_ptr<nd::Driver> driver = rt->makeDriver();
            std::ostringstream log;
            const auto t0 = std::chrono::steady_clock::now();
            const nd::ScriptResult r = driver->runScriptText(scriptText(f, false), log, kScripts);
            iterationWall +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            iterationGame += rt->engine().time().unscaledTime;
            if (r.failed) {
                state.SkipWithError((std::string(f) + ": " + log.str()).c_str());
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
BENCHMARK(BM_Walkthroughs)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
