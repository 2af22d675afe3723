// The command line, a run that cannot start, and the content check as `nextdoor --check-scenes --scenes DIR` runs it on
// the game's own classes.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "app/GameRuntime.h"
#include "app/Options.h"
#include "app/SceneCheckRunner.h"
#include "tests/scenefile/TempFolder.h"

namespace {

// Takes the arguments by value so that tests can pass a braced list. A refused command line gives
// an empty optional and puts the reason in error.
std::optional<nd::Options> parse(std::vector<std::string> args, std::string& error) {
    return nd::parseOptions(args, error);
}

}  // namespace

TEST(CommandLine, OptionsAndTheirMistakes) {
    // Each row is a whole command line with the exact message it must give. Values are accepted
    // both as a separate argument and after an equals sign. The refused numbers sit just outside
    // their ranges where possible: 0 and 26 around the levels 1 to 25, and -1 and 2001 around the
    // safe area's 0 to 2000.
    const struct {
        std::vector<std::string> args;
        const char* error;  // nullptr: accepted
    } cases[] = {
        {{"--check-scenes", "--scenes", "/tmp/s"}, nullptr},
        {{"--level=25", "--ads", "none", "--internet", "off", "--seed", "7"}, nullptr},
        {{"--headless", "--script", "a.nds", "--level", "3"}, nullptr},
        {{"--level", "0"}, "--level takes a level number from 1 to 25, not '0'"},
        {{"--level", "26"}, "--level takes a level number from 1 to 25, not '26'"},
        {{"--level"}, "--level needs a value"},
        {{"--ads", "maybe"}, "--ads takes ready or none, not 'maybe'"},
        {{"--seed", "-1"}, "--seed takes a non-negative integer, not '-1'"},
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--script", "a.nds"}, "--script runs only with --headless"},
        {{"--sceens", "x"}, "unknown option '--sceens'"},
        {{"--window", "2400x1080"}, nullptr},
        {{"--window", "12x7"}, "--window takes WIDTHxHEIGHT from 320x240 to 7680x4320, not '12x7'"},
        {{"--window=1280"}, "--window takes WIDTHxHEIGHT from 320x240 to 7680x4320, not '1280'"},
        {{"--window", "1280x720x3"},
         "--window takes WIDTHxHEIGHT from 320x240 to 7680x4320, not '1280x720x3'"},
        // Options that would be ignored, and empty folder names, are refused.
        {{"--data-dir", ""}, "--data-dir needs a folder, not an empty name"},
        {{"--data-dir="}, "--data-dir needs a folder, not an empty name"},
        {{"--scenes", ""}, "--scenes needs a folder, not an empty name"},
        {{"--check-scenes", "--headless", "--script", "a.nds"},
         "--check-scenes checks the scene files only; run --headless --script separately"},
        {{"--check-scenes", "--level", "2"}, "--check-scenes takes only --scenes (and --data-dir)"},
        {{"--headless", "--script", "a.nds", "--scene", "HouseTour"},
         "--scene, --window and --fullscreen are for the window game, not --headless"},
        {{"--headless", "--script", "a.nds", "--window", "800x600"},
         "--scene, --window and --fullscreen are for the window game, not --headless"},
        {{"--headless", "--script", "a.nds", "--fullscreen"},
         "--scene, --window and --fullscreen are for the window game, not --headless"},
        {{"--level", "3", "--scene", "HouseTour"},
         "--level and --scene each choose the first scene: give one"},
        {{"--scene", "HouseTour", "--window", "800x600", "--fullscreen"}, nullptr},
        {{"--window", "2400x1080", "--layout", "/tmp/layout.txt"}, nullptr},
        {{"--layout="}, "--layout needs a file, not an empty name"},
        {{"--headless", "--script", "a.nds", "--layout", "l.txt"},
         "--layout describes the window game's screen"},
        {{"--headless", "--script", "a.nds", "--safe-area", "96,0,48,24"}, nullptr},
        {{"--safe-area=0,0,0,0"}, nullptr},
        {{"--safe-area", "96,0,48"},
         "--safe-area takes four pixel counts L,T,R,B from 0 to 2000, not '96,0,48'"},
        {{"--safe-area", "96,0,48,24,1"},
         "--safe-area takes four pixel counts L,T,R,B from 0 to 2000, not '96,0,48,24,1'"},
        {{"--safe-area", "-1,0,0,0"},
         "--safe-area takes four pixel counts L,T,R,B from 0 to 2000, not '-1,0,0,0'"},
        {{"--safe-area", "0,0,2001,0"},
         "--safe-area takes four pixel counts L,T,R,B from 0 to 2000, not '0,0,2001,0'"},
        {{"--check-scenes", "--safe-area", "1,1,1,1"},
         "--check-scenes takes only --scenes (and --data-dir)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // A fresh string for each row, so a message left by an earlier row cannot satisfy this
        // one.
        std::string error;
        const auto o = parse(c.args, error);
        EXPECT_EQ(o.has_value(), c.error == nullptr);
        if (c.error) {
            // The whole text is compared, so rewording a message, or changing a limit it quotes,
            // means changing the table too.
            EXPECT_EQ(error, c.error);
        }
    }
    std::string error;
    // The table only shows that a line is accepted; here the parsed values themselves are checked.
    // The words none and off must arrive as false.
    const auto o = parse({"--level=25", "--ads", "none", "--internet", "off"}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->level, 25);
    EXPECT_FALSE(o->adsFill);
    EXPECT_FALSE(o->internet);
    const auto notch = parse({"--safe-area", "96,0,48,24"}, error);
    // The safe area is an optional inside the optional options, so both must hold a value before
    // the line below may read it.
    ASSERT_TRUE(notch && notch->safeArea);
    // The four counts keep their order from the command line: left, top, right, bottom become x,
    // y, z, w.
    EXPECT_EQ(*notch->safeArea, glm::ivec4(96, 0, 48, 24));
}

TEST(CommandLine, CheckScenesReportsEveryErrorAndFails) {
    sftest::TempFolder dir;
    // A sound scene comes first, so that a run without errors is seen before the broken file joins
    // it in the same folder.
    dir.write("scenes/Menu.json", R"({"objects": [{"name": "Canvas", "children": [
        {"name": "Title", "components": [{"class": "UiText", "fields": {"text": "Hi"}}]}]}]})");
    std::string error;
    const auto o = parse({"--check-scenes", "--scenes", (dir.path() / "scenes").string()}, error);
    ASSERT_TRUE(o) << error;
    // Capturing starts just before the check and ends when the text is fetched, so each run is
    // compared with its own output only.
    testing::internal::CaptureStdout();
    EXPECT_EQ(nd::runSceneCheck(*o), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "1 scene file, 0 errors\n");

    // Two separate mistakes in one object: text where a number belongs, and a click target that
    // names no object. The first must not keep the second from being reported.
    dir.write("scenes/Broken.json", R"({"objects": [{"name": "B", "components": [
        {"class": "UiText", "fields": {"fontSize": "big"}},
        {"class": "UiButton", "fields": {"onClick": [{"target": "/Nowhere", "call": "UiButton.press"}]}}]}]})");
    testing::internal::CaptureStdout();
    // The same options are used again, so the check has to read the folder anew to see the added
    // file. One or more errors turn the result into 1.
    EXPECT_EQ(nd::runSceneCheck(*o), 1);
    // Each error names the file, then the place inside it as a path of keys and indexes counted
    // from 0. The total of 2 files includes Menu.json, which has no errors and so gets no line of
    // its own.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "scenes/Broken.json: /objects/0/components/0/fields/fontSize: wrong value type: "
              "expected int, got string\n"
              "scenes/Broken.json: /objects/0/components/1/fields/onClick/0/target: unresolved "
              "reference \"/Nowhere\"\n"
              "2 scene files, 2 errors\n");
}

