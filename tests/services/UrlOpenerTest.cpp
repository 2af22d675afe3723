/*
 * Checks which addresses openUrl passes to the process launcher and which it refuses, and how
 * spawnDetached starts and reaps real processes. The OpenUrl fixture installs a launcher that
 * records its argument lists and returns launcherSucceeds, so those tests start no program. The
 * shared Log is the second thing observed: its error list outlives a test, so it is cleared before
 * entries are counted. The SpawnDetached tests have no fixture and run against the operating
 * system.
 */
#include "platform/services/UrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

namespace nd {
namespace {

// True when all bytes lie in 0x20..0x7e. Where char is signed, bytes from 0x80 up are negative and
// fail the first comparison; where it is unsigned, they fail the second.
bool printableAscii(std::string_view text) {
    for (char c : text)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

class OpenUrl : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::get().setEchoToStderr(false);
        Log::get().clearErrors();
        // The lambda captures this, so TearDown has to replace the launcher before the fixture is
        // destroyed.
        setProcessLauncher([this](const std::vector<std::string>& argv) {
            launches.push_back(argv);
            return launcherSucceeds;
        });
    }
    void TearDown() override {
        setProcessLauncher({});
        Log::get().setEchoToStderr(true);
    }

    std::vector<std::vector<std::string>> launches;
    bool launcherSucceeds = true;
};

TEST_F(OpenUrl, AcceptedAddressesReachTheLauncherVerbatimAsOneArgument) {
    const char* accepted[] = {
        "https://example.org/x?a=b",
        "https://example.org",
        "HTTPS://Example.org/Path",
        "https://user@example.org:8443/a/b#frag",
        "https://[::1]:8080/",
        "https://example.org/%7Euser/",
        // No shell is involved, so shell syntax is just characters of the address.
        "https://x;rm$(reboot)&&echo'hi'/*",
        "https://example.org/a;b=c,d!e",
    };
    for (const char* url : accepted) {
        // Emptied for each address, so that a count of one below means this address and not an
        // earlier one.
        launches.clear();
        EXPECT_TRUE(openUrl(url)) << url;
        ASSERT_EQ(launches.size(), 1u) << url;
        EXPECT_EQ(launches[0], (std::vector<std::string>{"xdg-open", url}));
    }
    EXPECT_TRUE(Log::get().errors().empty());
}

TEST_F(OpenUrl, OtherAddressesAreRefusedLoggedAndNeverLaunched) {
    // Held as std::string because one entry contains a NUL byte: its explicit length of 22 covers
    // 20 address characters, the NUL and the x, where a plain C string would end at the NUL.
    const std::string refused[] = {
        "http://example.org/",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "--help",
        "-https://example.org",
        " https://example.org",
        "https://",
        "https:///path",
        "https://:443/",
        "https://user@/",
        "https://[]/",
        "https:example.org",
        "https://a b",
        "https://x;rm -rf /",
        "https://example.org/\tx",
        "https://example.org/\nhttps://evil.example",
        std::string("https://example.org/\0x", 22),
        "https://example.org/\x7f",
        "https://example.org/\xc2\xa0",
        "https://example.org/\"quoted\"",
        "https://example.org/%zz",
        "https://example.org/%4",
        "",
    };
    for (const std::string& url : refused) {
        Log::get().clearErrors();
        EXPECT_FALSE(openUrl(url)) << url;
        // A fatal check, since the next statement reads element 0.
        ASSERT_EQ(Log::get().errors().size(), 1u) << url;
        const std::string& line = Log::get().errors()[0];
        EXPECT_NE(line.find("refused"), std::string::npos) << line;
        // Addresses with control or non-ASCII bytes are not searched for verbatim, because the log
        // line may not carry them raw.
        if (printableAscii(url)) {
            EXPECT_NE(line.find(url), std::string::npos) << line;
        }
        EXPECT_EQ(line.find('\n'), std::string::npos) << "address written raw into the log";
    }
    EXPECT_TRUE(launches.empty());
}

TEST_F(OpenUrl, LauncherFailureIsReportedAsFailure) {
    // The address itself is valid, so the launcher is still called once; its false result has to
    // come back through openUrl along with a logged error.
    launcherSucceeds = false;
    EXPECT_FALSE(openUrl("https://example.org/"));
    EXPECT_EQ(launches.size(), 1u);
    EXPECT_FALSE(Log::get().errors().empty());
}

TEST(SpawnDetached, ProgramThatCannotBeFoundFailsWithAnError) {
    Log::get().setEchoToStderr(false);
    Log::get().clearErrors();
    EXPECT_FALSE(spawnDetached({"nd-no-such-program-anywhere"}));
    ASSERT_EQ(Log::get().errors().size(), 1u);
    EXPECT_NE(Log::get().errors()[0].find("nd-no-such-program-anywhere"), std::string::npos);
    Log::get().setEchoToStderr(true);
}

TEST(SpawnDetached, StartsWithoutWaitingAndReapsFinishedChildren) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(spawnDetached({"true"}));
    // `true` exits at once; give the children a moment, then none may stay a zombie.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Each pass reaps what has finished and reads how many children remain. The ten-second
    // deadline turns a stuck child into a failed check instead of a test that hangs.
    while (reapLaunchedProcesses() > 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(reapLaunchedProcesses(), 0u);
}

}  // namespace
}  // namespace nd
