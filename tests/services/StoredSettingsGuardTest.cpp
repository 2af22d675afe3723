// A store whose file is there but cannot be read, or is corrupt and cannot be moved to its usual
// name: the player's progress in it is never written over.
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

// A complete file with header and end line, so only the missing permission can stop it from
// loading.
const std::string kProgress = "nextdoor-settings 1\nlevel=5\nscore=321\nend\n";

struct StoredSettingsGuard : ::testing::Test {
    void SetUp() override {
        Log::get().setEchoToStderr(false);
        Log::get().clearErrors();
    }
    void TearDown() override { Log::get().setEchoToStderr(true); }
    // Gives the log's own list, not a copy: expectGuarded() checks its size after commits that add
    // to it.
    const std::vector<std::string>& errors() const { return Log::get().errors(); }
    TempDirectory dir;
    // Must stay below dir, since members are initialised in the order they are declared.
    std::filesystem::path file = dir / "settings.txt";
};

// Commits after a load that could not read the file: refused, said once, the file untouched.
void expectGuarded(StoredSettings& settings, const std::vector<std::string>& errors) {
    EXPECT_TRUE(settings.guarded());
    // Two of the callers have level=5 on disk, so getting 1 shows that nothing was taken from the
    // file.
    EXPECT_EQ(settings.getInt("level", 1), 1) << "the defaults apply";
    settings.setInt("level", 1);
    EXPECT_FALSE(settings.commit());
    // The second refusal is counted but not logged again, which gives two failed commits yet only
    // two log lines, the first from the load.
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
    // is_symlink looks at the link itself, so a regular file renamed over it would show.
    EXPECT_TRUE(std::filesystem::is_symlink(file)) << "the commit replaced what was there";
}

TEST_F(StoredSettingsGuard, AFileWithoutReadPermissionIsNeverOverwritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    writeText(file, kProgress);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    StoredSettings settings(file);
    expectGuarded(settings, errors());
    // Read access comes back only after the refused commits, just so the content can be compared.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_EQ(readText(file), kProgress);
}

TEST_F(StoredSettingsGuard, ACorruptFileGoesToTheFirstFreeNumberedName) {
    writeText(file, "garbage");
    // A file cannot be renamed over a directory, so this blocks the usual name. With .1 taken by
    // an older file, .2 is the first free one.
    std::filesystem::create_directories(dir / "settings.txt.corrupt" / "taken");
    writeText(dir / "settings.txt.corrupt.1", "an older corrupt file");
    StoredSettings settings(file);
    EXPECT_TRUE(settings.loadedCorruptFile());
    // The bad file now has another name, so there is nothing left to protect and the commit below
    // may write.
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
    // Together with the plain name this blocks 100 targets. It relies on the store trying no
    // number above 99.
    for (int n = 1; n <= 99; ++n)
        std::filesystem::create_directories(dir / ("settings.txt.corrupt." + std::to_string(n)) / "x");
    StoredSettings settings(file);
    expectGuarded(settings, errors());
    EXPECT_NE(errors()[0].find("could not move it aside"), std::string::npos) << errors()[0];
    // Even a file cut short still holds level=5, which a commit of level 1 would have lost.
    EXPECT_EQ(readText(file), "nextdoor-settings 1\nlevel=5\n");
}

}  // namespace
}  // namespace nd
