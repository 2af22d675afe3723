// Headless runs end with the exit code their outcome deserves: a script that cannot be read or
// has nothing in it, a scene that does not load, progress that could not be saved. And a seeded
// game's screens each start from the seed.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "app/GameRuntime.h"
#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "platform/automation/Driver.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/services/DataFolderLock.h"
#include "platform/services/Random.h"
#include "tests/scenefile/TempFolder.h"

namespace {

// What one run left behind: its exit code, and its stdout followed by its stderr. The two streams
// are joined one after the other, so the order of lines between them is lost.
struct Outcome {
    int code;
    std::string out;
};

// Runs the headless game on a private data folder with a fixed seed. The options and the data
// folder last for the whole test, so a second run in one test finds what the first one saved.
struct HeadlessRun : ::testing::Test {
    sftest::TempFolder dir;
    nd::Options options;

    void SetUp() override {
        options.headless = true;
        options.seed = 1;
        options.dataDir = (dir.path() / "data").string();
    }
    Outcome run(const std::string& script) {
        dir.write("script.nds", script);
        options.script = (dir.path() / "script.nds").string();
        return runAs();
    }
    // Runs whatever options.script names at the moment. Both captures are ended before returning,
    // so a test may call this several times.
    Outcome runAs() {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int code = nd::runHeadless(options);
        std::string out = testing::internal::GetCapturedStdout();
        out += testing::internal::GetCapturedStderr();
        return {code, out};
    }
};

TEST_F(HeadlessRun, AScriptThatIsNotAReadableFileOrHasNoCommandFails) {
    // Exit code 2 means that the run could not start, here because the script could not be read.
    // Code 1 means that it started but failed, and a script without any command counts as that.
    const struct {
        std::string script;  // written to script.nds unless it names a path itself
        std::string path;
        int code;
        const char* says;
    } cases[] = {
        {"", "", 1, "failed: the script has no command"},
        {"# nothing but a comment\n\n", "", 1, "failed: the script has no command"},
        {"", "folder", 2, "not a regular file (a folder)"},
        {"", "missing.nds", 2, "no such file"},
        {"", "fifo.nds", 2, "not a regular file (a FIFO)"},
        {"", "zero.nds", 2, "not a regular file (a device)"},
        // An editor's byte-order mark is not part of the first command.
        {"\xEF\xBB\xBF"
         "expect timescale 1\n",
         "", 0, "1 passed, 0 failed"},
    };
    std::filesystem::create_directories(dir.path() / "folder");
    // A plain read of the FIFO would wait for a writer, and one of /dev/zero would never reach an
    // end, so both must be refused by their kind. The second is reached through a link, which
    // shows that the target is what counts.
    ASSERT_EQ(::mkfifo((dir.path() / "fifo.nds").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir.path() / "zero.nds");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        dir.write("script.nds", c.script);
        // An empty path falls back to the script just written; a row with a path ignores that
        // file.
        options.script = (dir.path() / (c.path.empty() ? "script.nds" : c.path)).string();
        const Outcome r = runAs();
        EXPECT_EQ(r.code, c.code) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
}

TEST_F(HeadlessRun, AScreenThatDoesNotLoadFailsItsLineOrTheStart) {
    dir.write("scenes/Splash.json", R"({"objects": [{"name": "Preferences", "components": [
        {"class": "KeepAlive"}, {"class": "Preferences"}]}]})");
    // The text stops after 26 characters, in the middle of an object, so the syntax error is
    // reported at column 27, just past the end.
    dir.write("scenes/Broken.json", R"({"objects": [{"name": "A",)");
    dir.write("scenes/GamePlay.json", R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}]})");
    options.scenesDir = (dir.path() / "scenes").string();
    // A failed line does not stop the script. The two Broken lines fail and the last check passes;
    // the scene Splash line succeeds but is not counted, which gives 1 passed and 2 failed.
    Outcome r = run("scene Broken\nexpect scene Broken\nscene Splash\nexpect scene Splash\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("line 1: failed: scene Broken: cannot load Broken: scenes/Broken.json: "
                         "line 1, column 27: JSON syntax error"),
              std::string::npos) << r.out;
    // A screen that fails to load leaves no scene at all, so the check sees (none).
    EXPECT_NE(r.out.find("line 2: failed: expect scene Broken: the scene is (none)"),
              std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1 passed, 2 failed"), std::string::npos) << r.out;

    options.level = 3;  // the level screen has an unknown class
    r = run("expect scene GamePlay\n");
    // Here the screen is asked for by the options, not by a script line, so its failure keeps the
    // game from starting and gives 2 instead of 1.
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("unknown class \"Nope\""), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("passed"), std::string::npos) << "the script never ran: " << r.out;
}

