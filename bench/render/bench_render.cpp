// Frames of the test house scene furnished with 300 static props, with a moving figure and the
// touch controls, on the software rasteriser at the two window sizes the game must hold. Each iteration is
// one whole frame, waited for with glFinish; items per second are frames per second. Run it
// with `taskset -c 0,1` for the two-core figure.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "PaintedHouse.h"
#include "platform/core/Engine.h"
#include "platform/effects/RenderSettings.h"
#include "platform/graphics/Camera.h"
#include "platform/scenefile/SceneFileLoader.h"
#include "platform/scenefile/SceneLibrary.h"
#include "render/GlWindow.h"
#include "render/Renderer.h"
#include "render/TouchOverlay.h"

namespace {

struct Stage {
    std::unique_ptr<nd::GlWindow> window;
    std::unique_ptr<nd::Renderer> renderer;
    nd::TouchOverlay touch;
};

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Stage* stage(int width, int height, std::string& error) {
    static std::map<std::pair<int, int>, std::unique_ptr<Stage>> stages;
    auto& s = stages[{width, height}];
    if (!s) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        s = std::make_unique<Stage>();
        nd::WindowSettings settings;
        settings.width = width;
        settings.height = height;
        settings.hidden = true;
        settings.vsync = false;
        s->window = nd::GlWindow::open(settings, error);
        if (s->window) s->renderer = nd::Renderer::create(s->window->gl(), error);
        if (!s->renderer) return nullptr;
        s->touch.layout({float(width), float(height)});
        s->renderer->addOverlay(&s->touch, nd::Renderer::Layer::UnderUi);
    }
    s->window->makeCurrent();
    return s.get();
}

// The player's eye, the camera every frame is drawn from.
void addEye(nd::World& world, const nd::Vec3& at, const nd::Vec3& angles) {
    nd::GameObject* player = world.createObject("Player");
    player->setTag("Player");
    player->transform().setPosition(at);
    player->transform().setEulerAngles(angles);
    player->addComponent<nd::Camera>()->priority = 10;
}

// Whole frames, each waited for, with the figure turning as it walks so its parts stream every
// frame as in play; then the CPU time of every thread (the rasteriser's included) per frame, the
// frame rate a machine with that many idle cores could reach however busy this one is, and what
// the last frame drew.
void drawFrames(benchmark::State& state, Stage& s, nd::Engine& engine, nd::GameObject* figure,
                int width, int height) {
    engine.frame(1.0f / 60);
    const nd::GlFunctions& gl = s.window->gl();
    float turn = 0;
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        figure->transform().setLocalEulerAngles({0, turn += 3, 0});
        s.renderer->render(engine.world(), width, height);
        gl.Finish();
    }
    state.counters["cpu_ms_per_frame"] =
        (processCpuSeconds() - cpuBefore) * 1000 / double(state.iterations());
    const nd::SceneStats& stats = s.renderer->sceneStats();
    state.counters["triangles"] = double(stats.staticTriangles + stats.dynamicTriangles);
    state.counters["draws"] = stats.drawCalls;
    state.SetItemsProcessed(state.iterations());
}

void HouseFrame(benchmark::State& state) {
    const int width = int(state.range(0)), height = int(state.range(1));
    std::string error;
    Stage* s = stage(width, height, error);
    if (!s) {
        state.SkipWithError(error.c_str());
        return;
    }
    nd::SceneLibrary library(std::filesystem::path(ND_SOURCE_DIR) / "scenes");
    nd::Engine engine;
    engine.scenes().setSource(&library);
    if (!engine.scenes().loadNow("TestHouse")) {
        state.SkipWithError("the TestHouse scene does not load");
        return;
    }
    nd::World& world = engine.world();
    nd::GameObject* props = world.createObject("Props");
    props->transform().setPosition({10, 0, 7.5f});  // the middle of the house
    ndtest::addProps(world, props, int(state.range(2)));
    nd::GameObject* figure = world.createObject("Neighbour");
    figure->transform().setPosition({14, 0, 10});
    ndtest::addPart(world, figure, "Body", nd::MeshShape::Capsule, {0, 0.9f, 0}, {0.6f, 1.5f, 0},
                    {0.35f, 0.25f, 0.6f, 1}, false);
    ndtest::addPart(world, figure, "Head", nd::MeshShape::Sphere, {0, 1.8f, 0},
                    {0.36f, 0.36f, 0.36f}, {0.95f, 0.8f, 0.65f, 1}, false);
    // The player's eye at the east end of the north room, looking down its length.
    addEye(world, {19.5f, 1.6f, 10}, {8, -90, 0});
    drawFrames(state, *s, engine, figure, width, height);
    state.SetLabel(reinterpret_cast<const char*>(s->window->gl().GetString(GL_RENDERER)));
}

