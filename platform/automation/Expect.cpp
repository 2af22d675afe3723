// The driver's checks: expect active | gone | position | field | animator | pref | scene |
// timescale | log.
#include <charconv>
#include <cmath>

#include "platform/automation/Driver.h"
#include "platform/animation/Animator.h"
#include "platform/automation/FieldValue.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace nd {

namespace {

// The reason is used only when the check does not hold, so callers word it as what was found
// instead of what was wanted.
CommandResult verdict(bool ok, const std::string& why) {
    return ok ? CommandResult::passed() : CommandResult::failed(why);
}

// A comparison that cannot be evaluated, such as an unknown operator or an order test on a text,
// comes back malformed; one that is evaluated and does not hold comes back failed with the actual
// reading, as in "//Player x is 2.500000".
CommandResult compare(const FieldValue& actual, const std::string& op, const std::string& want,
                      const std::string& what) {
    std::string error;
    std::optional<bool> ok = compareValues(actual, op, want, error);
    if (!ok) return CommandResult::malformed(error);
    return verdict(*ok, what + " is " + actual.text);
}

}  // namespace

// The second word picks the check. Each branch tests the word count before it indexes further
// words, so a short line is malformed instead of reading past the vector. A path that does not
// resolve is a failure, not a malformed line, because the line itself is well formed.
CommandResult Driver::expect(const ScriptLine& l) {
    const std::vector<std::string>& w = l.words;
    const std::string kind = w.size() > 1 ? w[1] : "";
    std::string error;

    if (kind == "active") {
        if (w.size() != 4 || (w[3] != "true" && w[3] != "false"))
            return CommandResult::malformed("usage: expect active PATH true|false");
        GameObject* o = resolve(w[2], error);
        if (!o) return CommandResult::failed(error);
        const bool want = w[3] == "true";
        return verdict(o->activeInHierarchy() == want,
                       w[2] + (o->activeInHierarchy() ? " is active" : " is not active"));
    }
    if (kind == "gone") {
        if (w.size() != 3) return CommandResult::malformed("usage: expect gone PATH");
        // Here the result of resolve is read the other way round: finding an object fails the
        // check. The check passes on the error text alone, so the "unknown path" prefix has to
        // stay the same in resolve and here.
        GameObject* o = resolve(w[2], error);
        if (o) return CommandResult::failed(w[2] + " is still there");
        // Several objects at that path are still there too.
        if (error.rfind("unknown path", 0) != 0) return CommandResult::failed(error);
        return CommandResult::passed();
    }
    if (kind == "position") {
        const std::string axes = "xyz";
        // The position in "xyz" doubles as the vector index: y gives 1, while w or a longer word
        // gives npos and ends in the usage message.
        const auto axis = w.size() == 6 && w[3].size() == 1 ? axes.find(w[3][0]) : std::string::npos;
        if (axis == std::string::npos)
            return CommandResult::malformed("usage: expect position PATH x|y|z OP VALUE");
        GameObject* o = resolve(w[2], error);
        if (!o) return CommandResult::failed(error);
        FieldValue v;
        v.number = o->transform().position()[int(axis)];
        v.text = std::to_string(*v.number);
        return compare(v, w[4], w[5], w[2] + " " + w[3]);
    }
    if (kind == "field") {
        // The first dot splits the word: "Door.open" gives class "Door" and field "open".
        const auto dot = w.size() == 6 ? w[3].find('.') : std::string::npos;
        if (dot == std::string::npos)
            return CommandResult::malformed("usage: expect field PATH Class.field OP VALUE");
        GameObject* o = resolve(w[2], error);
        // When the path did not resolve, componentOf is skipped, so the message from resolve is
        // still in error for the shared return below.
        Component* c = o ? componentOf(*o, w[3].substr(0, dot), error) : nullptr;
        if (!c) return CommandResult::failed(error);
        std::optional<FieldValue> v = readField(*c, w[3].substr(dot + 1), error);
        if (!v) return CommandResult::failed(error);
        return compare(*v, w[4], w[5], w[3]);
    }
    if (kind == "animator") {
        if (w.size() != 4) return CommandResult::malformed("usage: expect animator PATH STATE");
        GameObject* o = resolve(w[2], error);
        if (!o) return CommandResult::failed(error);
        const Animator* a = o->getComponent<Animator>();
        if (!a) return CommandResult::failed(w[2] + " has no Animator");
        const std::string& state = a->currentState();
        return verdict(state == w[3],
                       w[2] + " is in state " + (state.empty() ? "(none)" : state));
    }
    if (kind == "pref") {
        if (w.size() != 5) return CommandResult::malformed("usage: expect pref KEY OP VALUE");
        // Calling an empty std::function would throw, so a driver wired without this hook reports
        // a failure instead.
        if (!hooks_.pref) return CommandResult::failed("stored settings are not available");
        std::optional<int> stored = hooks_.pref(w[2]);
        FieldValue v;
        // A key with nothing stored compares as 0, so "== 0" passes for it too; only the text in a
        // failure message tells the two apart.
        v.number = stored.value_or(0);
        v.text = stored ? std::to_string(*stored) : "unset (0)";
        return compare(v, w[3], w[4], "pref " + w[2]);
    }
    if (kind == "scene") {
        if (w.size() != 3) return CommandResult::malformed("usage: expect scene NAME");
        const std::string& active = engine_.scenes().activeScene();
        return verdict(active == w[2], "the scene is " + (active.empty() ? "(none)" : active));
    }
    if (kind == "timescale") {
        float want = 0;
        // A null end marks a wrong word count and keeps the parse below from running, so w[2] is
        // not touched when it is absent.
        const char* end = w.size() == 3 ? w[2].data() + w[2].size() : nullptr;
        const bool parsed = end && [&] {
            const auto [stop, ec] = std::from_chars(w[2].data(), end, want);
            // The whole word must be consumed: "0.5x" stops at the x and is refused.
            return ec == std::errc() && stop == end && std::isfinite(want);
        }();
        if (!parsed) return CommandResult::malformed("usage: expect timescale VALUE (a number)");
        const float scale = engine_.time().timeScale;
        return verdict(std::fabs(scale - want) < 1e-6f, "the time scale is " + std::to_string(scale));
    }
    if (kind == "log") {
        if (w.size() < 3) return CommandResult::malformed("usage: expect log TEXT");
        const std::string text = l.rest(2);
        const auto& errors = Log::get().errors();
        bool found = false;
        // Only errors logged since the previous log check are searched, starting at the mark it
        // left.
        for (std::size_t i = std::min(logMark_, errors.size()); i < errors.size() && !found; ++i)
            found = errors[i].find(text) != std::string::npos;
        // The mark moves to the end whether or not the text was found. With the mark at 2 and five
        // errors logged, a match at index 3 still sets it to 5, so the error at index 4 cannot
        // satisfy a later check.
        logMark_ = errors.size();
        return verdict(found, "no error line contains '" + text + "'");
    }
    return CommandResult::malformed("unknown expectation '" + kind + "'");
}

}  // namespace nd
