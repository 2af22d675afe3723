// The driver's hold, paste, until, include and restart commands and "//" paths, on a small UI
// scene read from JSON.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/automation/Driver.h"
#include "platform/automation/UiCommands.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TouchControls.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiInputField.h"
#include "platform/ui/UiSystem.h"

namespace {

// Counts what a scene event and the input of a frame do to it.
struct Counter : nd::Component {
    // The script tests read these by name through `expect field /Probe Counter.…`, so each one
    // starts again at zero whenever the scene is rebuilt with a new Probe.
    std::int32_t clicks = 0, downs = 0, ups = 0, framesRunHeld = 0, changes = 0;
    nd::Ref<nd::UiButton> watched;
    void Click() { ++clicks; }
    void Down() { ++downs; }
    void Up() { ++ups; }
    void Changed() { ++changes; }
    // Adds one for each frame whose update sees the touch key down, so the total measures the
    // length of a hold in frames: a 0.5 s hold gives 30.
    void update() override {
        if (nd::TouchControls::instance().getKey("LeftShift")) ++framesRunHeld;
    }
};

}  // namespace

// The strings are what the scene JSON ("Counter.Click") and the script lines (`Counter.downs`)
// look up, so renaming one here means changing both.
ND_COMPONENT(Counter) {
    r.field("clicks", &Counter::clicks)
        .field("downs", &Counter::downs)
        .field("ups", &Counter::ups)
        .field("framesRunHeld", &Counter::framesRunHeld)
        .field("changes", &Counter::changes)
        .op("Click", &Counter::Click)
        .op("Down", &Counter::Down)
        .op("Up", &Counter::Up)
        .op("Changed", &Counter::Changed);
}

namespace {

// Each object serves a case. Run sits under Pad so that a test can hide the parent and leave the
// button's own active flag alone. Hidden is inactive and must refuse a hold. Name takes 6
// characters. The two Twin objects lie at different depths, which makes `/Canvas//Twin` ambiguous
// while `/Canvas/B//Twin` finds one.
const char* const kControls = R"({ "objects": [
  { "name": "Probe", "components": [ { "class": "Counter" } ] },
  { "name": "Canvas", "components": [ { "class": "UiCanvas" } ], "children": [
    { "name": "Pad", "children": [
      { "name": "Run", "components": [
        { "class": "RectTransform", "fields": { "anchoredPosition": [300, -200, 0], "sizeDelta": [100, 100, 0] } },
        { "class": "UiImage" },
        { "class": "UiButton", "fields": {
            "onClick": [ { "target": "/Probe", "call": "Counter.Click" } ],
            "onDown": [ { "target": "/Probe", "call": "Counter.Down" } ],
            "onUp": [ { "target": "/Probe", "call": "Counter.Up" } ] } },
        { "class": "TouchButton", "fields": { "key": "LeftShift" } } ] } ] },
    { "name": "Hidden", "active": false, "components": [
        { "class": "RectTransform", "fields": { "sizeDelta": [100, 100, 0] } },
        { "class": "UiImage" }, { "class": "UiButton" } ] },
    { "name": "Name", "components": [
        { "class": "RectTransform", "fields": { "anchoredPosition": [0, 100, 0], "sizeDelta": [400, 80, 0] } },
        { "class": "UiImage" },
        { "class": "UiInputField", "fields": { "characterLimit": 6,
            "onValueChanged": [ { "target": "/Probe", "call": "Counter.Changed" } ] } } ] },
    { "name": "A", "children": [ { "name": "Twin" } ] },
    { "name": "B", "children": [ { "name": "Deep", "children": [ { "name": "Twin" } ] } ] } ] } ] })";

