// Progress on a disk that stops taking it: a data folder made read-only after a good commit, and
// a file that cannot grow in the middle of a write (the kernel's file-size limit, which fails a
// write part-way as a full disk does). Either way the game plays on, says so once for each spell
// of failures, the file on disk stays the last commit that worked, and the first commit after
// the disk takes writes again saves everything played meanwhile.
//
// Running as root, permission bits stop nothing, so the read-only folder belongs to "nobody"
// and this thread's file-system identity is nobody's for the test (setfsuid also drops the
// file-system capabilities; the groups stay root's, so the folder above is opened to the group
// as well as to others). The size limit holds for root as for anyone.
#include <signal.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/GameRuntime.h"
#include "app/Options.h"
#include "app/UnsavedNotice.h"
#include "platform/automation/Driver.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/SettingsFormat.h"
#include "platform/services/StoredSettings.h"
#include "tests/scenefile/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int storedCoins(const fs::path& file) {
    const nd::SettingsParse read = nd::parseSettings(readFile(file));
    EXPECT_TRUE(read.ok()) << read.error;
    const auto it = read.values.find("score");
    return it == read.values.end() ? 0 : it->second;
}

int temporaries(const fs::path& data) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(data))
        n += entry.path().filename().string().find(nd::kTemporarySuffix) != std::string::npos;
    return n;
}

// How the disk stops taking writes and takes them again.
class StorageFault {
public:
    virtual ~StorageFault() = default;
    virtual void before(const fs::path& data) = 0;  // before the game starts on `data`
    virtual void fail(const fs::path& data) = 0;
    virtual void mend(const fs::path& data) = 0;
    virtual const char* says() const = 0;           // the system's reason in the log line
};

class ReadOnlyFolder : public StorageFault {
public:
    ~ReadOnlyFolder() override {
        if (asNobody_) ::setfsuid(0);
    }
    void before(const fs::path& data) override {
        if (::geteuid() != 0) return;
        fs::permissions(data.parent_path(), fs::perms::group_exec | fs::perms::others_exec,
                       fs::perm_options::add);
        ASSERT_EQ(::chown(data.c_str(), kNobody, kNobody), 0);
        ::setfsuid(kNobody);
        asNobody_ = true;
        ASSERT_EQ(::setfsuid(kNobody), int(kNobody)) << "could not act as nobody";
    }
    void fail(const fs::path& data) override {
        fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    }
    void mend(const fs::path& data) override {
        fs::permissions(data, fs::perms::owner_write, fs::perm_options::add);
    }
    const char* says() const override { return "Permission denied"; }

private:
    static constexpr uid_t kNobody = 65534;
    bool asNobody_ = false;
};

class FileCannotGrow : public StorageFault {
public:
    ~FileCannotGrow() override {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, oldSignal_);
    }
    void before(const fs::path&) override {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Past the limit a write fails with EFBIG instead of ending the process.
        oldSignal_ = ::signal(SIGXFSZ, SIG_IGN);
    }
    void fail(const fs::path& data) override {
        // Half the present file: the next commit's write stops in the middle.
        const rlimit half{rlim_t(fs::file_size(data / "settings.txt") / 2), old_.rlim_max};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &half), 0);
    }
    void mend(const fs::path&) override { ::setrlimit(RLIMIT_FSIZE, &old_); }
    const char* says() const override { return "File too large"; }

private:
    rlimit old_{};
    sighandler_t oldSignal_ = SIG_DFL;
};

struct QuietLog {
    QuietLog() { nd::Log::get().setEchoToStderr(false); }
    ~QuietLog() { nd::Log::get().setEchoToStderr(true); }
};