// Width, height, props: the furnished house at both sizes; the bare house and a small window
// show what the props' triangles and the pixels each cost.
BENCHMARK(HouseFrame)
    ->Args({960, 540, 300})
    ->Args({1280, 720, 300})
    ->Args({960, 540, 0})
    ->Args({320, 180, 300})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The neighbour's house as every level shows it: all its lamps and the sun on, a stand-in
// neighbour figure of moving parts walking in view, the touch controls, from four places a
// player stands. Arguments: width, height, view.
struct HouseView {
    const char* name;
    nd::Vec3 eye;
    nd::Vec3 angles;  // pitch, yaw
    nd::Vec3 figure;  // where the neighbour stands
};
const HouseView kHouseViews[] = {
    {"hall", {12, 1.6f, 1}, {5, 0, 0}, {11.5f, 0, 6}},
    {"kitchen", {15, 1.6f, 1.2f}, {8, 50, 0}, {19, 0, 3.5f}},
    {"landing", {11.2f, 4.6f, 1}, {10, 10, 0}, {11.5f, 3, 9}},
    {"garden", {12, 1.6f, -9}, {-5, 0, 0}, {12, 0, -4}},
};

nd::GameObject* standInNeighbour(nd::World& world, const nd::Vec3& at) {
    nd::GameObject* figure = world.createObject("Enemy");
    figure->transform().setPosition(at);
    const nd::Color coat{0.35f, 0.25f, 0.6f, 1}, skin{0.95f, 0.8f, 0.65f, 1},
        trousers{0.2f, 0.22f, 0.3f, 1};
    ndtest::addPart(world, figure, "Body", nd::MeshShape::Capsule, {0, 1.2f, 0},
                    {0.7f, 0.9f, 0}, coat, false);
    ndtest::addPart(world, figure, "Head", nd::MeshShape::Sphere, {0, 1.85f, 0},
                    {0.4f, 0.4f, 0.4f}, skin, false);
    for (float side : {-1.0f, 1.0f}) {
        ndtest::addPart(world, figure, "Arm", nd::MeshShape::Capsule, {side * 0.45f, 1.2f, 0},
                        {0.2f, 0.75f, 0}, coat, false);
        ndtest::addPart(world, figure, "Leg", nd::MeshShape::Capsule, {side * 0.17f, 0.45f, 0},
                        {0.24f, 0.9f, 0}, trousers, false);
    }
    return figure;
}

void NeighbourHouseFrame(benchmark::State& state) {
    const int width = int(state.range(0)), height = int(state.range(1));
    const HouseView& view = kHouseViews[state.range(2)];
    std::string error;
    Stage* s = stage(width, height, error);
    if (!s) {
        state.SkipWithError(error.c_str());
        return;
    }
    nd::SceneLibrary library(std::filesystem::path(ND_SOURCE_DIR) / "scenes");
    nd::Engine engine;
    nd::World& world = engine.world();
    std::vector<nd::SceneError> errors;
    nd::SceneFileLoader loader(world, library, errors);
    if (!loader.loadPrefab("NeighbourHouse") || !errors.empty()) {
        state.SkipWithError("the NeighbourHouse prefab does not load");
        return;
    }
    world.bringToLife(loader.roots());
    nd::RenderSettings::setAmbientSkyColor({0.36f, 0.36f, 0.4f, 1});
    nd::GameObject* figure = standInNeighbour(world, view.figure);
    addEye(world, view.eye, view.angles);
    drawFrames(state, *s, engine, figure, width, height);
    const nd::SceneStats& stats = s->renderer->sceneStats();
    state.counters["static_triangles"] = double(stats.staticTriangles);
    state.counters["lights"] = stats.lights;
    state.SetLabel(view.name);
    nd::RenderSettings::reset();
}

BENCHMARK(NeighbourHouseFrame)
    ->ArgsProduct({{960}, {540}, {0, 1, 2, 3}})
    ->ArgsProduct({{1280}, {720}, {0, 1, 2, 3}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