// The engine is declared first because the UI system and the driver are constructed from it.
struct DriverCommands : ::testing::Test {
    nd::Engine engine;
    nd::InputSystem input;
    nd::UiSystem ui{engine.world()};
    nd::SceneLibrary scenes;
    int restarts = 0;
    std::string restartError;
    // The hooks go by position; this fixture fills only the fifth, which the restart command
    // calls. The string it returns is the outcome: empty means success, and any other text becomes
    // the reason printed for the failed line.
    nd::Driver driver{engine, nd::DriverHooks{nullptr, nullptr, nullptr, nullptr, [this] {
                                                  ++restarts;
                                                  // The scene is loaded before the hook returns, so
                                                  // the script line after `restart` already sees a
                                                  // fresh Probe.
                                                  if (restartError.empty())
                                                      engine.scenes().loadNow("Controls");
                                                  return restartError;
                                              }}};
    std::ostringstream out;

    void SetUp() override {
        // The touch controls are one instance shared by the whole process. Resetting before and
        // after keeps a key left down by one test from being counted in another.
        nd::TouchControls::instance().reset();
        engine.addSystem(&input);
        engine.addSystem(&ui);
        scenes.addText("Controls", kControls);
        engine.scenes().setSource(&scenes);
        nd::addUiCommands(driver);
    }
    void TearDown() override { nd::TouchControls::instance().reset(); }
    // Output is cleared first, so a search in `out` sees only the latest script; messages streamed
    // after a failed check show that run alone.
    nd::ScriptResult run(const std::string& script, const std::filesystem::path& folder = ".") {
        out.str("");
        return driver.runScriptText(script, out, folder);
    }
};

