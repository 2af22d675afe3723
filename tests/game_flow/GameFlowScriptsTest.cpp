// The game-flow commands of the automation driver. (The game-flow walkthroughs on the real
// scene files run in game_tests, which has every class the screens carry.)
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

// Runs single lines of driver script against the flow fixture. Only the kind of the result comes
// back; a wrong argument such as "level x" still parses as a line and is then reported by the
// driver as Malformed.
struct Commands : FlowFixture {
    nd::Driver driver{engine, ndtest::storeHooks()};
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
    // The refused command must not have queued a scene load either.
    EXPECT_FALSE(engine.scenes().pending());
    boot();
    // Malformed covers a missing, extra or non-numeric argument, Failed a number outside 1 to 25,
    // so "level -1" is Failed. The order matters at the end: "level 3" runs last, and the checks
    // after the loop look for level 3.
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

    // Pausing brings up an interstitial, which can be closed but not rewarded.
    gm().btn_pause();
    EXPECT_EQ(run("ad expect interstitial"), K::Passed);
    EXPECT_EQ(run("ad reward"), K::Failed) << "an interstitial earns nothing";
    EXPECT_EQ(run("ad close"), K::Ok);
    gm().btn_resume();

    // With no advert to be had, the first skip shows no video. That empty load has to run out
    // before "ad ready", so that the second skip finds a video.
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

}  // namespace
