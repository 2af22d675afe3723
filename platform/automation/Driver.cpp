/*
 * Runs text scripts against a live engine: each line is parsed, its first word looked up in a
 * table of commands, and the command's result counted and reported. Commands change the game
 * through the engine and the hooks, and time moves only when one of them steps frames. Holds on
 * keys and axes are counted down after each stepped frame, so input set on one line lasts through
 * the frames of later lines. An include runs its file's lines through the same loop, sharing the
 * counts, the output and the stack of sources. When the top script ends, the holds still running
 * are released.
 */
#include "platform/automation/Driver.h"

#include "platform/core/RegularFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <unordered_set>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace nd {

namespace {

// The whole word must be the number: "12x", "+5", an empty word and a value too large for an int
// all give nullopt, because from_chars must succeed and also stop exactly at the end.
std::optional<int> parseInt(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// Same whole-word rule as parseInt. from_chars also accepts "inf" and "nan", so the finite check
// is what keeps them out of time steps and axis values.
std::optional<float> parseFloat(const std::string& s) {
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// "Class.member" -> {"Class", "member"}
bool splitMember(const std::string& s, std::string& cls, std::string& member) {
    const auto dot = s.find('.');
    // Splits at the first dot, so "A.b.c" gives "A" and "b.c". Both sides must be non-empty; on
    // false the two outputs are left as they were.
    if (dot == std::string::npos || dot == 0 || dot + 1 == s.size()) return false;
    cls = s.substr(0, dot);
    member = s.substr(dot + 1);
    return true;
}

}  // namespace

// The engine is held by reference and must outlive the driver. The built-ins go in first, so a
// later addCommand with the same name replaces one.
Driver::Driver(Engine& engine, DriverHooks hooks) : engine_(engine), hooks_(std::move(hooks)) {
    addBuiltins();
}

void Driver::addCommand(const std::string& name, Command command) {
    commands_[name] = std::move(command);
}

// Pulls seconds outside the range to the nearest bound, where framesFor refuses them. Script
// commands use framesFor, so that a mistyped time is reported and not quietly shortened.
int Driver::secondsToFrames(float seconds) {
    return framesFor(std::clamp(seconds, 0.0f, kMaxSeconds)).value_or(0);
}

std::optional<int> Driver::framesFor(double seconds) {
    // Written as a negated comparison so that NaN is refused along with negative numbers.
    if (!(seconds >= 0) || seconds > double(kMaxSeconds)) return std::nullopt;
    // Rounds to the nearest frame at 60 per second: 0.5 s is 30 frames, 0.01 s (0.6) is 1 and
    // 0.008 s (0.48) is 0. Callers that need at least one frame raise the 0 themselves.
    return int(std::lround(seconds * 60.0));
}

std::string Driver::rangeText() {
    return "SECONDS must lie in 0.." + std::to_string(int(kMaxSeconds));
}

// Stops early once step() reports that the frame budget is spent. A count of 0 or less does
// nothing.
void Driver::frames(int count) {
    for (int i = 0; i < count; ++i)
        if (!step(kFrame)) return;
}

bool Driver::step(float seconds) {
    // framesLeft_ is an optional budget; unset means no limit. The test reads the value before
    // lowering it, so a budget of 2 lets two steps through and refuses the third. A refused step
    // runs no hook and no engine frame, and no hold counts down.
    if (framesLeft_ && (*framesLeft_)-- <= 0) return false;
    for (auto& hook : frameHooks_) hook();
    engine_.frame(seconds);
    // A release may add a hold of its own; take the finished ones out first.
    std::vector<Hold> done;
    // Counting down after the engine's frame means a hold of 1 is seen by exactly one frame before
    // it is released. Holds count frames, not seconds, so a long "step" uses up one just as a
    // normal frame does.
    for (Hold& h : holds_)
        if (--h.framesLeft <= 0) done.push_back(std::move(h));
    // Moving a hold out leaves its framesLeft, a plain number, unchanged, so the same test still
    // picks out the entries just moved to done.
    std::erase_if(holds_, [](const Hold& h) { return h.framesLeft <= 0; });
    for (Hold& h : done) release(h, true);
    return true;
}

// A hold's own release function takes precedence; otherwise an axis goes back to 0 and a key goes
// up. `finished` is true when the time ran out and false when releaseAll cut the hold short; only
// the release function gets to know which.
void Driver::release(Hold& h, bool finished) {
    if (h.release) {
        h.release(finished);
    } else if (h.isAxis) {
        if (hooks_.axis) hooks_.axis(h.name, 0);
    } else if (hooks_.key) {
        hooks_.key(h.name, false);
    }
}

void Driver::holdFor(std::string name, int count, std::function<void(bool)> releaseFn) {
    // At least one frame, since a hold is first counted down after a frame has run. With an empty
    // releaseFn, release() would treat the name as a key and send it up.
    holds_.push_back({std::move(name), false, std::max(1, count), std::move(releaseFn)});
}

void Driver::releaseAll() {
    std::vector<Hold> all;
    // The list is emptied before the first release runs, so a release that adds a hold changes
    // holds_ and not the list being walked. Such a new hold stays in place afterwards.
    all.swap(holds_);
    for (Hold& h : all) release(h, false);
}

Driver::~Driver() {
    // Keys and axes still held are let go through the hooks, so whatever the hooks refer to must
    // still be alive when the driver is destroyed.
    releaseAll();
}

void Driver::pressKey(const std::string& key, int count) {
    if (hooks_.key) hooks_.key(key, true);
    // The null release function makes release() send the key up through the key hook when the
    // count is used up.
    holds_.push_back({key, false, std::max(1, count), nullptr});
}

void Driver::holdAxis(const std::string& axis, float value, std::optional<int> count) {
    // The earlier timed hold on this axis is dropped without being released. Left in, it would run
    // out later and set the axis to 0 under the new value.
    std::erase_if(holds_, [&](const Hold& h) { return h.isAxis && h.name == axis; });
    if (hooks_.axis) hooks_.axis(axis, value);
    // Without a count no hold is recorded, so neither step() nor releaseAll() sets the axis back
    // to 0; the value stays until the axis is set again.
    if (count) holds_.push_back({axis, true, std::max(1, *count), nullptr});
}

namespace {

// The name is a view into the path given to pathSteps, so the steps must not outlive that text.
struct PathStep {
    std::string_view name;
    bool anyDepth;  // "//" before it: at any depth below, not only a child
};

// Cuts a path at its slashes, marking the names that follow "//". "A//B/C" gives A (child), B (any
// depth) and C (child). A single slash at the start or the end adds no step.
std::vector<PathStep> pathSteps(std::string_view path) {
    std::vector<PathStep> steps;
    bool anyDepth = false;
    std::size_t i = 0;
    // A leading "//" is taken here because the loop ignores an empty name at position 0, which is
    // how a single leading slash is passed over.
    if (path.starts_with("//")) {
        anyDepth = true;
        i = 2;
    }
    while (i <= path.size()) {
        const std::size_t slash = std::min(path.find('/', i), path.size());
        const std::string_view name = path.substr(i, slash - i);
        if (!name.empty()) {
            steps.push_back({name, anyDepth});
            anyDepth = false;
        } else if (i > 0 && slash < path.size()) {
            anyDepth = true;  // an empty name between two slashes
        }
        i = slash + 1;
    }
    return steps;
}

// Appends matches parent before child and goes on below a match, so an object inside another of
// the same name is found too. The object `o` itself is not tested.
void addDescendants(GameObject& o, std::string_view name, std::vector<GameObject*>& out) {
    for (GameObject* c : o.children()) {
        if (c->name() == name) out.push_back(c);
        addDescendants(*c, name, out);
    }
}

// Every object of the running world at a path that may say "//" for any depth.
std::vector<GameObject*> resolveDeep(const World& world, std::string_view path) {
    // The objects matched so far. Each step replaces them with the matches one step further down,
    // so once nothing matches, the result stays empty.
    std::vector<GameObject*> at;
    bool first = true;
    for (const PathStep& step : pathSteps(path)) {
        std::vector<GameObject*> next;
        if (first) {
            for (GameObject* r : world.roots()) {
                if (!r->inScene()) continue;
                if (r->name() == step.name) next.push_back(r);
                // A root has no parent to be found from, so with "//" it is tested by name above
                // and its descendants are added here.
                if (step.anyDepth) addDescendants(*r, step.name, next);
            }
        } else {
            for (GameObject* o : at) {
                if (step.anyDepth) {
                    addDescendants(*o, step.name, next);
                } else {
                    for (GameObject* c : o->children())
                        if (c->name() == step.name) next.push_back(c);
                }
            }
        }
        // "//" below two matches of which one contains the other finds the same objects twice.
        std::vector<GameObject*> unique;
        // Keeps the first sighting of each object and so the order found. Without this, one object
        // reached by two ways would make resolve() report a duplicate path.
        std::unordered_set<GameObject*> seen;
        for (GameObject* o : next)
            if (seen.insert(o).second) unique.push_back(o);
        at.swap(unique);
        first = false;
    }
    return at;
}

}  // namespace

// Succeeds only when exactly one object matches, so a script cannot act on an arbitrary one of
// several. On failure it returns nullptr and fills `error`, naming the first two matches when
// there are more than one.
GameObject* Driver::resolve(const std::string& path, std::string& error) const {
    const std::vector<GameObject*> found = path.find("//") == std::string::npos
                                               ? engine_.world().resolvePath(path)
                                               : resolveDeep(engine_.world(), path);
    if (found.empty()) {
        error = "unknown path " + path;
        return nullptr;
    }
    if (found.size() > 1) {
        error = "duplicate path " + path + " (" + std::to_string(found.size()) + " objects: " +
                found[0]->path() + ", " + found[1]->path() + (found.size() > 2 ? ", ..." : "") +
                ")";
        return nullptr;
    }
    return found.front();
}

// Tells an unknown class name from an object that merely lacks the component, each with its own
// message in `error`.
Component* Driver::componentOf(GameObject& object, const std::string& className,
                               std::string& error) const {
    const ClassInfo* info = ClassRegistry::get().find(className);
    if (!info) {
        error = "unknown class " + className;
        return nullptr;
    }
    Component* c = object.getComponent(*info);
    if (!c) error = object.path() + " has no " + className;
    return c;
}

// ---- scripts -----------------------------------------------------------------------------

// A script's text, without the byte-order mark some editors put at the start of a UTF-8 file.
RegularFileText Driver::readScript(const std::filesystem::path& file) {
    RegularFileText read = readRegularFile(file, kMaxScriptBytes);
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (read.text.starts_with(kByteOrderMark)) read.text.erase(0, kByteOrderMark.size());
    return read;
}

ScriptResult Driver::runScriptText(const std::string& text, std::ostream& out,
                                   const std::filesystem::path& folder) {
    std::istringstream in(text);
    return runScript(in, out, folder);
}

ScriptResult Driver::runScriptFile(const std::filesystem::path& file, std::ostream& out) {
    std::istringstream in(readScript(file).text);
    std::error_code ec;
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    // The file's canonical path starts the include chain, so a script that includes itself is
    // caught as a cycle. A script run from a stream has no such path and starts with an empty
    // chain.
    return runTop(in, out, {"", folder, {std::filesystem::weakly_canonical(file, ec)}});
}

ScriptResult Driver::runScript(std::istream& script, std::ostream& out,
                               const std::filesystem::path& folder) {
    return runTop(script, out, {"", folder, {}});
}

// Sets up the state that include() relies on, runs the lines, then takes the state down. out_ and
// result_ point at the caller's stream and at a local, so they must be cleared before returning.
ScriptResult Driver::runTop(std::istream& script, std::ostream& out, Source top) {
    ScriptResult result;
    sources_ = {std::move(top)};
    commandsRun_ = 0;
    out_ = &out;
    result_ = &result;
    runLines(script, out, result);
    if (commandsRun_ == 0) {
        // Nothing was run, so nothing was shown to work (an empty file, the wrong file).
        ++result.failed;
        out << "failed: the script has no command\n";
    }
    releaseAll();
    sources_.clear();
    out_ = nullptr;
    result_ = nullptr;
    out << result.passed << " passed, " << result.failed << " failed\n";
    return result;
}

void Driver::runLines(std::istream& script, std::ostream& out, ScriptResult& result) {
    std::string text;
    int number = 0;
    while (std::getline(script, text)) {
        ++number;
        std::string parseError;
        std::optional<ScriptLine> line = parseScriptLine(text, number, parseError);
        CommandResult r;
        // A parse error counts as a failure; a line giving neither a command nor an error is
        // skipped, though it still counts in the line number. The run goes on after a failed line,
        // so one run reports every failure.
        if (!parseError.empty())
            r = CommandResult::malformed(parseError);
        else if (!line)
            continue;
        else
            r = runLine(*line);
        // Lines of included files count here as well, and the include line itself is counted after
        // them.
        ++commandsRun_;
        // Read after the command has run: include() has taken its own source off again by then, so
        // a failed include is reported at the line that asked for it.
        const std::string& file = sources_.back().shownName;
        const std::string where = (file.empty() ? "" : file + " ") + "line " + std::to_string(number);
        switch (r.kind) {
            case CommandResult::Kind::Ok: break;
            case CommandResult::Kind::Passed: ++result.passed; break;
            case CommandResult::Kind::Failed:
                ++result.failed;
                out << where << ": failed: " << text << ": " << r.message << "\n";
                break;
            case CommandResult::Kind::Malformed:
                ++result.failed;
                out << where << ": malformed: " << text << ": " << r.message << "\n";
                break;
        }
    }
}

CommandResult Driver::include(const ScriptLine& l) {
    if (l.words.size() != 2) return CommandResult::malformed("usage: include FILE");
    // These are set only while runTop is running, so an include line passed to runLine from
    // elsewhere fails here.
    if (sources_.empty() || !out_ || !result_)
        return CommandResult::failed("include works only inside a script");
    const Source& from = sources_.back();
    // Relative to the folder of the including file, not the working directory; an absolute path
    // replaces the folder.
    const std::filesystem::path file = (from.folder / l.words[1]).lexically_normal();
    std::error_code ec;
    const RegularFileText text = readScript(file);
    if (!text.ok())
        return CommandResult::failed("cannot read " + file.generic_string() + ": " +
                                     (text.error.empty() ? "no such file" : text.error));
    std::istringstream in(text.text);
    // Links and ".." are resolved, so one file reached by two spellings is recognised as the same.
    const std::filesystem::path identity = std::filesystem::weakly_canonical(file, ec);
    std::vector<std::filesystem::path> chain = from.chain;
    std::string shownChain;
    for (const Source& s : sources_)
        if (!s.shownName.empty()) shownChain += s.shownName + " -> ";
    // The chain holds only the files now open around this one, so including a file twice in a row
    // is allowed while including it from within itself is not. If a includes b and b includes a,
    // the message ends "a -> b -> a".
    for (const std::filesystem::path& p : chain)
        if (p == identity)
            return CommandResult::failed("include cycle: " + shownChain + l.words[1]);
    constexpr std::size_t kMaxDepth = 32;
    // The top script is one entry, so 32 nested includes pass and the 33rd, asked for with 33
    // entries on the stack, fails. Each level is a nested runLines call, so this also bounds the
    // call stack.
    if (sources_.size() > kMaxDepth)
        return CommandResult::failed("includes nest deeper than " + std::to_string(kMaxDepth));
    chain.push_back(identity);
    // The name for messages is relative to the top script: "b.txt" included from "sub/a.txt" is
    // shown as "sub/b.txt".
    const std::filesystem::path shown =
        from.shownName.empty() ? std::filesystem::path(l.words[1])
                               : (std::filesystem::path(from.shownName).parent_path() / l.words[1]);
    // The push may move the stack's storage, so `from` must not be used after it; all that is
    // needed from it has been copied by now.
    sources_.push_back({shown.lexically_normal().generic_string(), file.parent_path(), chain});
    runLines(in, *out_, *result_);
    sources_.pop_back();
    // Ok even when included lines failed: they have already been counted and printed, and failing
    // here would count them again.
    return CommandResult::ok();
}

CommandResult Driver::runLine(const ScriptLine& line) {
    auto it = commands_.find(line.words[0]);
    if (it == commands_.end()) {
        // Names that are real commands but not registered in this run. They fail as unavailable,
        // which tells the script's author that the word is not a typing mistake.
        static const char* const later[] = {"tap",   "aim",   "walk", "type", "ad",
                                            "screenshot", "level", "hold", "paste"};
        for (const char* name : later)
            if (line.words[0] == name) return CommandResult::failed(line.words[0] + " is not available");
        return CommandResult::malformed("unknown command " + line.words[0]);
    }
    return it->second(line, *this);
}

// ---- built-in commands -------------------------------------------------------------------

void Driver::addBuiltins() {
    addCommand("scene", [](const ScriptLine& l, Driver& d) {
        if (l.words.size() != 2) return CommandResult::malformed("usage: scene NAME");
        SceneSource* source = d.engine().scenes().source();
        if (!source || !source->has(l.words[1]))
            return CommandResult::failed("unknown scene " + l.words[1]);
        // Remembers how many errors were logged before, so only new ones are quoted. With 5 before
        // and 8 after, errors[5] is shown and "2 more" are mentioned.
        const std::size_t mark = Log::get().errors().size();
        if (d.hooks().beforeScene) d.hooks().beforeScene(l.words[1]);
        if (!d.engine().scenes().loadNow(l.words[1])) {
            // The loader's own words: the first of its lines, and how many more there were.
            const auto& errors = Log::get().errors();
            std::string why = "cannot load " + l.words[1];
            if (mark < errors.size()) {
                why += ": " + errors[mark];
                if (errors.size() - mark > 1)
                    why += " (and " + std::to_string(errors.size() - mark - 1) + " more in the log)";
            }
            return CommandResult::failed(why);
        }
        d.frames(1);
        return CommandResult::ok();
    });
    addCommand("frames", [](const ScriptLine& l, Driver& d) {
        std::optional<int> n = l.words.size() == 2 ? parseInt(l.words[1]) : std::nullopt;
        if (!n || *n < 0 || *n > kMaxFrames)
            return CommandResult::malformed("usage: frames N (N in 0.." +
                                            std::to_string(kMaxFrames) + ")");
        d.frames(*n);
        return CommandResult::ok();
    });
    // One frame of the given time step, as a recorded play took it.
    addCommand("step", [](const ScriptLine& l, Driver& d) {
        std::optional<float> s = l.words.size() == 2 ? parseFloat(l.words[1]) : std::nullopt;
        if (!s || *s < 0 || *s > 1) return CommandResult::malformed("usage: step SECONDS (0 to 1)");
        d.step(*s);
        return CommandResult::ok();
    });
    addCommand("run", [](const ScriptLine& l, Driver& d) {
        std::optional<float> s = l.words.size() == 2 ? parseFloat(l.words[1]) : std::nullopt;
        std::optional<int> n = s ? framesFor(*s) : std::nullopt;
        if (!n) return CommandResult::malformed("usage: run SECONDS: " + rangeText());
        d.frames(*n);
        return CommandResult::ok();
    });
    addCommand("call", [](const ScriptLine& l, Driver& d) {
        std::string cls, op, error;
        std::optional<int> arg;
        if (l.words.size() == 4) arg = parseInt(l.words[3]);
        if ((l.words.size() != 3 && l.words.size() != 4) || !splitMember(l.words[2], cls, op) ||
            (l.words.size() == 4 && !arg))
            return CommandResult::malformed("usage: call PATH Class.operation [INT]");
        GameObject* o = d.resolve(l.words[1], error);
        // A failed resolve() leaves its message in `error` and skips componentOf(), so the first
        // problem is the one reported.
        Component* c = o ? d.componentOf(*o, cls, error) : nullptr;
        if (!c) return CommandResult::failed(error);
        // As a scene event would: behind the exception boundary (so the error is logged), and
        // the script is told the call did not go through.
        std::string failure;
        World::guarded(o, c, op.c_str(), [&] {
            try {
                callOperation(*c, op, arg);
            } catch (const std::exception& e) {
                // Keeps the message for the script, then throws on so that the guard around the
                // call still sees the exception.
                failure = e.what();
                throw;
            }
        });
        return failure.empty() ? CommandResult::ok() : CommandResult::failed(failure);
    });
    addCommand("key", [](const ScriptLine& l, Driver& d) {
        std::optional<float> s = l.words.size() == 3 ? parseFloat(l.words[2]) : std::optional<float>(0);
        std::optional<int> n = s ? framesFor(*s) : std::nullopt;
        if (l.words.size() < 2 || l.words.size() > 3 || !n)
            return CommandResult::malformed("usage: key NAME [SECONDS]: " + rangeText());
        // Without SECONDS the count is 0 and is raised to one frame, a tap.
        d.pressKey(l.words[1], std::max(1, *n));
        return CommandResult::ok();
    });
    addCommand("axis", [](const ScriptLine& l, Driver& d) {
        std::optional<float> v = l.words.size() >= 3 ? parseFloat(l.words[2]) : std::nullopt;
        std::optional<float> s = l.words.size() == 4 ? parseFloat(l.words[3]) : std::optional<float>(0);
        std::optional<int> n = s ? framesFor(*s) : std::nullopt;
        if (l.words.size() < 3 || l.words.size() > 4 || !v || !n)
            return CommandResult::malformed("usage: axis NAME VALUE [SECONDS]: " + rangeText());
        std::optional<int> frames;
        // A time given as 0 still makes a one-frame hold, while leaving the time out sets the axis
        // with no end: "axis X 1 0" and "axis X 1" differ.
        if (l.words.size() == 4) frames = std::max(1, *n);
        d.holdAxis(l.words[1], *v, frames);
        return CommandResult::ok();
    });
    addCommand("internet", [](const ScriptLine& l, Driver& d) {
        if (l.words.size() != 2 || (l.words[1] != "on" && l.words[1] != "off"))
            return CommandResult::malformed("usage: internet on|off");
        if (d.hooks().internet) d.hooks().internet(l.words[1] == "on");
        return CommandResult::ok();
    });
    addCommand("expect", [](const ScriptLine& l, Driver& d) { return d.expect(l); });
    addCommand("until", [](const ScriptLine& l, Driver& d) { return d.until(l); });
    addCommand("include", [](const ScriptLine& l, Driver& d) { return d.include(l); });
    addCommand("restart", [](const ScriptLine& l, Driver& d) {
        if (l.words.size() != 1) return CommandResult::malformed("usage: restart");
        if (!d.hooks().restart) return CommandResult::failed("restart is not available");
        // Timed holds end before the restart, so their releases do not arrive in the restarted
        // game.
        d.releaseAll();
        const std::string error = d.hooks().restart();
        if (!error.empty()) return CommandResult::failed(error);
        d.frames(1);
        return CommandResult::ok();
    });
}

// until SECONDS expect ...: the check first, then after each frame, for at most SECONDS.
CommandResult Driver::until(const ScriptLine& l) {
    std::optional<float> s = l.words.size() >= 3 ? parseFloat(l.words[1]) : std::nullopt;
    // `s` is set only when there are at least three words, so words[2] exists by the time it is
    // read.
    if (!s || *s < 0 || l.words[2] != "expect")
        return CommandResult::malformed("usage: until SECONDS expect ...");
    const std::optional<int> limit = framesFor(*s);
    if (!limit) return CommandResult::malformed("usage: until SECONDS expect ...: " + rangeText());
    ScriptLine check = l;
    // Drops "until" and SECONDS, leaving the line as a plain expect command would get it.
    check.words.erase(check.words.begin(), check.words.begin() + 2);
    CommandResult r = expect(check);
    // Only a failed check is worth repeating; a malformed one ends the wait at once, since no
    // frame can mend it. "until 0.5" runs at most 30 frames and 31 checks, and "until 0" checks
    // once.
    for (int frame = 0; r.kind == CommandResult::Kind::Failed && frame < *limit; ++frame) {
        frames(1);
        r = expect(check);
    }
    if (r.kind == CommandResult::Kind::Failed)
        return CommandResult::failed("not within " + l.words[1] + " s: " + r.message);
    return r;
}

}  // namespace nd