TEST_F(DriverCommands, HoldKeepsTheButtonDownForItsTimeThroughTheTouchPath) {
    const auto r = run(R"(scene Controls
hold /Canvas/Pad/Run 0.5
frames 1
expect field /Probe Counter.downs == 1
expect field /Probe Counter.clicks == 0
run 1
expect field /Probe Counter.ups == 1
expect field /Probe Counter.clicks == 1
expect field /Probe Counter.framesRunHeld == 30
hold /Canvas/Hidden 1
hold /Canvas/Pad/Run 1e9
hold /Canvas/Pad/Run
)");
    // Only the five `expect` lines count as passed; a scene, hold or wait that succeeds adds to
    // neither number.
    EXPECT_EQ(r.passed, 5) << out.str();
    EXPECT_EQ(r.failed, 3) << out.str();
    EXPECT_NE(out.str().find("line 10: failed: hold /Canvas/Hidden 1: /Canvas/Hidden is not shown"),
              std::string::npos) << out.str();
    EXPECT_NE(out.str().find("line 11: malformed"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("line 12: malformed"), std::string::npos) << out.str();
}

TEST_F(DriverCommands, AHeldButtonThatIsHiddenLetsGoOfItsKeyWithoutAClick) {
    ASSERT_EQ(run("scene Controls\n").failed, 0) << out.str();
    std::string error;
    // Runs one command without the script loop, so the test can step frames and inspect objects in
    // between. The parse result is dereferenced directly, so the text has to be a well-formed
    // command.
    auto line = [&](const char* text) {
        return driver.runLine(*nd::parseScriptLine(text, 1, error)).kind;
    };
    auto* button = engine.world().resolvePath("/Canvas/Pad/Run").front()->getComponent<nd::UiButton>();
    auto* counter = engine.world().resolvePath("/Probe").front()->getComponent<Counter>();
    EXPECT_EQ(line("hold /Canvas/Pad/Run 10"), nd::CommandResult::Kind::Ok);
    driver.frames(3);
    EXPECT_TRUE(button->isHeld());
    EXPECT_TRUE(nd::TouchControls::instance().getKey("LeftShift"));
    // Hides the parent rather than the button, so letting go has to follow from the button no
    // longer being shown, not from its own flag.
    engine.world().resolvePath("/Canvas/Pad").front()->setActive(false);
    // The release is looked for after one more frame, long before the 600 frames of the 10 s hold
    // are over.
    driver.frames(1);
    EXPECT_FALSE(nd::TouchControls::instance().getKey("LeftShift"));
    EXPECT_FALSE(button->isHeld());
    driver.frames(700);  // the hold's own end finds nothing left to let go
    // One down is matched by one up, but hiding must not count as a completed press, so there is
    // no click.
    EXPECT_EQ(counter->clicks, 0);
    EXPECT_EQ(counter->downs, 1);
    EXPECT_EQ(counter->ups, 1);
}

TEST_F(DriverCommands, AKeptButtonHeldAcrossASceneLoadLetsGo) {
    ASSERT_EQ(run("scene Controls\n").failed, 0) << out.str();
    nd::GameObject* canvas = engine.world().resolvePath("/Canvas").front();
    auto* button = engine.world().resolvePath("/Canvas/Pad/Run").front()->getComponent<nd::UiButton>();
    // Keeping the canvas lets the button outlive the load, so the pointer taken above can still be
    // read afterwards. The load also brings in another Canvas from the JSON, which is why the test
    // goes on with that pointer instead of resolving the path again.
    engine.world().keep(canvas);
    std::string error;
    ASSERT_EQ(driver.runLine(*nd::parseScriptLine("hold /Canvas/Pad/Run 10", 1, error)).kind,
              nd::CommandResult::Kind::Ok);
    driver.frames(2);
    ASSERT_TRUE(button->isHeld());
    ASSERT_TRUE(engine.scenes().loadNow("Controls"));
    driver.frames(1);
    EXPECT_FALSE(button->isHeld());
    EXPECT_FALSE(nd::TouchControls::instance().getKey("LeftShift"));
}

// The tab is dropped and the remaining "abcdéfgh" is cut to six characters, "abcdéf". The é takes
// two bytes in UTF-8, so a limit counted in bytes would stop one letter earlier. The whole paste
// raises a single change event, not one per character.
TEST_F(DriverCommands, PasteFillsAFieldAtOnceWithinItsLimit) {
    const auto r = run("scene Controls\n"
                       "paste /Canvas/Name \"ab\tcdéfgh\"\n"
                       "expect field /Canvas/Name UiInputField.text == abcdéf\n"
                       "expect field /Probe Counter.changes == 1\n"
                       "paste /Canvas/Pad/Run x\n");
    EXPECT_EQ(r.passed, 2) << out.str();
    EXPECT_EQ(r.failed, 1) << out.str();
    EXPECT_NE(out.str().find("is not an input field"), std::string::npos) << out.str();
}

TEST_F(DriverCommands, UntilRunsFramesUntilTheCheckHoldsOrItsTimeIsUp) {
    const auto r = run(R"(scene Controls
hold /Canvas/Pad/Run 0.5
until 2 expect field /Probe Counter.clicks == 1
expect field /Probe Counter.framesRunHeld == 30
until 0.25 expect field /Probe Counter.clicks == 2
until 0 expect field /Probe Counter.clicks == 1
until 1
until 1 frames 3
until 1e12 expect scene Controls
)");
    EXPECT_EQ(r.passed, 3) << out.str();
    EXPECT_EQ(r.failed, 4) << out.str();
    EXPECT_NE(out.str().find("line 5: failed: until 0.25 expect field /Probe Counter.clicks == 2: "
                             "not within 0.25 s: Counter.clicks is 1"),
              std::string::npos)
        << out.str();
    for (int line : {7, 8, 9})
        EXPECT_NE(out.str().find("line " + std::to_string(line) + ": malformed"), std::string::npos)
            << out.str();
}

TEST_F(DriverCommands, PathsWithDoubleSlashMatchAtAnyDepthAndMustBeUnique) {
    const auto r = run(R"(scene Controls
hold //Run 0.1
expect active /Canvas//Run true
expect active //Pad/Run true
expect active /Canvas/B//Twin true
expect active /Canvas//Twin true
expect active /Canvas//Nowhere true
)");
    EXPECT_EQ(r.passed, 3) << out.str();
    EXPECT_EQ(r.failed, 2) << out.str();
    EXPECT_NE(out.str().find("duplicate path /Canvas//Twin (2 objects: /Canvas/A/Twin, "
                             "/Canvas/B/Deep/Twin)"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("unknown path /Canvas//Nowhere"), std::string::npos) << out.str();
}

TEST_F(DriverCommands, IncludeRunsAnotherFileWhoseFailuresNameItAndRefusesACycle) {
    // The process id in the folder name keeps test processes running side by side from sharing
    // files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("nd_include_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "parts");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before the driver reads it.
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
    };
    // An include is looked up from the folder of the file that names it: `again.nds` inside
    // parts/loop.nds means parts/again.nds. The click count passes only because the tap in
    // press.nds has finished by the time the include returns.
    write("top.nds", "scene Controls\ninclude parts/press.nds\nexpect field /Probe Counter.clicks == 1\n"
                     "include parts/loop.nds\ninclude parts/missing.nds\n");
    write("parts/press.nds", "# presses the run button once\ntap /Canvas/Pad/Run\nexpect scene Hall\n");
    write("parts/loop.nds", "include again.nds\n");
    write("parts/again.nds", "include loop.nds\n");
    out.str("");
    const auto r = driver.runScriptFile(dir / "top.nds", out);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(r.passed, 1) << out.str();
    EXPECT_EQ(r.failed, 3) << out.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("parts/press.nds line 3: failed: expect scene Hall: the scene is Controls"),
              std::string::npos) << text;
    EXPECT_NE(text.find("parts/again.nds line 1: failed: include loop.nds: include cycle: "
                        "parts/loop.nds -> parts/again.nds -> loop.nds"),
              std::string::npos) << text;
    EXPECT_NE(text.find("line 5: failed: include parts/missing.nds: cannot read"),
              std::string::npos) << text;
}

