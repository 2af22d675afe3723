#pragma once
// The automation driver: a C++ API for tests and a line-based script for the command line.
// It advances the engine at a fixed 1/60 s frame, writes input as a player would, calls
// operations by name and checks what the game shows. Parts above the core add their own
// commands (tap, walk, level, ad, ...) with addCommand; a command nobody added is reported as
// not available.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/automation/ScriptLine.h"
#include "platform/core/RegularFile.h"

namespace nd {

class Engine;
class GameObject;
class Component;

struct CommandResult {
    enum class Kind { Ok, Passed, Failed, Malformed };
    Kind kind = Kind::Ok;
    std::string message;
    static CommandResult ok() { return {}; }
    static CommandResult passed() { return {Kind::Passed, {}}; }
    static CommandResult failed(std::string m) { return {Kind::Failed, std::move(m)}; }
    static CommandResult malformed(std::string m) { return {Kind::Malformed, std::move(m)}; }
};

// What the driver needs from the services and the input layer; the app and the tests wire it.
struct DriverHooks {
    std::function<void(const std::string& key, bool down)> key;
    std::function<void(const std::string& axis, float value)> axis;
    std::function<std::optional<int>(const std::string& key)> pref;
    std::function<void(bool reachable)> internet;
    // Ends the run as a quit would and starts again on the same data at the first screen;
    // returns an error message, empty when it went through.
    std::function<std::string()> restart;
    // Called before `scene NAME` and `level N` load their scene: the app makes the first
    // screen's kept objects when none are alive, so a script may start on any screen.
    std::function<void(const std::string& scene)> beforeScene;
};

struct ScriptResult {
    int passed = 0;
    int failed = 0;
    int exitCode() const { return failed == 0 ? 0 : 1; }
};

class Driver {
public:
    using Command = std::function<CommandResult(const ScriptLine&, Driver&)>;
    static constexpr float kFrame = 1.0f / 60.0f;
    // The longest wait a command takes (a day of game frames); a longer one is malformed.
    static constexpr float kMaxSeconds = 86400;
    static constexpr int kMaxFrames = 86400 * 60;

    Driver(Engine& engine, DriverHooks hooks);

    void addCommand(const std::string& name, Command command);
    bool hasCommand(const std::string& name) const { return commands_.count(name) != 0; }

    // Runs a whole script, writing one line per failure and the closing "N passed, M failed".
    // `include FILE` inside it reads FILE relative to `folder`.
    ScriptResult runScript(std::istream& script, std::ostream& out,
                           const std::filesystem::path& folder = ".");
    ScriptResult runScriptText(const std::string& text, std::ostream& out,
                               const std::filesystem::path& folder = ".");
    // The script file's own folder is where its includes are found.
    ScriptResult runScriptFile(const std::filesystem::path& file, std::ostream& out);
    // The text of a script or an included file: a plain file of at most kMaxScriptBytes (a FIFO
    // or a device in its place is refused unread), without a leading UTF-8 byte-order mark.
    static RegularFileText readScript(const std::filesystem::path& file);
    static constexpr std::size_t kMaxScriptBytes = 64u << 20;
    CommandResult runLine(const ScriptLine& line);

    // The C++ side of the commands.
    void frames(int count);
    // One frame of `seconds` (a recorded time step); false when the frame limit is spent.
    bool step(float seconds);
    void runSeconds(float seconds) { frames(secondsToFrames(seconds)); }
    static int secondsToFrames(float seconds);  // clamped to 0..kMaxSeconds
    // Frames for SECONDS of a script line; nullopt outside 0..kMaxSeconds (or not a number).
    static std::optional<int> framesFor(double seconds);
    static std::string rangeText();
    // Exactly one object at the path, or an error message. "//" in a path stands for any depth
    // below ("/Levels/Level01//lockDoor", "//Player").
    GameObject* resolve(const std::string& path, std::string& error) const;
    Component* componentOf(GameObject& object, const std::string& className, std::string& error) const;
    void pressKey(const std::string& key, int frames);
    void holdAxis(const std::string& axis, float value, std::optional<int> frames);
    // Something held for `frames` frames (an on-screen control): `release(true)` runs after the
    // last of them, `release(false)` when the driver lets everything go first (a restart, the
    // end of the script).
    void holdFor(std::string name, int frames, std::function<void(bool finished)> release);
    void releaseAll();
    ~Driver();
    // A hook run before every frame the driver advances (adverts, walking, ...).
    void addFrameHook(std::function<void()> hook) { frameHooks_.push_back(std::move(hook)); }
    // At most `count` more frames from now on, however many the commands ask for (fuzzing and
    // soaking bound a case this way); nullopt lifts the limit.
    void limitFrames(std::optional<long> count) { framesLeft_ = count; }

    Engine& engine() const { return engine_; }
    const DriverHooks& hooks() const { return hooks_; }

private:
    struct Hold {
        std::string name;
        bool isAxis;
        int framesLeft;  // frames still to run with it held
        std::function<void(bool finished)> release;
    };
    // One script being read: what its failure lines are prefixed with, where its includes are
    // found, and the files including it (to refuse a cycle).
    struct Source {
        std::string shownName;  // empty for the top script
        std::filesystem::path folder;
        std::vector<std::filesystem::path> chain;
    };
    void addBuiltins();
    CommandResult expect(const ScriptLine& line);
    CommandResult until(const ScriptLine& line);
    CommandResult include(const ScriptLine& line);
    ScriptResult runTop(std::istream& script, std::ostream& out, Source top);
    void runLines(std::istream& script, std::ostream& out, ScriptResult& result);
    void release(Hold& hold, bool finished);

    Engine& engine_;
    DriverHooks hooks_;
    std::map<std::string, Command> commands_;
    std::vector<Hold> holds_;
    std::vector<std::function<void()>> frameHooks_;
    std::size_t logMark_ = 0;
    std::vector<Source> sources_;  // innermost last, while a script runs
    int commandsRun_ = 0;
    std::ostream* out_ = nullptr;
    ScriptResult* result_ = nullptr;
    std::optional<long> framesLeft_;
};

}  // namespace nd
