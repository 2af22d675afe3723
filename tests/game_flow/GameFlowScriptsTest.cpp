// The game-flow commands of the automation driver, and the game-flow walkthroughs of
// tests/scripts run in-process on the real scene files, as `nextdoor --headless --script` runs
// them.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FlowFixture.h"
#include "game_flow/GameFlowCommands.h"
#include "platform/automation/Driver.h"
#include "platform/automation/UiCommands.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/ui/UiSystem.h"

namespace {

using ndtest::FlowFixture;

nd::DriverHooks storeHooks() {
    nd::DriverHooks hooks;
    hooks.pref = [](const std::string& key) -> std::optional<int> {
        const nd::StoredSettings& store = nd::StoredSettings::instance();
        if (!store.hasKey(key)) return std::nullopt;
        return store.getInt(key, 0);
    };
    hooks.internet = [](bool on) { nd::setInternetReachable(on); };
    return hooks;
}

std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("ND_SOURCE_DIR")) return dir;
    return ND_SOURCE_DIR;
}

struct Commands : FlowFixture {
    nd::Driver driver{engine, storeHooks()};
    std::ostringstream out;
    Commands() { nd::addGameFlowCommands(driver); }
    nd::CommandResult::Kind run(const std::string& text) {
        std::string error;
        const std::optional<nd::ScriptLine> line = nd::parseScriptLine(text, 1, error);
        return driver.runLine(*line).kind;
    }
};

TEST_F(Commands, LevelNeedsAShippedLevelAndTheFirstScreen) {
    using K = nd::CommandResult::Kind;
    EXPECT_EQ(run("level 3"), K::Failed) << "Preferences is not running yet";
    EXPECT_FALSE(engine.scenes().pending());
    boot();
    const std::vector<std::pair<const char*, K>> cases = {
        {"level", K::Malformed},   {"level x", K::Malformed}, {"level 3 4", K::Malformed},
        {"level 0", K::Failed},    {"level 26", K::Failed},   {"level -1", K::Failed},
        {"level 25", K::Ok},       {"level 3", K::Ok},
    };
    for (auto [text, kind] : cases) EXPECT_EQ(run(text), kind) << text;
    EXPECT_EQ(engine.scenes().activeScene(), "GamePlay");
    EXPECT_EQ(onDisk("level"), 3);
    EXPECT_TRUE(shown("/Levels/Level03"));
}

TEST_F(Commands, AdAnswersOnlyTheAdvertOnScreen) {
    using K = nd::CommandResult::Kind;
    play(2);
    EXPECT_EQ(run("ad reward"), K::Failed);
    EXPECT_EQ(run("ad close"), K::Failed);
    EXPECT_EQ(run("ad expect none"), K::Passed);
    EXPECT_EQ(run("ad skip"), K::Malformed);
    EXPECT_EQ(run("ad expect banner"), K::Malformed);

    gm().btn_pause();
    EXPECT_EQ(run("ad expect interstitial"), K::Passed);
    EXPECT_EQ(run("ad reward"), K::Failed) << "an interstitial earns nothing";
    EXPECT_EQ(run("ad close"), K::Ok);
    gm().btn_resume();

    EXPECT_EQ(run("ad none"), K::Ok);
    gm().LevelSkip();
    EXPECT_EQ(run("ad expect rewarded"), K::Failed);
    seconds(3);  // the load it started ends empty
    EXPECT_EQ(run("ad ready"), K::Ok);
    gm().LevelSkip();
    EXPECT_EQ(run("ad expect rewarded"), K::Passed);
    EXPECT_EQ(run("ad reward"), K::Ok);
    EXPECT_TRUE(gm().isCompleted) << "the reward landed in the frame the command ran";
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

// This program has game flow alone: the components the screens carry from the game's other
// parts (the front end's, the levels') are unknown classes here, or the reward test's stand-ins
// of the same names; only those lines are let by.
bool expected(const std::string& error, const std::vector<std::string>& lines) {
    if (error.find(": unknown class \"") != std::string::npos) return true;
    for (const char* standIn : {"MainMenuUI", "HintsManager"})
        for (const std::string& what : {std::string("unknown operation \"") + standIn + ".",
                                        std::string(" of class ") + standIn})
            if (error.find(what) != std::string::npos) return true;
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
        nd::Driver driver(engine, storeHooks());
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