// The hold would last 300 frames and is cut off after 2. Zero downs shows that the Probe is a new
// one, and the frame run after the restart gives a surviving hold the chance to press the key
// again.
TEST_F(DriverCommands, RestartLetsGoOfEverythingHeldAndStartsAgain) {
    const auto r = run(R"(scene Controls
hold /Canvas/Pad/Run 5
frames 2
restart
expect field /Probe Counter.downs == 0
frames 1
)");
    EXPECT_EQ(r.failed, 0) << out.str();
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(nd::TouchControls::instance().getKey("LeftShift"));
    // From here the hook refuses, and its text must appear as the reason on the script's line.
    restartError = "the stored settings could not be committed";
    EXPECT_EQ(run("restart\n").failed, 1);
    EXPECT_NE(out.str().find("line 1: failed: restart: the stored settings could not be committed"),
              std::string::npos) << out.str();
}

// Counting an empty script as one failure keeps an empty or fully commented-out file from looking
// like a successful run.
TEST_F(DriverCommands, AScriptWithNoCommandFails) {
    for (const char* script : {"", "# only a comment\n\n"}) {
        const auto r = run(script);
        EXPECT_EQ(r.failed, 1) << script;
        EXPECT_NE(out.str().find("the script has no command"), std::string::npos) << out.str();
    }
}

TEST_F(DriverCommands, WaitsOutsideTheirRangeAreMalformed) {
    for (const char* line : {"run 40000000", "run 1e30", "run -1", "run nan", "key F 1e30",
                             "key F 90000", "axis Vertical 1 1e30", "frames 999999999"}) {
        const auto r = run(std::string(line) + "\n");
        EXPECT_EQ(r.failed, 1) << line;
        EXPECT_NE(out.str().find("line 1: malformed"), std::string::npos) << line << out.str();
        // A refused wait must not run even part of its time. The engine is shared by the whole
        // loop, so a frame run by an earlier line would show up here too.
        EXPECT_EQ(engine.time().frameCount, 0u) << line;
    }
    EXPECT_EQ(nd::Driver::framesFor(86400), 86400 * 60) << "the longest wait accepted runs in full";
    EXPECT_EQ(run("scene Controls\nrun 0.5\nkey F 0.25\naxis Vertical 1 2\n").failed, 0) << out.str();
    // One frame for the scene load plus 30 for `run 0.5`. The key and axis lines add none, since
    // they do not wait for their own durations.
    EXPECT_EQ(engine.time().frameCount, 31u);
}

}  // namespace
