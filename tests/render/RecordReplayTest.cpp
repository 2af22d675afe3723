// A play of the window game recorded (its seed, time steps and input events) and replayed
// headless: the replay ends in the state the window ended in, two replays agree, and the
// recorded input is what makes the difference.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/WindowRunner.h"
#include "platform/core/Log.h"

namespace ndtest {
namespace {

constexpr SDL_TouchID kReplayTouchScreen = 7;

// SDL_PushEvent copies the event into SDL's queue, so this by-value parameter need not outlive the
// call.
void push(SDL_Event e) { SDL_PushEvent(&e); }

void key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    push(e);
}

// Positions and movements are fractions of the window with y down, so x 0.75 is the middle of the
// right half. Down, motions and up share finger id 1, which makes them one gesture.
void finger(Uint32 type, float x, float y, float dx = 0, float dy = 0) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = kReplayTouchScreen;
    e.tfinger.fingerId = 1;
    e.tfinger.x = x, e.tfinger.y = y, e.tfinger.dx = dx, e.tfinger.dy = dy;
    push(e);
}

// Walks forward, turns by a drag on the right half, walks sideways, jumps.
void play(int frame) {
    switch (frame) {
        case 3: key(SDL_SCANCODE_W, true); break;
        case 40: key(SDL_SCANCODE_W, false); break;
        case 42: finger(SDL_FINGERDOWN, 0.75f, 0.5f); break;
        default:
            // Frames 43 to 54 send twelve small steps. The last stands at 0.75 + 0.12 = 0.87,
            // which is where frame 55 lifts the finger.
            if (frame > 42 && frame < 55) finger(SDL_FINGERMOTION, 0.75f + 0.01f * float(frame - 42), 0.5f, 0.01f, 0.002f);
            break;
        case 55: finger(SDL_FINGERUP, 0.87f, 0.5f); break;
        case 57: key(SDL_SCANCODE_D, true); break;
        case 75: key(SDL_SCANCODE_D, false), key(SDL_SCANCODE_SPACE, true); break;
        case 77: key(SDL_SCANCODE_SPACE, false); break;
    }
}

class RecordReplay : public ::testing::Test {
protected:
    void SetUp() override {
        // Both variables must be set before SDL starts: the first driver needs no display, and the
        // second names no real driver, so the play runs without sound.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "no-such-device", 1);
        // The process id keeps test processes running side by side out of one another's folders.
        dir = std::filesystem::temp_directory_path() / ("nd_record_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const char* source = std::getenv("ND_SOURCE_DIR");
        scenes = (std::filesystem::path(source ? source : ND_TEST_SOURCE_DIR) / "scenes").string();
        nd::Log::get().clearErrors();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Gives back the first match whole, words and 16 hex digits together, or an empty string when
    // the output has none.
    static std::string hashLine(const std::string& out) {
        std::smatch m;
        return std::regex_search(out, m, std::regex("state hash [0-9a-f]{16}")) ? m.str() : "";
    }

    // Scene and seed are not set here because the script's start line carries them. The callers
    // pass a different data folder each time, so nothing saved by one run can change the next. The
    // hash is read from standard output, hence the capture.
    std::string replay(const std::filesystem::path& script, const std::string& data) {
        nd::Options o;
        o.headless = true;
        o.script = script.string();
        o.stateHash = true;
        o.dataDir = (dir / data).string();
        o.scenesDir = scenes;
        testing::internal::CaptureStdout();
        const int code = nd::runHeadless(o);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 0) << out;
        return hashLine(out);
    }

    std::filesystem::path dir;
    std::string scenes;
};

TEST_F(RecordReplay, AReplayEndsWhereTheWindowPlayEnded) {
    const std::filesystem::path recording = dir / "play.nds";
    nd::Options o;
    o.scene = "TestHouseWalk";
    o.record = recording.string();
    o.stateHash = true;
    o.seed = 4242;
    o.dataDir = (dir / "window").string();
    o.scenesDir = scenes;
    testing::internal::CaptureStdout();
    // The last scripted input comes at frame 77, so 90 frames leave the jump some time to play
    // out.
    const int code = nd::runWindowed(o, {.frames = 90, .hidden = true, .beforeFrame = play});
    const std::string windowed = hashLine(testing::internal::GetCapturedStdout());
    ASSERT_EQ(code, 0);
    // Without this check two missing hashes would compare as equal strings further down.
    ASSERT_FALSE(windowed.empty());

    std::ifstream in(recording);
    std::stringstream text;
    text << in.rdbuf();
    const std::string script = text.str();
    EXPECT_NE(script.find("start seed 4242 scene \"TestHouseWalk\""), std::string::npos) << script;
    EXPECT_NE(script.find("input key down"), std::string::npos);
    EXPECT_NE(script.find("input finger move"), std::string::npos);

    const std::string first = replay(recording, "replay1");
    EXPECT_EQ(first, replay(recording, "replay2")) << "two replays of one file";
    EXPECT_EQ(first, windowed) << "the replay against the window play";

    // The same time steps without the input end elsewhere: the hash sees the walk.
    std::string still;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("input ", 0) != 0) still += line + "\n";
    const std::filesystem::path stillFile = dir / "still.nds";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // replay opens it.
    std::ofstream(stillFile) << still;
    EXPECT_NE(replay(stillFile, "still"), first);
}

}  // namespace
}  // namespace ndtest
