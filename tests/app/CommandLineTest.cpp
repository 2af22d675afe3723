// The command line, a run that cannot start, and the content check as `nextdoor --check-scenes --scenes DIR` runs it on
// the game's own classes.
#include <gtest/gtest.h>

#include "app/GameRuntime.h"
#include "app/Options.h"
#include "app/SceneCheckRunner.h"
#include "tests/scenefile/TempFolder.h"

namespace {

// Gives no options when the arguments are refused, with the reason left in error.
std::optional<nd::Options> parse(std::vector<std::string> args, std::string& error) {
    return nd::parseOptions(args, error);
}

}  // namespace

TEST(CommandLine, OptionsAndTheirMistakes) {
    // Values may follow as "--level=25" or as a separate argument. The refused levels 0 and 26 lie
    // just outside the range whose upper end, 25, is accepted. --headless and --script are each
    // refused without the other.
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        std::string error;
        const auto o = parse(c.args, error);
        // Acceptance is checked for each row, so a refusal without a listed message fails as well.
        EXPECT_EQ(o.has_value(), c.error == nullptr);
        if (c.error) {
            // The whole message is compared, so rewording one in the parser means changing its row
            // here.
            EXPECT_EQ(error, c.error);
        }
    }
    // The table shows only that arguments are accepted; this part shows that they reach the
    // fields, with "none" and "off" both becoming false.
    std::string error;
    const auto o = parse({"--level=25", "--ads", "none", "--internet", "off"}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->level, 25);
    EXPECT_FALSE(o->adsFill);
    EXPECT_FALSE(o->internet);
}

TEST(CommandLine, CheckScenesReportsEveryErrorAndFails) {
    sftest::TempFolder dir;
    dir.write("scenes/Menu.json", R"({"objects": [{"name": "Canvas", "children": [
        {"name": "Title", "components": [{"class": "UiText", "fields": {"text": "Hi"}}]}]}]})");
    std::string error;
    const auto o = parse({"--check-scenes", "--scenes", (dir.path() / "scenes").string()}, error);
    ASSERT_TRUE(o) << error;
    testing::internal::CaptureStdout();
    // The result serves as an exit code: 0 with no errors, 1 once there is one.
    EXPECT_EQ(nd::runSceneCheck(*o), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "1 scene file, 0 errors\n");

    // Two independent mistakes in one file, a string where a number belongs and a target that
    // names no object. Both must be listed, so the check may not stop at the first.
    dir.write("scenes/Broken.json", R"({"objects": [{"name": "B", "components": [
        {"class": "UiText", "fields": {"fontSize": "big"}},
        {"class": "UiButton", "fields": {"onClick": [{"target": "/Nowhere", "call": "UiButton.press"}]}}]}]})");
    testing::internal::CaptureStdout();
    // The same options are used again; the folder is read anew on each call, so the added file is
    // found.
    EXPECT_EQ(nd::runSceneCheck(*o), 1);
    // Paths start at the scenes folder and not at the temporary one, which keeps the expected text
    // constant. Numbers in a path count from 0, so components/1 is the button. The faultless menu
    // still counts among the 2 files.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "scenes/Broken.json: /objects/0/components/0/fields/fontSize: wrong value type: "
              "expected int, got string\n"
              "scenes/Broken.json: /objects/0/components/1/fields/onClick/0/target: unresolved "
              "reference \"/Nowhere\"\n"
              "2 scene files, 2 errors\n");
}

TEST(GameRuntime, AnUnusableDataDirectoryEndsTheRunWithoutACrash) {
    sftest::TempFolder dir;
    // A plain file stands where a parent folder would be needed, so the data directory below it
    // cannot be created.
    dir.write("file", "not a folder");
    nd::Options options;
    options.dataDir = (dir.path() / "file" / "data").string();
    testing::internal::CaptureStderr();
    // Failure is told by a null result and a message on stderr, not by an exception.
    EXPECT_EQ(nd::GameRuntime::create(options), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("data directory"), std::string::npos);
}
