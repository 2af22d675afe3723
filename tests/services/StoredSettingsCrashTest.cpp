// A writer process is killed at random moments while it commits; every time, the file must still
// load cleanly and hold at least the last commit the writer saw succeed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/Random.h"
#include "platform/services/StoredSettings.h"
#include "tests/services/TempDirectory.h"

namespace nd {
namespace {

// Written along with the counter in each commit, so that a file made of parts from two commits can
// be recognised.
constexpr int kOtherKeys = 20;

std::string otherKey(int index) {
    return "key " + std::to_string(index);
}
// Ties a value to its commit: index 2 gives 126 for counter 4 and 157 for counter 5.
int otherValue(int counter, int index) {
    return counter * 31 + index;
}

// Runs in the child: commits counter = previous + 1, +2, ... and reports each one after commit()
// has returned. Never returns.
[[noreturn]] void commitForever(const std::filesystem::path& file, int reportFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    StoredSettings settings(file);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Goes on from the counter in the file, so numbers keep rising from round to round. The time
    // limit ends the writer if nobody kills it.
    for (int counter = settings.getInt("counter", 0) + 1; std::chrono::steady_clock::now() < giveUp;
         ++counter) {
        settings.setInt("counter", counter);
        for (int i = 0; i < kOtherKeys; ++i) settings.setInt(otherKey(i), otherValue(counter, i));
        // _exit skips the exit handlers and buffered output inherited from the test process. Codes
        // 2, 3 and 4 tell a failed commit, a failed report and a timeout apart.
        if (!settings.commit()) ::_exit(2);
        // A kill between the commit and this write leaves the file one ahead of the reports, which
        // is why the parent checks for at least the last reported counter.
        if (::write(reportFd, &counter, sizeof counter) != sizeof counter) ::_exit(3);
    }
    ::_exit(4);
}

// Reads reports until `deadline`, then until the pipe is empty; keeps the last one.
void drainReports(int fd, std::chrono::steady_clock::time_point deadline, int& lastReported) {
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd waitFor{fd, POLLIN, 0};
        // A negative timeout would make poll wait forever, so it is held at 0. Past the deadline
        // this still picks up reports already in the pipe, and only an empty pipe ends the loop.
        if (::poll(&waitFor, 1, std::max<int>(0, int(left.count()))) <= 0) {
            if (left.count() <= 0) return;
            continue;
        }
        int value = 0;
        const ssize_t got = ::read(fd, &value, sizeof value);
        if (got == 0) return;  // writer gone and nothing left
        if (got == sizeof value) lastReported = value;
    }
}

TEST(StoredSettingsCrash, KilledWriterNeverLeavesABrokenOrOlderFile) {
    Log::get().setEchoToStderr(false);
    Log::get().clearErrors();
    test::TempDirectory dir;
    const std::filesystem::path file = dir / "settings.txt";
    Random random(20240611);
    // Kept across rounds, so a later round may not fall back behind an earlier one.
    int lastReported = 0;
    int killsDuringRun = 0;

    for (int round = 0; round < 30; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            // Must not return, or the child would go on running the parent's test loop.
            commitForever(file, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // The seed fixes the delays, all below 20 ms, but where a kill lands still depends on
        // scheduling.
        const auto delay = std::chrono::microseconds(random.range(0, 20'000));
        drainReports(pipeFds[0], std::chrono::steady_clock::now() + delay, lastReported);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // An ordinary exit means the writer failed or timed out before the kill reached it.
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself, status " << status;
        ++killsDuringRun;
        // Collects reports sent between the first drain and the kill. The child has been reaped,
        // so no more can arrive.
        drainReports(pipeFds[0], std::chrono::steady_clock::now(), lastReported);
        ::close(pipeFds[0]);

        StoredSettings settings(file);
        // A kill may come before the first commit is through, so a missing file is accepted only
        // while nothing has been reported.
        if (!std::filesystem::exists(file)) {
            ASSERT_EQ(lastReported, 0) << "a reported commit left no file";
            continue;
        }
        ASSERT_FALSE(settings.loadedCorruptFile()) << "round " << round;
        ASSERT_FALSE(std::filesystem::exists(dir / "settings.txt.corrupt"));
        const int counter = settings.getInt("counter", 0);
        ASSERT_GE(counter, lastReported) << "round " << round;
        // No expected value is -1, so a missing key fails as well.
        for (int i = 0; i < kOtherKeys; ++i)
            ASSERT_EQ(settings.getInt(otherKey(i), -1), otherValue(counter, i))
                << "keys from different commits mixed, round " << round;
    }
    EXPECT_EQ(killsDuringRun, 30);
    EXPECT_GT(lastReported, 0) << "the writer never got a commit through";
    EXPECT_TRUE(Log::get().errors().empty());

    // Opening the store above removed whatever temporaries the kills left behind.
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::filesystem::path>{"settings.txt"});
    Log::get().setEchoToStderr(true);
}

}  // namespace
}  // namespace nd
