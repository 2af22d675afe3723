// The front end's screens from their scene files: how long each takes to load headless (the
// scene read, built and brought to life, then one frame), and whole frames of each screen and
// panel drawn on the software rasteriser at 960x540, waited for with glFinish (items per second
// are frames per second of wall time). Run with `taskset -c 0,1` for a two-core figure.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/KeepAlive.h"
#include "platform/core/Log.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/services/StoredSettings.h"
#include "platform/ui/UiSystem.h"
#include "render/GlWindow.h"
#include "render/Renderer.h"

namespace {

// Two kinds of benchmark share the scene files. ScreenLoad loads one screen over and over in a
// single engine, while ScreenFrame opens a screen with chosen panels and then times update,
// drawing and the wait for GL. Each run builds its own Game, whose constructor resets process-wide
// state, but the GL window and renderer in View are made once and reused by later runs.
const std::filesystem::path kScenes = std::filesystem::path(ND_SOURCE_DIR) / "scenes";

// An engine with the first screen's kept objects, as every later screen finds them.
struct Game {
    // Members are destroyed in reverse order, so the library outlives the engine that points to
    // it. The UI system goes before the engine, which is why the destructor removes it first.
    nd::SceneLibrary library{kScenes};
    nd::Engine engine;
    std::unique_ptr<nd::UiSystem> ui;
    Game() {
        nd::Log::get().setEchoToStderr(false);
        nd::StoredSettings::open({});
        // This flag is static and would keep the value left by an earlier Game, so it is cleared
        // before Splash loads.
        nd::KeepAlive::created = false;
        engine.scenes().setSource(&library);
        ui = std::make_unique<nd::UiSystem>(engine.world());
        engine.addSystem(ui.get());
        engine.scenes().loadNow("Splash");
        engine.frame(1.0f / 60);
    }
    ~Game() { engine.removeSystem(ui.get()); }
    // Runs one frame after the load and another once the panels are on, so neither first frame
    // falls into the measured loop. Paths are switched on in the order given. Returns false when
    // the screen does not load or a path matches no object or more than one; panels already
    // switched on then stay on.
    bool open(const std::string& screen, const std::vector<std::string>& show) {
        if (!engine.scenes().loadNow(screen)) return false;
        engine.frame(1.0f / 60);
        for (const std::string& path : show) {
            auto found = engine.world().resolvePath(path);
            if (found.size() != 1) return false;
            found[0]->setActive(true);
        }
        engine.frame(1.0f / 60);
        return true;
    }
};

// Loading Splash in Game's constructor happens before the loop and is not timed.
void ScreenLoad(benchmark::State& state, const std::string& screen) {
    Game game;
    for (auto _ : state) {
        if (!game.engine.scenes().loadNow(screen)) {
            state.SkipWithError("the screen does not load");
            return;
        }
        game.engine.frame(1.0f / 60);
    }
}

// The renderer is built on the window's GL functions, so it is declared second and destroyed
// first.
struct View {
    std::unique_ptr<nd::GlWindow> window;
    std::unique_ptr<nd::Renderer> renderer;
};

View* view(std::string& error) {
    static std::unique_ptr<View> v;
    if (!v) {
        // The last argument 0 keeps a driver already set in the environment. This has to come
        // before the window opens, since SDL reads the variable when its video part starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        v = std::make_unique<View>();
        nd::WindowSettings settings;
        settings.width = 960;
        settings.height = 540;
        settings.hidden = true;
        settings.vsync = false;
        v->window = nd::GlWindow::open(settings, error);
        if (v->window) v->renderer = nd::Renderer::create(v->window->gl(), error);
        if (!v->renderer) return nullptr;
        v->renderer->setSpriteDirectory((kScenes / "sprites").string());
    }
    v->window->makeCurrent();
    return v.get();
}

void ScreenFrame(benchmark::State& state, const std::string& screen, std::vector<std::string> show) {
    std::string error;
    View* v = view(error);
    if (!v) {
        state.SkipWithError(error.c_str());
        return;
    }
    Game game;
    if (!game.open(screen, show)) {
        state.SkipWithError("the screen or a panel does not open");
        return;
    }
    // The same size as the window and the render call below; change all of them together, or the
    // UI is laid out for a different picture than the one drawn.
    nd::UiSystem::setScreenSize(960, 540);
    const nd::GlFunctions& gl = v->window->gl();
    for (auto _ : state) {
        game.engine.frame(1.0f / 60);
        v->renderer->render(game.engine.world(), 960, 540);
        // GL may queue commands and return early; without this wait, drawing work could slip out
        // of the pass that caused it.
        gl.Finish();
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(ScreenLoad, Splash, std::string("Splash"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenLoad, MainMenu, std::string("MainMenu"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenLoad, LevelSelection, std::string("LevelSelection"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenLoad, Loading, std::string("Loading"))->Unit(benchmark::kMillisecond);

// Wall time is used because CPU time covers only the benchmark's own thread and would miss work
// the rasteriser does on others.
BENCHMARK_CAPTURE(ScreenFrame, Splash, std::string("Splash"), {})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ScreenFrame, MainMenu, std::string("MainMenu"), {})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ScreenFrame, MainMenuSettings, std::string("MainMenu"),
                  {"/Canvas/settingsPanel"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ScreenFrame, MainMenuNeighbours, std::string("MainMenu"), {"/Canvas/ShopPanel"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
// The panel is listed before the character inside it, and open() activates them in that order.
BENCHMARK_CAPTURE(ScreenFrame, MainMenuPreview, std::string("MainMenu"),
                  {"/PreviewNeighborPanel", "/PreviewNeighborPanel/Stage/Character3"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ScreenFrame, MainMenuQuit, std::string("MainMenu"), {"/Canvas/ExitPanel"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ScreenFrame, LevelSelection, std::string("LevelSelection"), {})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ScreenFrame, LevelSelectionLoading, std::string("LevelSelection"),
                  {"/Canvas/loading"})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