// Values that would ask for more than the game can do, and files that are not files, are
// reported by the check, which never hangs on them.
TEST(CommandLine, CheckScenesBoundsValuesAndRefusesWhatIsNotAFile) {
    sftest::TempFolder dir;
    // Both numbers are valid JSON but lie far above the limit of 100000. 2147483647 is the largest
    // signed 32-bit value, so it would still fit an int field; only the range check can refuse it.
    dir.write("scenes/Sparks.json", R"({"objects": [{"name": "S", "components": [
        {"class": "ParticleSystem", "fields": {"emissionRate": 1e13, "maxParticles": 2147483647}}]}]})");
    std::filesystem::create_directories(dir.path() / "scenes/prefabs");
    // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
    // here does. The check must therefore look at the kind of file before it opens it, or this
    // test would never end.
    ASSERT_EQ(::mkfifo((dir.path() / "scenes/Pipe.json").c_str(), 0644), 0);
    // Prefabs are read from their own subfolder, so the same refusal is checked there as well.
    ASSERT_EQ(::mkfifo((dir.path() / "scenes/prefabs/Pipe.json").c_str(), 0644), 0);
    std::string error;
    const auto o = parse({"--check-scenes", "--scenes", (dir.path() / "scenes").string()}, error);
    ASSERT_TRUE(o) << error;
    testing::internal::CaptureStdout();
    EXPECT_EQ(nd::runSceneCheck(*o), 1);
    // The unreadable Pipe.json still counts as a scene file but the prefab does not, which gives 2
    // files. The errors are one for each pipe and two for Sparks.json, 4 in all. Scene files are
    // listed by name, and the prefab comes after them.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "scenes/Pipe.json: cannot read the file: not a regular file (a FIFO)\n"
              "scenes/Sparks.json: /objects/0/components/0/fields/emissionRate: "
              "ParticleSystem.emissionRate must lie within 0 and 100000, not 1e+13\n"
              "scenes/Sparks.json: /objects/0/components/0/fields/maxParticles: "
              "ParticleSystem.maxParticles must lie within 0 and 100000, not 2.14748e+09\n"
              "scenes/prefabs/Pipe.json: cannot read the prefab: not a regular file (a FIFO)\n"
              "2 scene files, 4 errors\n");
}

TEST(GameRuntime, AScenesFolderThatIsNotThereIsSaidAndEndsTheRun) {
    sftest::TempFolder dir;
    nd::Options options;
    // The data folder lies inside the temporary folder and can be created there, so the missing
    // scenes folder is the only reason left to fail.
    options.dataDir = (dir.path() / "data").string();
    options.scenesDir = (dir.path() / "nowhere").string();
    testing::internal::CaptureStderr();
    // Failure to start is told by a null pointer and a line on stderr, so a caller has to test the
    // result before using it.
    EXPECT_EQ(nd::GameRuntime::create(options), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("the scenes folder " +
                                                          *options.scenesDir + " does not exist"),
              std::string::npos);
}

TEST(GameRuntime, AnUnusableDataDirectoryEndsTheRunWithoutACrash) {
    sftest::TempFolder dir;
    dir.write("file", "not a folder");
    nd::Options options;
    // The parent of this path is a regular file, so no folder can be created below it, whatever
    // rights the user running the test has.
    options.dataDir = (dir.path() / "file" / "data").string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(nd::GameRuntime::create(options), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("data directory"), std::string::npos);
}
