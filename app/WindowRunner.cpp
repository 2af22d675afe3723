#include "app/WindowRunner.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <iostream>
#include <optional>
#include <string>

#include <SDL2/SDL.h>

#include "app/ScenePlayer.h"
#include "app/GameRuntime.h"
#include "app/PlayRecorder.h"
#include "app/WindowGame.h"
#include "platform/automation/StateHash.h"
#include "platform/core/Engine.h"
#include "render/Renderer.h"

namespace nd {
namespace {

// A frame never counts more than this much time, so a stall does not fast-forward the game.
constexpr float kLongestFrame = 0.1f;

bool startScene(GameRuntime& runtime, const Options& options) {
    return options.scene ? runtime.startScene(*options.scene) : runtime.startGame(options.level);
}

// The display's refresh rate, 60 when it does not say.
int displayRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

void loop(WindowGame& game, const WindowRunLimits& limits) {
    const double tick = 1.0 / double(SDL_GetPerformanceFrequency());
    const double period = 1.0 / displayRate(game.window().sdl());
    Uint64 last = SDL_GetPerformanceCounter();
    float seconds = float(period);
    for (int frame = 0; !limits.frames || frame < *limits.frames; ++frame) {
        if (limits.beforeFrame) limits.beforeFrame(frame);
        if (!game.step(seconds)) break;
        // With vsync the swap waits for the display; otherwise wait here, never longer than
        // what is left of the display's period.
        double elapsed = double(SDL_GetPerformanceCounter() - last) * tick;
        const double wait = (game.paused() ? 0.05 : period) - elapsed;
        if (wait > 0.002) SDL_Delay(Uint32((wait - 0.001) * 1000));
        const Uint64 now = SDL_GetPerformanceCounter();
        elapsed = double(now - last) * tick;
        last = now;
        seconds = std::min(float(elapsed), kLongestFrame);
    }
}

// SDL falls back to its invisible offscreen driver when there is no display; that counts as
// a display only when asked for by name (SDL_VIDEODRIVER=offscreen, as in CI).
std::optional<std::string> whyNoDisplay() {
    const bool named = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!named && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string(SDL_GetError());
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!named && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return "no video device";
    }
    return std::nullopt;
}

// The player started the game a second time: say so on the screen, not only in a terminal
// they may not have.
void tellBeforeQuitting(const std::string& line) {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Next Door", line.c_str(), nullptr);
}

}  // namespace

int runWindowed(const Options& options, const WindowRunLimits& limits) {
    if (const auto why = whyNoDisplay()) {
        std::cerr << "nextdoor: there is no display to open a window on (" << *why
                  << "); use --headless --script FILE to run without one\n";
        return 1;
    }
    int code = 2;
    // A recorded play needs its seed written down: pick it here when none was given.
    Options run = options;
    if (run.record && !run.seed) run.seed = std::uint64_t(std::time(nullptr));
    std::string refusal;
    auto runtime = GameRuntime::create(run, EngineSystems::Sound::FromWindow, &refusal);
    if (!runtime && !refusal.empty()) tellBeforeQuitting(refusal);
    if (runtime) {
        WindowSettings settings;
        settings.fullscreen = options.fullscreen;
        if (options.window) {
            settings.width = options.window->x;
            settings.height = options.window->y;
        }
        settings.hidden = limits.hidden;
        std::string error;
        if (auto game = WindowGame::open(runtime->engine(), settings, error)) {
            game->renderer().setSpriteDirectory((runtime->scenesDir() / "sprites").string());
            game->setScreenshotFolder(runtime->dataDir().string());
            if (run.layout) game->setLayoutFile(*run.layout);
            code = 1;
            std::unique_ptr<PlayRecorder> recorder;
            if (run.record) {
                recorder = PlayRecorder::open(*run.record, run, *run.seed, error);
                if (!recorder) std::cerr << "nextdoor: " << error << "\n";
                // The screen size first: the first scene lays its UI out for it.
                game->setRecorder(recorder.get());
                if (recorder) recorder->start(run);
            }
            if (run.record && !recorder) {
                // said why above
            } else if (startScene(*runtime, run)) {
                loop(*game, limits);
                game->setRecorder(nullptr);
                code = 0;
                if (recorder && !recorder->finish()) {
                    std::cerr << "nextdoor: the recording " << *run.record << " is incomplete\n";
                    code = 1;
                }
                if (run.stateHash) std::cout << stateHashLine(runtime->engine().world()) << "\n";
            } else {
                std::cerr << "nextdoor: the first scene did not load (see the log)\n";
                code = 2;
            }
        } else {
            code = 1;
            std::cerr << "nextdoor: " << error
                      << "; use --headless --script FILE to run without a window\n";
        }
        if (!runtime->close()) {
            std::cerr << runtime->notSavedLine() << "\n";
            if (code == 0) code = 1;
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return code;
}

}  // namespace nd
