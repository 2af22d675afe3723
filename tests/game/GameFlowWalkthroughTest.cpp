// The game-flow walkthroughs of tests/scripts run in-process on the real scene files, as
// `nextdoor --headless --script` runs them. They live here, with the whole game, because the
// screens carry the front end's and the levels' components as well as game flow's.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../game_flow/FlowFixture.h"
#include "game_flow/GameFlowCommands.h"
#include "platform/automation/Driver.h"
#include "platform/automation/UiCommands.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/ui/UiSystem.h"

namespace {

std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("ND_SOURCE_DIR")) return dir;
    return ND_SOURCE_DIR;
}

// The error lines a script asks for with `expect log TEXT`: the only ones it may cause.
std::vector<std::string> expectedLogLines(const std::filesystem::path& script) {
    std::vector<std::string> lines;
    std::ifstream in(script);
    const std::string prefix = "expect log ";
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(prefix)) lines.push_back(line.substr(prefix.size()));
    return lines;
}

bool expected(const std::string& error, const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
        if (error.find(l) != std::string::npos) return true;
    return false;
}

TEST(GameFlowScripts, WalkthroughsPassOnTheSceneFiles) {
    const std::filesystem::path root = sourceDir();
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(root / "tests" / "scripts"))
        if (entry.path().filename().string().starts_with("game_flow_") &&
            entry.path().extension() == ".nds")
            scripts.push_back(entry.path());
    ASSERT_FALSE(scripts.empty());
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.filename().string());
        ndtest::TempDir data;
        nd::KeepAlive::created = false;
        nd::StoredSettings::open(data / "settings.txt");
        nd::Random::global().seed(1);
        nd::setInternetReachable(true);
        nd::Log::get().setEchoToStderr(false);
        nd::Log::get().clearErrors();
        nd::Engine engine;
        nd::SceneLibrary library(root / "scenes");
        engine.scenes().setSource(&library);
        nd::AdService ads(engine.time());
        nd::UiSystem ui(engine.world());
        engine.addSystem(&ui);
        nd::Driver driver(engine, ndtest::storeHooks());
        nd::addUiCommands(driver);
        nd::installGameFlow(engine, ads, &driver);

        std::ifstream in(script);
        std::ostringstream out;
        const nd::ScriptResult result = driver.runScript(in, out);
        EXPECT_EQ(result.failed, 0) << out.str();
        EXPECT_GT(result.passed, 0);
        const std::vector<std::string> allowed = expectedLogLines(script);
        for (const std::string& e : nd::Log::get().errors())
            EXPECT_TRUE(expected(e, allowed)) << "unexpected error line: " << e;
        nd::StoredSettings::open({});
    }
}

}  // namespace
