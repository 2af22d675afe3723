#include "app/WebRunner.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/GameRuntime.h"
#include "app/WindowGame.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/services/PageStorage.h"
#include "platform/services/StoredSettings.h"
#include "platform/ui/UiSystem.h"
#include "render/Renderer.h"

namespace nd {
namespace {

// A frame never counts more than this much time (a tab in the background stops the frames).
constexpr float kLongestFrame = 0.1f;

struct PageGame {
    Options options;
    std::unique_ptr<GameRuntime> runtime;
    std::unique_ptr<WindowGame> game;
    double last = 0;
    std::string answer;  // the last query's, kept for the page to read
};

PageGame& page() {
    static PageGame game;
    return game;
}

std::string where(glm::vec2 at) {
    const glm::vec2 screen = UiSystem::screenSize();
    if (screen.x <= 0 || screen.y <= 0) return {};
    // The UI counts up from the bottom edge; the page down from the top.
    return std::to_string(at.x / screen.x) + " " + std::to_string(1 - at.y / screen.y);
}

// What the page's tests ask the running game, so that they find a control where the game has
// laid it out instead of at a pixel written into the test:
//   scene          the screen shown now ("" before the first)
//   where PATH     the centre of a shown object as fractions of the screen ("x y"), or ""
//   shown PATH     "1" when the object is shown, else "0"
//   ad             "x y" of the advert's close control while an advert shows, else ""
//   pref KEY       the stored number under KEY, "" when there is none
//   place PATH     "x y z yaw" of a shown object in the world (yaw in degrees), or ""
//   unsaved        "1" while the notice that progress cannot be saved shows, else "0"
std::string answer(const std::string& what, const std::string& path) {
    PageGame& p = page();
    if (!p.runtime || !p.game) return {};
    Engine& engine = p.runtime->engine();
    if (what == "scene") return engine.scenes().activeScene();
    if (what == "pref") {
        constexpr int kNone = -2147483647;
        const int value = StoredSettings::instance().getInt(path, kNone);
        return value == kNone ? std::string() : std::to_string(value);
    }
    if (what == "unsaved") return p.game->unsavedNotice().shown() ? "1" : "0";
    if (what == "ad") {
        if (!AdOverlayView::showing()) return {};
        const UiRect r = p.game->ads().closeControl();
        return where({r.x + r.width / 2, r.y + r.height / 2});
    }
    const std::vector<GameObject*> found = engine.world().resolvePath(path);
    GameObject* object = found.size() == 1 ? found[0] : nullptr;
    const bool shown = object && object->activeInHierarchy();
    if (what == "shown") return shown ? "1" : "0";
    if (what == "where") return shown ? where(UiSystem::screenCenter(*object)) : std::string();
    if (what == "place" && shown) {
        const Vec3 at = object->transform().position();
        return std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.z) +
               " " + std::to_string(object->transform().eulerAngles().y);
    }
    return {};
}

bool start(PageGame& g) {
    std::string refusal;
    g.runtime = GameRuntime::create(g.options, EngineSystems::Sound::FromWindow, &refusal);
    if (!g.runtime) {
        std::cerr << "nextdoor: " << (refusal.empty() ? "the game could not start" : refusal) << "\n";
        return false;
    }
    WindowSettings settings;
    std::string error;
    g.game = WindowGame::open(g.runtime->engine(), settings, error);
    if (!g.game) {
        std::cerr << "nextdoor: " << error << "\n";
        return false;
    }
    g.game->renderer().setSpriteDirectory((g.runtime->scenesDir() / "sprites").string());
    const bool started = g.options.scene ? g.runtime->startScene(*g.options.scene)
                                            : g.runtime->startGame(g.options.level);
    if (!started) std::cerr << "nextdoor: the first scene did not load (see the log)\n";
    return started;
}

void frame(void* arg) {
    PageGame& g = *static_cast<PageGame*>(arg);
    if (!g.game) {
        if (!start(g)) {
            emscripten_cancel_main_loop();
            return;
        }
        g.last = emscripten_get_now();
    }
    const double now = emscripten_get_now();
    const float seconds = std::clamp(float((now - g.last) / 1000.0), 0.0f, kLongestFrame);
    g.last = now;
    if (!g.game->step(seconds)) {
        g.runtime->close();
        emscripten_cancel_main_loop();
    }
}

}  // namespace

int runInBrowser(const Options& options) {
    PageGame& p = page();
    p.options = options;
    if (!p.options.scenesDir) p.options.scenesDir = "/scenes";
    if (!p.options.dataDir) p.options.dataDir = "/data";
    // The player's progress from the browser's storage, before anything reads it.
    std::error_code ec;
    std::filesystem::create_directories(*p.options.dataDir, ec);
    restoreFromPageStorage(*p.options.dataDir);
    // Every animation frame of the page, from now on; main returns at once.
    emscripten_set_main_loop_arg(frame, &p, 0, false);
    return 0;
}

}  // namespace nd

extern "C" EMSCRIPTEN_KEEPALIVE const char* nd_page_query(const char* what, const char* path) {
    nd::PageGame& p = nd::page();
    p.answer = nd::answer(what ? what : "", path ? path : "");
    return p.answer.c_str();
}
#endif
