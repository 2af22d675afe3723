// Memory of the whole game. Each measure runs in a process of its own, so that its peak resident
// memory is its own: the headless run of every level's win walkthrough in a row
// (scripts/whole_game.py, the game's own process), and the window game playing the last level
// there is a win walkthrough for, drawn every frame at 960x540 on the software rasteriser, above
// the same window drawing an empty world. One iteration each; the counters are the measures.
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench/levelbench/LevelBench.h"

extern char** environ;

namespace {

// The process's peak resident memory so far, in MB (VmHWM).
double peakMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void BM_WholeGameHeadless(benchmark::State& state) {
    const std::string script = std::string(ND_SOURCE_ROOT) + "/scripts/whole_game.py";
    const std::string quiet = "/dev/null";
    for (auto _ : state) {
        posix_spawn_file_actions_t io;
        posix_spawn_file_actions_init(&io);
        posix_spawn_file_actions_addopen(&io, 1, quiet.c_str(), O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&io, 2, quiet.c_str(), O_WRONLY, 0);
        const char* argv[] = {"python3", script.c_str(), ND_GAME_BINARY, nullptr};
        pid_t pid = 0;
        const int failed = posix_spawnp(&pid, "python3", &io, nullptr,
                                        const_cast<char* const*>(argv), environ);
        posix_spawn_file_actions_destroy(&io);
        if (failed) return state.SkipWithError("python3 could not be started");
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status))
            return state.SkipWithError("the whole game's run failed: see scripts/whole_game.py");
        // The largest process of the run: the game (the runner itself is a few MB).
        state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
    }
}
BENCHMARK(BM_WholeGameHeadless)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

// The last level with a win walkthrough, its number and its file.
std::pair<int, std::string> lastLevel() {
    std::pair<int, std::string> last{0, ""};
    for (int level = 1; level <= 25; ++level) {
        char name[32];
        std::snprintf(name, sizeof name, "level%02d_win.nds", level);
        if (std::filesystem::is_regular_file(ndbench::kScripts / name)) last = {level, name};
    }
    return last;
}

// In this process: the window drawing an empty world, then the level played by its walkthrough
// with every frame drawn. Writes the two peaks (MB) to `out`, or an empty line when it could not.
void windowPeaks(const std::string& walkthrough, int out) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    constexpr int kWidth = 960, kHeight = 540;
    std::string why;
    auto rt = ndbench::makeRuntime("nd_bench_memory");
    nd::WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.hidden = true;
    settings.vsync = false;
    std::unique_ptr<nd::GlWindow> window = rt ? nd::GlWindow::open(settings, why) : nullptr;
    std::unique_ptr<nd::Renderer> renderer =
        window ? nd::Renderer::create(window->gl(), why) : nullptr;
    std::string line = "\n";
    if (renderer) {
        nd::TouchOverlay touch;
        touch.layout({float(kWidth), float(kHeight)});
        renderer->addOverlay(&touch, nd::Renderer::Layer::UnderUi);
        window->makeCurrent();
        nd::World& world = rt->engine().world();
        for (int i = 0; i < 60; ++i) {
            renderer->render(world, kWidth, kHeight);
            window->gl().Finish();
        }
        const double empty = peakMb();
        std::unique_ptr<nd::Driver> driver = rt->makeDriver();
        driver->addFrameHook([&] {
            renderer->render(world, kWidth, kHeight);
            window->gl().Finish();
        });
        std::ostringstream log;
        const nd::ScriptResult r = driver->runScriptText(
            ndbench::scriptText(walkthrough, false), log, ndbench::kScripts);
        if (!r.failed) line = std::to_string(empty) + " " + std::to_string(peakMb()) + "\n";
    }
    if (write(out, line.data(), line.size()) < 0) _exit(1);
}

void BM_WindowGameLastLevel(benchmark::State& state) {
    const auto [level, walkthrough] = lastLevel();
    if (!level) return state.SkipWithError("no level has a win walkthrough");
    for (auto _ : state) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return state.SkipWithError("no pipe");
        const pid_t pid = fork();
        if (pid == 0) {
            close(pipeEnds[0]);
            windowPeaks(walkthrough, pipeEnds[1]);
            _exit(0);
        }
        close(pipeEnds[1]);
        std::string text;
        char buffer[128];
        for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
        close(pipeEnds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        double empty = 0, peak = 0;
        if (std::sscanf(text.c_str(), "%lf %lf", &empty, &peak) != 2)
            return state.SkipWithError(("level " + std::to_string(level) +
                                        " was not played to its end in the window")
                                           .c_str());
        state.counters["level"] = level;
        state.counters["empty_window_MB"] = empty;
        state.counters["above_empty_MB"] = peak - empty;
    }
}
BENCHMARK(BM_WindowGameLastLevel)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

}  // namespace
