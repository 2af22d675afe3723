#include "app/GameRuntime.h"

#include <cstdlib>
#include <ctime>
#include <regex>

#include "app/EngineSystems.h"
#include "app/Monkey.h"
#include "app/PlayRecorder.h"
#include "app/ScenePlayer.h"
#include "game_flow/GameFlow.h"
#include "game_flow/GameFlowCommands.h"
#include "game_flow/MainGameManager.h"
#include "game_flow/ModalPanel.h"
#include "game_flow/Preferences.h"
#include "game_flow/RewardDispatch.h"
#include "platform/automation/Driver.h"
#include "platform/automation/MovementCommands.h"
#include "platform/automation/UiCommands.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/KeepAlive.h"
#include "platform/core/Log.h"
#include "platform/input/StandardInput.h"
#include "platform/input/TouchControls.h"
#include "platform/scenefile/SceneFileLoader.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/services/AdService.h"
#include "platform/services/CommandLine.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/InternetReachability.h"
#include "platform/services/Random.h"
#include "platform/services/StoredSettings.h"
#include "player/SC_FPSController.h"
#include "render/ScreenshotCommand.h"

#ifndef ND_SOURCE_DIR
#define ND_SOURCE_DIR "."
#endif

namespace nd {

namespace {

// A headless game given a seed starts every screen from that seed's random state, so a screen
// plays the same however it was reached: a level by the win panel's Next control as when a script
// starts it on its own, whatever was played before it. The window game never does: a level tried
// again goes on with the draws where they are.
class ReseedEachScreen final : public System {
public:
    explicit ReseedEachScreen(std::uint64_t seed) : seed_(seed) {}
    void sceneUnloading() override { Random::global().seed(seed_); }

private:
    std::uint64_t seed_;
};

}  // namespace

std::filesystem::path findScenesDir(const Options& options) {
    if (options.scenesDir) return *options.scenesDir;
    const std::filesystem::path source = std::filesystem::path(ND_SOURCE_DIR) / "scenes";
    if (std::filesystem::is_directory(source)) return source;
    return std::filesystem::current_path() / "scenes";
}

std::unique_ptr<GameRuntime> GameRuntime::create(const Options& options, EngineSystems::Sound sound,
                                                 std::string* refusal) {
    if (options.scenesDir && !std::filesystem::is_directory(*options.scenesDir)) {
        Log::get().error(
            "the scenes folder " + *options.scenesDir +
            (std::filesystem::exists(*options.scenesDir) ? " is not a folder" : " does not exist"));
        return nullptr;
    }
    std::unique_ptr<GameRuntime> rt(new GameRuntime());
    std::vector<std::string> dirOption;
    if (options.dataDir) dirOption = {"--data-dir", *options.dataDir};
    const std::optional<std::filesystem::path> dir = prepareDataDirectory(CommandLine(dirOption));
    if (!dir) return nullptr;  // prepareDataDirectory said why
    rt->dataDir_ = *dir;
    // Before anything of the folder is read or written: another game's progress stays its own.
    if (std::string error; !rt->dataLock_.acquire(rt->dataDir_, error)) {
        Log::get().error(error);
        if (refusal) *refusal = error;
        return nullptr;
    }
    rt->seed_ = options.seed;
    rt->adsFill_ = options.adsFill;
    Log::get().openFile((rt->dataDir_ / "nextdoor.log").string());
    StoredSettings::open(rt->dataDir_ / "settings.txt");
    Random::global().seed(options.seed ? *options.seed : std::uint64_t(std::time(nullptr)));
    setInternetReachable(options.internet);
    if (const auto& a = options.safeArea)
        UiSystem::setSafeArea({float(a->x), float(a->y), float(a->z), float(a->w)});
    else
        UiSystem::setSafeArea({});
    // A run starts on the player's defaults; the level screen applies what the store holds.
    TouchControls::instance().setTuning({});
    TouchControls::instance().reset();
    StandardInput::instance().reset();
    KeepAlive::created = false;  // nothing is kept yet, whatever an earlier run in this process kept

    rt->scenesDir_ = findScenesDir(options);
    rt->scenes_ = std::make_unique<SceneLibrary>(rt->scenesDir_);
    rt->engine_ = std::make_unique<Engine>();
    rt->engine_->scenes().setSource(rt->scenes_.get());
    rt->systems_ = std::make_unique<EngineSystems>();
    rt->systems_->install(*rt->engine_, sound);
    if (options.headless && options.seed) {
        rt->reseed_ = std::make_unique<ReseedEachScreen>(*options.seed);
        rt->engine_->addSystem(rt->reseed_.get());
    }
    rt->ads_ = std::make_unique<AdService>(rt->engine_->time());
    rt->ads_->setFill(options.adsFill ? AdFill::Ready : AdFill::None);
    // Without a driver: the windowed game has none, and makeDriver adds the commands itself.
    installGameFlow(*rt->engine_, *rt->ads_, nullptr);
    return rt;
}

GameRuntime::~GameRuntime() { close(); }

bool GameRuntime::close() {
    if (!engine_) return saved_;  // closed, or create() gave up before there was anything
    // A clean exit commits what the game wrote to the stored settings.
    engine_->world().unloadAllButKept();
    systems_->uninstall(*engine_);
    engine_->removeSystem(ads_.get());
    if (reseed_) engine_->removeSystem(reseed_.get());
    engine_.reset();
    ads_.reset();
    saved_ = StoredSettings::instance().commit();
    Log::get().closeFile();
    return saved_;
}

std::string GameRuntime::notSavedLine() const {
    return "error: progress was not saved: the stored settings in " + dataDir_.string() +
           " could not be written (see the log)";
}

std::unique_ptr<Driver> GameRuntime::makeDriver() {
    DriverHooks hooks;
    hooks.key = [](const std::string& key, bool down) {
        // "Fire1" is both the on-screen fire button and a touch on the screen.
        TouchControls& touch = TouchControls::instance();
        if (key == "Fire1") {
            down ? touch.pressButton(key) : touch.releaseButton(key);
            down ? StandardInput::instance().pointerDown() : StandardInput::instance().pointerUp();
        } else {
            down ? touch.pressKey(key) : touch.releaseKey(key);
        }
    };
    hooks.axis = [](const std::string& axis, float value) {
        TouchControls::instance().setAxis(axis, value);
    };
    addStoreHooks(hooks);
    hooks.restart = [this] { return restart(); };
    hooks.beforeScene = [this](const std::string& scene) { makeKeptObjects(scene); };
    auto driver = std::make_unique<Driver>(*engine_, std::move(hooks));
    addUiCommands(*driver);
    addGameFlowCommands(*driver);
    MovementHooks movement;
    // The controller keeps its own pitch and writes it to the camera every frame: aim must
    // turn that, or the view turns back.
    movement.look = [](GameObject& player, float yaw, float pitch) {
        if (auto* controller = player.getComponent<SC_FPSController>())
            controller->face(yaw, pitch);
    };
    movement.held = [] { return ModalPanel::anyOpen(); };
    addMovementCommands(*driver, movement);
    addScreenshotCommand(*driver, (scenesDir_ / "sprites").string());
    addReplayCommands(*driver, *this);
    addMonkeyCommands(*driver, std::move(movement));
    return driver;
}

void GameRuntime::makeKeptObjects(const std::string& scene) {
    if (scene == kFirstScreen) return;
    World& world = engine_->world();
    for (GameObject* root : world.roots())
        if (world.isKept(root)) return;
    // A screen that brings its own progress object (the sample screen) is left as it is.
    static const std::regex ownProgress(R"re("class"\s*:\s*"(Preferences|KeepAlive)")re");
    if (const auto text = scenes_->sceneText(scene); text && std::regex_search(text->json, ownProgress))
        return;
    const auto first = scenes_->sceneText(kFirstScreen);
    if (!first) return;
    std::vector<SceneError> errors;
    SceneFileLoader loader(world, *scenes_, errors);
    const bool built = loader.loadText(first->file, first->json) && errors.empty();
    for (const SceneError& e : errors) Log::get().error(e.text());
    // Only the kept objects come to life (KeepAlive, and the advert hook that keeps itself):
    // the first screen's own steps never run.
    std::vector<GameObject*> kept;
    for (GameObject* root : loader.roots()) {
        if (built && (root->getComponent<KeepAlive>() || root->getComponent<MainGameManager>()))
            kept.push_back(root);
        else
            world.destroyImmediate(root);
    }
    KeepAlive::created = false;
    world.bringToLife(kept);
}

std::string GameRuntime::restart() {
    World& world = engine_->world();
    world.unloadAllButKept();
    for (GameObject* root : std::vector<GameObject*>(world.roots())) world.destroyImmediate(root);
    KeepAlive::created = false;
    if (!StoredSettings::instance().commit()) return "the stored settings could not be committed in " + dataDir_.string();
    // A fresh launch: the store read again from its file, input let go, normal time, the same
    // seed when one was given.
    StoredSettings::open(dataDir_ / "settings.txt");
    TouchControls::instance().reset();
    StandardInput::instance().reset();
    engine_->time().timeScale = 1;
    if (seed_) Random::global().seed(*seed_);
    // No advert on screen and nothing remembered of the last one.
    engine_->removeSystem(ads_.get());
    ads_.reset();
    ads_ = std::make_unique<AdService>(engine_->time());
    ads_->setFill(adsFill_ ? AdFill::Ready : AdFill::None);
    installGameFlow(*engine_, *ads_, nullptr);
    if (!startGame(std::nullopt)) return "the first screen could not be loaded";
    return {};
}

void GameRuntime::reseedEachScreen(bool on) {
    if (!reseed_) return;
    engine_->removeSystem(reseed_.get());
    if (on) engine_->addSystem(reseed_.get());
}

bool GameRuntime::startGame(std::optional<int> level) {
    if (!engine_->scenes().loadNow(kFirstScreen)) return false;
    if (!level) return true;
    Preferences* prefs = Preferences::Instance.tryGet();
    if (!prefs) {
        Log::get().error("the first screen has no Preferences: cannot start in level " +
                         std::to_string(*level));
        return false;
    }
    prefs->setLevel(*level);
    return engine_->scenes().loadNow("GamePlay");
}

bool GameRuntime::startScene(const std::string& name) {
    if (!engine_->scenes().loadNow(name)) return false;
    // A scene walked on its own has no player of its own.
    if (!engine_->world().findWithTag("Player")) addScenePlayer(engine_->world(), *scenes_);
    return true;
}

}  // namespace nd
