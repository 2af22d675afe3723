// The game killed at random moments while it commits coins: every start afterwards finds a
// complete store (never a file that does not read, never one set aside as unreadable) and never
// fewer coins than the last time. ND_KILL_ROUNDS sets the number of kills (the longer local run
// uses 1000).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/services/Random.h"
#include "platform/services/SettingsFormat.h"

namespace ndtest {
namespace {

namespace fs = std::filesystem;

int rounds() {
    const char* s = std::getenv("ND_KILL_ROUNDS");
    return s ? std::max(1, std::atoi(s)) : 25;
}

TEST(KilledGame, EveryStartFindsACompleteStoreAndNoCoinLost) {
    const fs::path dir = fs::temp_directory_path() / ("nd_killed_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    const fs::path script = dir / "coins.nds";
    {
        std::ofstream out(script);
        out << "scene Splash\nlevel 1\n";
        for (int i = 0; i < 5000; ++i) out << "call /ScoreScript ScoreScript.Coinsadd\n";
    }
    const std::string data = (dir / "data").string();
    const std::string scenes = (fs::path(ND_TEST_SOURCE_DIR) / "scenes").string();
    nd::Random random(20261224);
    int coins = 0, committedRounds = 0;
    for (int round = 0; round < rounds(); ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Quiet: the game's lines would fill the test log a thousand times over.
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            execl(ND_GAME_BINARY, ND_GAME_BINARY, "--headless", "--script", script.c_str(),
                  "--data-dir", data.c_str(), "--scenes", scenes.c_str(), "--seed",
                  std::to_string(round).c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(random.range(20, 1500)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 127) << "could not start the game";

        SCOPED_TRACE("round " + std::to_string(round));
        for (const auto& entry : fs::directory_iterator(data))
            ASSERT_EQ(entry.path().filename().string().find("settings.txt.corrupt"), std::string::npos)
                << "a start found the store unreadable";
        if (!fs::exists(data + "/settings.txt")) {
            ASSERT_EQ(committedRounds, 0) << "the store vanished";
            continue;
        }
        std::ifstream in(data + "/settings.txt", std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const nd::SettingsParse read = nd::parseSettings(text);
        ASSERT_TRUE(read.ok()) << read.error << "\n" << text;
        const auto it = read.values.find("score");
        const int now = it == read.values.end() ? 0 : it->second;
        ASSERT_GE(now, coins) << "coins lost";
        coins = now;
        ++committedRounds;
    }
    EXPECT_GT(coins, 0) << "no kill came after a commit: the test proved nothing";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace ndtest
