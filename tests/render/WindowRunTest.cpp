// The desktop game from its entry point: it opens its window under the offscreen driver with
// no sound device, plays frames and quits cleanly, or says in one line why it cannot start.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/Options.h"
#include "app/WindowRunner.h"
#include "platform/core/Log.h"

namespace ndtest {
namespace {

// Sets environment variables for one test and puts them back after it.
class Environment {
public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Environment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            it->second ? setenv(it->first.c_str(), it->second->c_str(), 1)
                       : unsetenv(it->first.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class WindowRun : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per process: other test runs may be going at the same time.
        dir = std::filesystem::temp_directory_path() /
              ("nd_window_run_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream(dir / "scenes" / "Room.json") << R"({"objects": [
            {"name": "PlayerStart", "transform": {"position": [0, 0, -2]}},
            {"name": "Floor", "components": [{"class": "MeshRenderer", "fields":
                {"shape": "Box", "size": [6, 0.2, 6], "isStatic": true}}]}]})";
        // The player a scene of its own is walked with is the game's.
        std::filesystem::create_directories(dir / "scenes" / "prefabs");
        // With the templates of what its hands throw and shoot (the Thrown... prefabs and the
        // thrown/ folder).
        for (const auto& prefab : std::filesystem::directory_iterator(
                 std::filesystem::path(ND_TEST_SOURCE_DIR) / "scenes" / "prefabs")) {
            const std::string name = prefab.path().filename().string();
            if (name == "Player.json" || name.starts_with("Thrown") || name == "thrown")
                std::filesystem::copy(prefab.path(), dir / "scenes" / "prefabs" / name,
                                      std::filesystem::copy_options::recursive);
        }
        options.dataDir = (dir / "data").string();
        options.scenesDir = (dir / "scenes").string();
        env.set("SDL_VIDEODRIVER", "offscreen");
        env.set("SDL_AUDIODRIVER", "no-such-device");
        nd::Log::get().clearErrors();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    nd::Options options;
    Environment env;
};

TEST_F(WindowRun, PlaysFramesAndQuitsCleanlyWithoutSound) {
    options.scene = "Room";
    testing::internal::CaptureStderr();
    const int code = nd::runWindowed(options, {.frames = 20, .hidden = true});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0) << said;
    EXPECT_NE(said.find("no sound device"), std::string::npos) << said;
    EXPECT_TRUE(nd::Log::get().errors().empty()) << nd::Log::get().errors().front();
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "nextdoor.log"));
}

TEST_F(WindowRun, AFirstSceneThatDoesNotLoadEndsTheRun) {
    options.scene = "NoSuchRoom";
    testing::internal::CaptureStderr();
    EXPECT_EQ(nd::runWindowed(options, {.frames = 5, .hidden = true}), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("did not load"), std::string::npos);
}

TEST_F(WindowRun, WithoutADisplayItPointsToHeadless) {
    env.set("SDL_VIDEODRIVER", nullptr);
    env.set("DISPLAY", nullptr);
    env.set("WAYLAND_DISPLAY", nullptr);
    options.scene = "Room";
    testing::internal::CaptureStderr();
    EXPECT_EQ(nd::runWindowed(options, {.frames = 5, .hidden = true}), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
    EXPECT_NE(said.find("--headless"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
}

}  // namespace
}  // namespace ndtest
