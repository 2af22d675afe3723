#pragma once
// Everything a run of the game needs besides the window: the data directory and log file, the
// stored settings, the random seed, the engine with its systems, the scene files, and the
// game's own installation. The windowed game and the headless runner share it.
#include <filesystem>
#include <memory>
#include <cstdint>
#include <optional>
#include <string>

#include "app/EngineSystems.h"
#include "app/Options.h"
#include "platform/core/System.h"
#include "platform/services/DataFolderLock.h"

namespace nd {

class AdService;
class Driver;
class Engine;
class SceneLibrary;

class GameRuntime {
public:
  // Returns nullptr (after logging why) when the data directory cannot be prepared, or when
  // another game holds it: then `refusal`, when given, is the one line to show the player.
  // The run holds the folder's lock until it is destroyed.
  // `sound`: headless runs play through a silent backend; the window brings the device.
  static std::unique_ptr<GameRuntime> create(
      const Options& options, EngineSystems::Sound sound = EngineSystems::Sound::Silent,
      std::string* refusal = nullptr);
  ~GameRuntime();

  // Ends the run: everything unloaded and the stored settings committed. False when that last
  // commit failed (or was refused over a file that could not be read), so the file does not
  // hold the run's progress; then notSavedLine() is the one line to tell the user. Commits
  // that failed earlier in the run are made good by a later one that works, since every commit
  // writes all the values. The destructor closes if this did not.
  bool close();
  std::string notSavedLine() const;

  Engine& engine() { return *engine_; }
  EngineSystems& systems() { return *systems_; }
  AdService& ads() { return *ads_; }
  SceneLibrary& scenes() { return *scenes_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  const std::filesystem::path& scenesDir() const { return scenesDir_; }

  // Adds the commands of every part to an automation driver, with the hooks to input and
  // stored settings. The game flow's own commands come with it, so make at most one.
  std::unique_ptr<Driver> makeDriver();

  // The first scene: the splash, or straight into a level (the splash first all the same,
  // for the kept objects every screen relies on).
  bool startGame(std::optional<int> level);
  // One scene walked on its own (--scene): loaded, with a walker when it has no player.
  bool startScene(const std::string& name);

  // Ends the run as a quit would (every object gone, kept ones too; the stored settings
  // committed) and starts again on the same data directory at the first screen, as a fresh
  // launch would. Returns why it could not, empty when it went through.
  std::string restart();

  // A headless game given a seed starts every screen from it (see GameRuntime.cpp); a replay of
  // the window game, which does not, turns that off.
  void reseedEachScreen(bool on);

  // Before a script loads `scene` directly: when no kept object is alive and the scene does
  // not bring its own Preferences, the first screen's kept objects (those with KeepAlive, and
  // MainGameManager) are made and brought to life, without the rest of the first screen.
  void makeKeptObjects(const std::string& scene);
  static constexpr const char* kFirstScreen = "Splash";

private:
    GameRuntime() = default;
    std::filesystem::path dataDir_;
    DataFolderLock dataLock_;
    std::filesystem::path scenesDir_;
    std::unique_ptr<SceneLibrary> scenes_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<EngineSystems> systems_;
    std::unique_ptr<AdService> ads_;
    std::unique_ptr<System> reseed_;
    bool flowInstalled_ = false;
    std::optional<std::uint64_t> seed_;
    bool adsFill_ = true;
    bool saved_ = true;
};

// The scenes folder: --scenes, else the one beside the program's source tree or the working
// directory.
std::filesystem::path findScenesDir(const Options& options);

}  // namespace nd