TEST_F(HeadlessRun, AScriptMayStartOnAnyScreen) {
    // The log is shared by the whole process, so errors from earlier tests are dropped before a
    // script that searches the log.
    nd::Log::get().clearErrors();
    Outcome r = run(R"(scene GamePlay
expect field /Preferences Preferences._level == 1
expect active /MainGameManager true
expect scene GamePlay
run 2
expect log missing reference
)");
    // The last line is expected to fail: it looks for a missing reference in the log, and its
    // failure shows that the level screen ran without reporting one. The three checks before it
    // pass.
    EXPECT_EQ(r.code, 1) << r.out;
    EXPECT_NE(r.out.find("3 passed, 1 failed"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("line 6: failed: expect log missing reference"), std::string::npos)
        << r.out;

    r = run("level 5\nexpect field /LevelManager LevelManager.curLevel == 5\n");
    EXPECT_EQ(r.code, 0) << r.out;

    // The sample screen brings its own progress object: nothing is added to it.
    r = run("scene SampleUi\nexpect field /Progress Preferences._level == 1\n"
            "expect active /Preferences true\n");
    EXPECT_NE(r.out.find("line 3: failed: expect active /Preferences true: unknown path"),
              std::string::npos) << r.out;
}

TEST_F(HeadlessRun, ChecksHoldValuesToFiniteWholeNumbers) {
    // The first row is read as a comparison and simply does not hold; the others are rejected as
    // malformed, including a number with text after it. All of them give exit code 1.
    const struct {
        const char* line;
        const char* says;
    } cases[] = {
        {"expect pref score == inf", "failed: expect pref score == inf"},
        {"expect pref score <= nan", "malformed: expect pref score <= nan"},
        {"expect timescale 1xyz", "malformed: expect timescale 1xyz"},
        {"expect timescale inf", "malformed: expect timescale inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Outcome r = run(std::string(c.line) + "\n");
        EXPECT_EQ(r.code, 1) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
}

TEST_F(HeadlessRun, ASecondGameOnAHeldDataFolderSaysSoAndTouchesNothing) {
    const std::filesystem::path data = dir.path() / "data";
    dir.write("data/settings.txt", "nextdoor-settings 1\nscore=11833\nend\n");
    nd::DataFolderLock first;
    std::string error;
    // The lock is held by this same process, so it has to shut out a second holder inside one
    // process as well as from another.
    ASSERT_TRUE(first.acquire(data, error)) << error;
    const Outcome r = run("level 1\n");
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("another game is using the data folder " + data.string()),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("passed"), std::string::npos) << r.out;
    // The stored settings must be the same to the byte, since a refused game may not even rewrite
    // them with equal values.
    EXPECT_EQ(dir.read("data/settings.txt"), "nextdoor-settings 1\nscore=11833\nend\n");

    first.release();
    // The same folder works once the lock is released, so the refusal came from the lock and left
    // nothing behind that blocks a later game.
    EXPECT_EQ(run("level 1\n").code, 0);
}

TEST_F(HeadlessRun, AFifoOrDeviceInTheDataFolderIsRefusedWithoutHanging) {
    const std::filesystem::path data = dir.path() / "data";
    std::filesystem::create_directories(data);
    ASSERT_EQ(::mkfifo((data / "nextdoor.log").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", data / "settings.txt");
    // With no readable settings the score counts as 0, so the script's check passes and the game
    // runs on without its log file. Only the saving at the end is withheld, which makes the exit
    // code 1.
    const Outcome r = run("expect pref score == 0\n");
    EXPECT_NE(r.out.find("cannot open log file " + (data / "nextdoor.log").string() +
                         ": not a regular file (a FIFO)"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("cannot read settings file " + (data / "settings.txt").string() +
                         ": not a regular file (a device)"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("1 passed, 0 failed"), std::string::npos) << r.out;
    EXPECT_EQ(r.code, 1) << "nothing is saved over what could not be read: " << r.out;
}

TEST_F(HeadlessRun, AStoredCounterAtItsLargestStaysThere) {
    // This is the largest signed 32-bit value, and adding one to it would overflow. Opening the
    // main menu and running two frames must leave it as it is.
    dir.write("data/settings.txt", "nextdoor-settings 1\nrateUs=2147483647\nend\n");
    const Outcome r = run("scene MainMenu\nframes 2\nexpect pref rateUs == 2147483647\n");
    EXPECT_EQ(r.code, 0) << r.out;
}

TEST_F(HeadlessRun, ARunWhoseProgressWasNotSavedSaysSoAndFails) {
    // A store that is there but cannot be read is never written over; the run says so.
    std::filesystem::create_directories(dir.path() / "data");
    // The link points to itself, so opening it fails although the name exists. That must not be
    // taken for a first start with no settings, which would allow a new file to be written.
    std::filesystem::create_symlink("settings.txt", dir.path() / "data" / "settings.txt");
    Outcome r = run("level 2\n");
    EXPECT_EQ(r.code, 1) << r.out;
    // No check failed, so the exit code 1 comes from the unsaved progress alone.
    EXPECT_NE(r.out.find("0 passed, 0 failed"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("error: progress was not saved: the stored settings in " +
                         (dir.path() / "data").string()),
              std::string::npos) << r.out;

    // A data folder replaced by a file under the running game: its commits fail.
    options.dataDir = (dir.path() / "other").string();
    auto runtime = nd::GameRuntime::create(options);
    ASSERT_TRUE(runtime);
    // The folder is removed only after the runtime has opened it, so creation succeeds and the
    // failure first shows when close tries to save.
    std::filesystem::remove_all(dir.path() / "other");
    dir.write("other", "not a folder");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(runtime->close());
    // Fetching the text ends the capture and keeps the expected complaint out of the test output;
    // the message is read from the runtime instead.
    testing::internal::GetCapturedStderr();
    EXPECT_NE(runtime->notSavedLine().find((dir.path() / "other").string()), std::string::npos);
}

}  // namespace

// A headless game with a seed plays a screen the same however it was reached: each load starts
// from the seed's random state, whatever the screen before drew of it (a level reached by the win
// panel's Next as when a script starts it). Without a seed, in the window game, and in a replay of
// the window game, the draws go on.
TEST(SeededGame, EveryScreenStartsFromTheSeedsRandomStateHeadless) {
    // Only the first row expects equal draws: a screen is reseeded when the game is headless, has
    // a seed and is not a replay.
    const struct {
        const char* game;
        bool headless, seeded, replay, sameDraws;
    } cases[] = {
        {"headless, seeded", true, true, false, true},
        {"headless, no seed", true, false, false, false},
        {"window, seeded", false, true, false, false},
        {"a replay", true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        sftest::TempFolder dir;
        nd::Options options;
        options.headless = c.headless;
        if (c.seeded) options.seed = 5;
        options.dataDir = (dir.path() / "data").string();
        options.scenesDir = std::string(ND_TEST_SOURCE_DIR) + "/scenes";
        auto runtime = nd::GameRuntime::create(options);
        ASSERT_NE(runtime, nullptr);
        // A replay uses the same options as the first row; this switch alone turns the reseeding
        // off.
        if (c.replay) runtime->reseedEachScreen(false);
        nd::SceneManager& scenes = runtime->engine().scenes();
        ASSERT_TRUE(scenes.loadNow("Splash"));
        // The range holds about a billion values, so two draws that are not reseeded are very
        // unlikely to match by chance.
        const int first = nd::Random::global().range(0, 1 << 30);
        // Moves the generator well away from where the first load left it, so an equal draw after
        // the second load can only come from reseeding.
        for (int i = 0; i < 100; ++i) nd::Random::global().value();  // the screen's own draws
        ASSERT_TRUE(scenes.loadNow("Splash"));
        EXPECT_EQ(nd::Random::global().range(0, 1 << 30) == first, c.sameDraws);
    }
}
