/*
 * Checks how the data directory is chosen and created, and how option values are read from a
 * command line. The choice is tested first as a function of three optional sources, then through
 * the real environment and file system. Errors are counted in the process-wide log, so tests that
 * count them start from a cleared log with its echo to stderr off.
 */
#include "platform/services/DataDirectory.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/services/CommandLine.h"
#include "tests/services/TempDirectory.h"

namespace nd {
namespace {

TEST(DataDirectory, ChoosesTheFirstUsableSource) {
    struct Case {
        DataDirectorySources sources;
        std::filesystem::path expected;
    };
    // Sources stand in the order command line, XDG data home, home. A command line path is taken
    // as it is, even a relative one, but an XDG path must be absolute: "not/absolute" is passed
    // over and /home/p gives /home/p/.local/share/nextdoor.
    const Case cases[] = {
        {{"/custom", "/xdg", "/home/p"}, "/custom"},
        {{"relative/dir", "/xdg", "/home/p"}, "relative/dir"},
        {{"", "/xdg", "/home/p"}, "/xdg/nextdoor"},
        {{std::nullopt, "/xdg", "/home/p"}, "/xdg/nextdoor"},
        {{std::nullopt, "not/absolute", "/home/p"}, "/home/p/.local/share/nextdoor"},
        {{std::nullopt, "", "/home/p"}, "/home/p/.local/share/nextdoor"},
        {{std::nullopt, std::nullopt, "/home/p"}, "/home/p/.local/share/nextdoor"},
        {{std::nullopt, "not/absolute", std::nullopt}, ""},
        {{std::nullopt, std::nullopt, ""}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseDataDirectory(c.sources), c.expected)
            << c.sources.commandLine.value_or("-") << " " << c.sources.xdgDataHome.value_or("-")
            << " " << c.sources.home.value_or("-");
    }
}

class PrepareDataDirectory : public ::testing::Test {
  protected:
    void SetUp() override {
        // Saved before a test body can change them. TearDown puts them back even after a failed
        // assertion, so later tests in this process see the old environment.
        save("XDG_DATA_HOME", savedXdg_);
        save("HOME", savedHome_);
        Log::get().setEchoToStderr(false);
        Log::get().clearErrors();
    }
    void TearDown() override {
        restore("XDG_DATA_HOME", savedXdg_);
        restore("HOME", savedHome_);
        Log::get().setEchoToStderr(true);
    }

    test::TempDirectory dir;

  private:
    // Leaves `into` without a value when the variable is unset, so restore() knows to remove it
    // again. The text is copied, because a later setenv may invalidate the pointer from getenv.
    static void save(const char* name, std::optional<std::string>& into) {
        if (const char* value = ::getenv(name)) into = value;
    }
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::optional<std::string> savedXdg_;
    std::optional<std::string> savedHome_;
};

TEST_F(PrepareDataDirectory, CreatesTheDirectoryFromTheEnvironment) {
    ::setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    // The test makes neither xdg nor nextdoor itself, so both levels have to be created by the
    // call.
    EXPECT_EQ(prepareDataDirectory(CommandLine()), dir / "xdg" / "nextdoor");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg" / "nextdoor"));

    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", (dir / "home").c_str(), 1);
    EXPECT_EQ(prepareDataDirectory(CommandLine()), dir / "home" / ".local" / "share" / "nextdoor");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "home" / ".local" / "share" / "nextdoor"));
    EXPECT_TRUE(Log::get().errors().empty());
}

TEST_F(PrepareDataDirectory, CommandLineOverridesTheEnvironment) {
    ::setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    const CommandLine commandLine({"--data-dir", (dir / "given" / "deep").string()});
    EXPECT_EQ(prepareDataDirectory(commandLine), dir / "given" / "deep");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "given" / "deep"));
    // The source that lost must leave nothing on disk.
    EXPECT_FALSE(std::filesystem::exists(dir / "xdg"));
}

TEST_F(PrepareDataDirectory, FailsWithAnErrorWhenNothingUsableOrCreatable) {
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    EXPECT_EQ(prepareDataDirectory(CommandLine()), std::nullopt);
    EXPECT_EQ(Log::get().errors().size(), 1u);

    test::writeText(dir / "file", "x");
    // Nothing can be created below a regular file, so this fails whatever permissions the test
    // runs with.
    const std::filesystem::path blocked = dir / "file" / "data";
    EXPECT_EQ(prepareDataDirectory(CommandLine({"--data-dir=" + blocked.string()})), std::nullopt);
    // Stops here if the second error is missing, since the next line indexes it.
    ASSERT_EQ(Log::get().errors().size(), 2u);
    EXPECT_NE(Log::get().errors()[1].find(blocked.string()), std::string::npos);
}

TEST(CommandLine, ReadsOptionValuesInBothSpellings) {
    Log::get().setEchoToStderr(false);
    Log::get().clearErrors();
    struct Case {
        std::vector<std::string> arguments;
        std::optional<std::string> expected;
        std::size_t errors;
    };
    // The last occurrence wins, so "/a" followed by "=/b" gives "/b". Names must match whole:
    // neither --data-dirx nor --data counts. An option at the very end has no value, which gives
    // nullopt and one logged error.
    const Case cases[] = {
        {{"--data-dir", "/d"}, "/d", 0},
        {{"--data-dir=/d"}, "/d", 0},
        {{"--data-dir=", "x"}, "", 0},
        {{"--data-dir", "/a", "--data-dir=/b"}, "/b", 0},
        {{"--other", "1", "--data-dir", "/d", "--more"}, "/d", 0},
        {{"--data-dirx=/d", "--data", "/d"}, std::nullopt, 0},
        {{"--data-dir"}, std::nullopt, 1},
        {{}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        Log::get().clearErrors();
        EXPECT_EQ(CommandLine(c.arguments).value("--data-dir"), c.expected);
        EXPECT_EQ(Log::get().errors().size(), c.errors);
    }
    // If argv[0] were read as an argument, it could take the second "--data-dir" as its value.
    const char* argv[] = {"--data-dir", "--data-dir", "/d"};  // argv[0] is the program
    EXPECT_EQ(CommandLine(3, argv).value("--data-dir"), "/d");
    Log::get().setEchoToStderr(true);
}

}  // namespace
}  // namespace nd
