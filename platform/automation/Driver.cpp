#include "platform/automation/Driver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"

namespace nd {

namespace {

std::optional<int> parseInt(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<float> parseFloat(const std::string& s) {
    float v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// "Class.member" -> {"Class", "member"}
bool splitMember(const std::string& s, std::string& cls, std::string& member) {
    const auto dot = s.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == s.size()) return false;
    cls = s.substr(0, dot);
    member = s.substr(dot + 1);
    return true;
}

}  // namespace

Driver::Driver(Engine& engine, DriverHooks hooks) : engine_(engine), hooks_(std::move(hooks)) {
    addBuiltins();
}

void Driver::addCommand(const std::string& name, Command command) {
    commands_[name] = std::move(command);
}

int Driver::secondsToFrames(float seconds) {
    return std::max(0, int(std::lround(double(seconds) / double(kFrame))));
}

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) {
        for (auto& hook : frameHooks_) hook();
        engine_.frame(kFrame);
        for (Hold& h : holds_) {
            if (--h.framesLeft > 0) continue;
            if (h.isAxis) {
                if (hooks_.axis) hooks_.axis(h.name, 0);
            } else if (hooks_.key) {
                hooks_.key(h.name, false);
            }
        }
        std::erase_if(holds_, [](const Hold& h) { return h.framesLeft <= 0; });
    }
}

void Driver::pressKey(const std::string& key, int count) {
    if (hooks_.key) hooks_.key(key, true);
    holds_.push_back({key, false, std::max(1, count)});
}

void Driver::holdAxis(const std::string& axis, float value, std::optional<int> count) {
    std::erase_if(holds_, [&](const Hold& h) { return h.isAxis && h.name == axis; });
    if (hooks_.axis) hooks_.axis(axis, value);
    if (count) holds_.push_back({axis, true, std::max(1, *count)});
}

GameObject* Driver::resolve(const std::string& path, std::string& error) const {
    const std::vector<GameObject*> found = engine_.world().resolvePath(path);
    if (found.empty()) {
        error = "unknown path " + path;
        return nullptr;
    }
    if (found.size() > 1) {
        error = "duplicate path " + path + " (" + std::to_string(found.size()) + " objects)";
        return nullptr;
    }
    return found.front();
}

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

ScriptResult Driver::runScriptText(const std::string& text, std::ostream& out) {
    std::istringstream in(text);
    return runScript(in, out);
}

ScriptResult Driver::runScript(std::istream& script, std::ostream& out) {
    ScriptResult result;
    std::string text;
    int number = 0;
    while (std::getline(script, text)) {
        ++number;
        std::string parseError;
        std::optional<ScriptLine> line = parseScriptLine(text, number, parseError);
        CommandResult r;
        if (!parseError.empty())
            r = CommandResult::malformed(parseError);
        else if (!line)
            continue;
        else
            r = runLine(*line);
        switch (r.kind) {
            case CommandResult::Kind::Ok: break;
            case CommandResult::Kind::Passed: ++result.passed; break;
            case CommandResult::Kind::Failed:
                ++result.failed;
                out << "line " << number << ": failed: " << text << ": " << r.message << "\n";
                break;
            case CommandResult::Kind::Malformed:
                ++result.failed;
                out << "line " << number << ": malformed: " << text << ": " << r.message << "\n";
                break;
        }
    }
    out << result.passed << " passed, " << result.failed << " failed\n";
    return result;
}

CommandResult Driver::runLine(const ScriptLine& line) {
    auto it = commands_.find(line.words[0]);
    if (it == commands_.end()) {
        static const char* const later[] = {"tap", "aim", "walk", "type", "ad", "screenshot", "level"};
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
        if (!d.engine().scenes().loadNow(l.words[1]))
            return CommandResult::failed("unknown scene " + l.words[1]);
        d.frames(1);
        return CommandResult::ok();
    });
    addCommand("frames", [](const ScriptLine& l, Driver& d) {
        std::optional<int> n = l.words.size() == 2 ? parseInt(l.words[1]) : std::nullopt;
        if (!n || *n < 0) return CommandResult::malformed("usage: frames N");
        d.frames(*n);
        return CommandResult::ok();
    });
    addCommand("run", [](const ScriptLine& l, Driver& d) {
        std::optional<float> s = l.words.size() == 2 ? parseFloat(l.words[1]) : std::nullopt;
        if (!s || *s < 0) return CommandResult::malformed("usage: run SECONDS");
        d.runSeconds(*s);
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
        Component* c = o ? d.componentOf(*o, cls, error) : nullptr;
        if (!c) return CommandResult::failed(error);
        // As a scene event would: behind the exception boundary (so the error is logged), and
        // the script is told the call did not go through.
        std::string failure;
        World::guarded(o, c, op.c_str(), [&] {
            try {
                callOperation(*c, op, arg);
            } catch (const std::exception& e) {
                failure = e.what();
                throw;
            }
        });
        return failure.empty() ? CommandResult::ok() : CommandResult::failed(failure);
    });
    addCommand("key", [](const ScriptLine& l, Driver& d) {
        std::optional<float> s = l.words.size() == 3 ? parseFloat(l.words[2]) : std::optional<float>(0);
        if (l.words.size() < 2 || l.words.size() > 3 || !s || *s < 0)
            return CommandResult::malformed("usage: key NAME [SECONDS]");
        d.pressKey(l.words[1], std::max(1, secondsToFrames(*s)));
        return CommandResult::ok();
    });
    addCommand("axis", [](const ScriptLine& l, Driver& d) {
        std::optional<float> v = l.words.size() >= 3 ? parseFloat(l.words[2]) : std::nullopt;
        std::optional<float> s = l.words.size() == 4 ? parseFloat(l.words[3]) : std::optional<float>(0);
        if (l.words.size() < 3 || l.words.size() > 4 || !v || !s || *s < 0)
            return CommandResult::malformed("usage: axis NAME VALUE [SECONDS]");
        std::optional<int> frames;
        if (l.words.size() == 4) frames = std::max(1, secondsToFrames(*s));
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
}

}  // namespace nd
