// A store whose file is there but cannot be read, or is corrupt and cannot be moved to its usual
// name: the player's progress in it is never written over.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/services/StoredSettings.h"
#include "tests/services/TempDirectory.h"

namespace nd {
namespace {

using test::readText;
using test::TempDirectory;
using test::writeText;

const std::string kProgress = "nextdoor-settings 1\nlevel=5\nscore=321\nend\n";

// Echoing to stderr is a setting of the shared log, so TearDown has to switch it back on for the
// tests that follow.
struct StoredSettingsGuard : ::testing::Test {
    void SetUp() override {
        Log::get().setEchoToStderr(false);
        Log::get().clearErrors();
    }
    void TearDown() override { Log::get().setEchoToStderr(true); }
    const std::vector<std::string>& errors() const { return Log::get().errors(); }
    // Must stay above `file`, whose initializer uses it: members are initialized in the order they
    // are declared.
    TempDirectory dir;
    std::filesystem::path file = dir / "settings.txt";
};

// Commits after a load that could not read the file: refused, said once, the file untouched.
void expectGuarded(StoredSettings& settings, const std::vector<std::string>& errors) {
    // Expects exactly one logged line on entry, the one from the load. `errors` has to be a
    // reference to the live list, because the commits below add the second line to it.
    EXPECT_TRUE(settings.guarded());
    EXPECT_EQ(settings.getInt("level", 1), 1) << "the defaults apply";
    // Differs from the level=5 in the files that hold progress, so a commit that did go through
    // would change their text.
    settings.setInt("level", 1);
    EXPECT_FALSE(settings.commit());
    // The second refusal raises the count of failed commits to 2 but adds no line, so the log
    // stays at 1 + 1 = 2.
    EXPECT_FALSE(settings.commit());
    EXPECT_EQ(settings.failedCommits(), 2);
    ASSERT_EQ(errors.size(), 2u) << "one line for the load, one for the refused commits";
    EXPECT_NE(errors[1].find("not saving settings over " + settings.file().string()),
              std::string::npos) << errors[1];
}

TEST_F(StoredSettingsGuard, AFileThatCannotBeOpenedIsNeverOverwritten) {
    // A link to itself opens for nobody, whoever runs the test.
    std::filesystem::create_symlink("settings.txt", file);
    StoredSettings settings(file);
    expectGuarded(settings, errors());
    EXPECT_NE(errors()[0].find("cannot read settings file"), std::string::npos) << errors()[0];
    // is_symlink looks at the link itself, so it works on a link that leads nowhere. A new file
    // renamed into place would have left a regular file here.
    EXPECT_TRUE(std::filesystem::is_symlink(file)) << "the commit replaced what was there";
}

// What is not a plain file is refused at once, unread: a FIFO would hang the start, a device
// such as /dev/zero would be read without end.
TEST_F(StoredSettingsGuard, WhatIsNotAPlainFileIsRefusedUnreadAndNeverReplaced) {
    // Pairs a way of putting something in the file's place with the words the load must log for
    // it. The lambdas capture nothing, which is what lets them convert to plain function pointers.
    const struct {
        const char* name;
        void (*make)(const std::filesystem::path&);
        const char* says;
    } cases[] = {
        {"fifo", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
         "not a regular file (a FIFO)"},
        {"device",
         [](const std::filesystem::path& f) { std::filesystem::create_symlink("/dev/zero", f); },
         "not a regular file (a device)"},
        {"folder", [](const std::filesystem::path& f) { std::filesystem::create_directories(f); },
         "not a regular file (a folder)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the lines of the previous case would still be there, and expectGuarded()
        // counts on two in all.
        Log::get().clearErrors();
        const std::filesystem::path there = dir / c.name;
        c.make(there);
        StoredSettings settings(there);
        ASSERT_FALSE(errors().empty());
        EXPECT_NE(errors()[0].find(c.says), std::string::npos) << errors()[0];
        expectGuarded(settings, errors());
        // The overload with an error code reports failure as false instead of throwing, so the
        // check cannot end the loop early.
        std::error_code ec;
        EXPECT_FALSE(std::filesystem::is_regular_file(there, ec)) << "the commit replaced it";
    }
}

TEST_F(StoredSettingsGuard, ALinkedFileIsWrittenThroughTheLink) {
    std::filesystem::create_directories(dir / "elsewhere");
    writeText(dir / "elsewhere" / "progress.txt", kProgress);
    // Relative link targets start at the folder that holds the link. The chain is settings.txt to
    // hop to elsewhere/progress.txt, so following a single link would replace hop with a file.
    std::filesystem::create_symlink("elsewhere/progress.txt", dir / "hop");
    std::filesystem::create_symlink("hop", file);
    StoredSettings settings(file);
    EXPECT_EQ(settings.getInt("score", 0), 321);
    settings.setInt("score", 400);
    ASSERT_TRUE(settings.commit());
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "hop"));
    EXPECT_EQ(StoredSettings(file).getInt("score", 0), 400);
    // The level was never set here, yet it is still in the file: a commit writes out the whole
    // store, loaded values included.
    EXPECT_EQ(readText(dir / "elsewhere" / "progress.txt"),
              "nextdoor-settings 1\nlevel=5\nscore=400\nend\n");
}

TEST_F(StoredSettingsGuard, AFileWithoutReadPermissionIsNeverOverwritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    writeText(file, kProgress);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    StoredSettings settings(file);
    expectGuarded(settings, errors());
    // The permission has to come back before the text can be compared.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_EQ(readText(file), kProgress);
}

TEST_F(StoredSettingsGuard, ACorruptFileGoesToTheFirstFreeNumberedName) {
    writeText(file, "garbage");
    // The first name is held by a folder with something in it, which a file cannot be renamed
    // over. The next name is held by a file, so .corrupt.2 is the first one free.
    std::filesystem::create_directories(dir / "settings.txt.corrupt" / "taken");
    writeText(dir / "settings.txt.corrupt.1", "an older corrupt file");
    StoredSettings settings(file);
    EXPECT_TRUE(settings.loadedCorruptFile());
    // Moving the bad file away is what makes saving allowed again: nothing is left at the old name
    // to lose.
    EXPECT_FALSE(settings.guarded());
    EXPECT_EQ(readText(dir / "settings.txt.corrupt.2"), "garbage");
    EXPECT_EQ(readText(dir / "settings.txt.corrupt.1"), "an older corrupt file");
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("moved it to " + (dir / "settings.txt.corrupt.2").string()),
              std::string::npos) << errors()[0];
    settings.setInt("level", 2);
    EXPECT_TRUE(settings.commit());
}

TEST_F(StoredSettingsGuard, ACorruptFileThatCannotBeMovedIsLeftAlone) {
    writeText(file, "nextdoor-settings 1\nlevel=5\n");  // cut short: no end line
    std::filesystem::create_directories(dir / "settings.txt.corrupt" / "taken");
    // With the folder above this takes 100 names: .corrupt and .corrupt.1 to .corrupt.99. If the
    // search ever went further, it would find .corrupt.100 free, the file would be moved and the
    // store would not be guarded.
    for (int n = 1; n <= 99; ++n)
        std::filesystem::create_directories(dir / ("settings.txt.corrupt." + std::to_string(n)) / "x");
    StoredSettings settings(file);
    expectGuarded(settings, errors());
    EXPECT_NE(errors()[0].find("could not move it aside"), std::string::npos) << errors()[0];
    // The readable level=5 was not used either: expectGuarded() got the default 1.
    EXPECT_EQ(readText(file), "nextdoor-settings 1\nlevel=5\n");
}

}  // namespace
}  // namespace nd