void playsOnThrough(const fs::path& folder, StorageFault& fault) {
    const fs::path data = folder / "data";
    const fs::path settings = data / "settings.txt";
    fs::create_directories(data);
    fault.before(data);
    if (testing::Test::HasFatalFailure()) return;

    nd::Options options;
    options.headless = true;
    options.seed = 1;
    options.dataDir = data.string();
    options.scenesDir = (fs::path(ND_TEST_SOURCE_DIR) / "scenes").string();
    QuietLog quiet;
    nd::Log::get().clearErrors();
    auto runtime = nd::GameRuntime::create(options);
    ASSERT_TRUE(runtime) << (nd::Log::get().errors().empty() ? "" : nd::Log::get().errors()[0]);
    auto driver = runtime->makeDriver();
    nd::StoredSettings& store = nd::StoredSettings::instance();
    const auto play = [&](const std::string& script) {
        std::ostringstream out;
        EXPECT_EQ(driver->runScriptText(script, out).failed, 0) << out.str();
    };
    const auto spellsSaid = [] {
        int n = 0;
        for (const std::string& line : nd::Log::get().errors())
            n += line.find("cannot commit settings") != std::string::npos;
        return n;
    };
    const auto gameTime = [&] { return runtime->engine().time().time; };
    // Two coin awards (each commits at once) while the player walks and time runs.
    const std::string awards =
        "call /ScoreScript ScoreScript.Coinsadd\naxis Vertical 1 0.5\nrun 0.5\n"
        "call /ScoreScript ScoreScript.Coinsadd\naxis Horizontal -1 0.5\nrun 0.5\n"
        "expect scene GamePlay\n";
    nd::UnsavedNotice notice;

    play("level 1\nrun 1\n" + awards);
    ASSERT_FALSE(store.failing());
    const std::string good = readFile(settings);
    ASSERT_GT(storedCoins(settings), 0);
    notice.frame(0.1f);
    EXPECT_FALSE(notice.shown());

    fault.fail(data);
    const double before = gameTime();
    const int coinsBefore = store.getInt("score", 0);
    play(awards + awards);
    EXPECT_GE(gameTime(), before + 2) << "the game stopped playing";
    EXPECT_GT(store.getInt("score", 0), coinsBefore) << "the coins stopped counting";
    EXPECT_TRUE(store.failing());
    EXPECT_GE(store.failedCommits(), 4);
    EXPECT_EQ(readFile(settings), good) << "the file is no longer the last commit that worked";
    EXPECT_EQ(temporaries(data), 0);
    ASSERT_EQ(spellsSaid(), 1) << "said at every failed commit";
    EXPECT_NE(nd::Log::get().errors().back().find(fault.says()), std::string::npos)
        << nd::Log::get().errors().back();
    notice.frame(0.1f);
    EXPECT_TRUE(notice.shown()) << "the player was not told";
    notice.frame(nd::UnsavedNotice::kShownSeconds);
    EXPECT_FALSE(notice.shown());
    play(awards);
    notice.frame(0.1f);
    EXPECT_FALSE(notice.shown()) << "told again within one spell of failures";
    EXPECT_EQ(spellsSaid(), 1);

    fault.mend(data);
    play(awards);
    EXPECT_FALSE(store.failing());
    EXPECT_EQ(storedCoins(settings), store.getInt("score", 0))
        << "the coins won while the disk refused were not saved";
    EXPECT_GT(storedCoins(settings), nd::parseSettings(good).values.at("score"));

    fault.fail(data);
    play(awards);
    EXPECT_EQ(spellsSaid(), 2) << "a new spell of failures is said again";
    notice.frame(0.1f);
    EXPECT_TRUE(notice.shown());
    fault.mend(data);
    const int coinsAtClose = store.getInt("score", 0);
    // Every commit writes all the values: once the closing one works, the run lost nothing.
    EXPECT_TRUE(runtime->close())
        << "a run whose closing commit saved everything says it lost progress";
    EXPECT_EQ(storedCoins(settings), coinsAtClose) << "the closing commit";
}

// The folder outlives the fault, so it is removed with the test's own identity back.
TEST(StorageFailure, AFolderMadeReadOnlyAfterAGoodCommit) {
    sftest::TempFolder dir;
    ReadOnlyFolder fault;
    playsOnThrough(dir.path(), fault);
}

TEST(StorageFailure, AFileThatCannotGrowInTheMiddleOfAWrite) {
    sftest::TempFolder dir;
    FileCannotGrow fault;
    playsOnThrough(dir.path(), fault);
}

}  // namespace
