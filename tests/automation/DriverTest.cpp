/*
 * Runs driver scripts against a small scene built in code and checks the returned counts, the exit
 * code and the printed text. A script line travels from runScriptText to the scene that Rooms
 * builds, or through a hook to the fixture, whose key list, preference map and internet flag
 * record or supply the values. Class, field and operation names resolve through the registration
 * of Lamp, so that block, the paths made in Rooms and the script texts have to change together. A
 * scene must be loaded before a line can use its paths. Logged errors live in a process-wide log,
 * so a test that reads them clears it first.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "platform/animation/Animator.h"
#include "platform/automation/Driver.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"

namespace {

struct Lamp : nd::Component {
    bool on = false;
    std::int32_t presses = 0;
    float brightness = 0.5f;
    std::string label = "hall";
    // Rooms leaves this unset on purpose of the checks: it reads as null in a script, and Break
    // fails on it.
    nd::Ref<nd::GameObject> bulb;
    void Toggle() {
        on = !on;
        ++presses;
    }
    // Takes tenths, so 7 gives 0.7. A float holds that only approximately, yet the script's `==
    // 0.7` has to match it.
    void SetLevel(int v) { brightness = float(v) / 10; }
    // Following the unset reference ends as a failed command with "Lamp.bulb: not set", and the
    // same name reaches the error log, where `expect log` looks for it.
    void Break() { bulb->setActive(false); }
    void update() override {
        if (on) brightness += 0;  // keeps it in the per-frame list
    }
};

}  // namespace

// Scripts can reach only what is registered here; `Explode` and `colour` are absent, and the
// failure table relies on that.
ND_COMPONENT(Lamp) {
    r.field("on", &Lamp::on)
        .field("presses", &Lamp::presses)
        .field("brightness", &Lamp::brightness)
        .field("label", &Lamp::label)
        .field("bulb", &Lamp::bulb)
        .op("Toggle", &Lamp::Toggle)
        .op("SetLevel", &Lamp::SetLevel)
        .op("Break", &Lamp::Break);
}

namespace {

struct Rooms : nd::SceneSource {
    bool has(std::string_view name) const override { return name == "Hall" || name == "Attic"; }
    // Both scenes get the same content under a root named after the scene, which is why the paths
    // start with /Hall.
    bool build(std::string_view name, nd::World& w) override {
        nd::GameObject* root = w.createObject(std::string(name), nullptr, false);
        nd::GameObject* lamp = w.createObject("Lamp", root);
        lamp->addComponent<Lamp>();
        nd::GameObject* off = w.createObject("Off", root);
        off->setActive(false);
        // Two siblings with one name make /Hall/Twin ambiguous, so a check on it must fail as a
        // duplicate; even `expect gone` may not treat it as absent.
        w.createObject("Twin", root);
        w.createObject("Twin", root);
        nd::AnimatorState sit, idle;
        sit.name = "Sit";
        sit.trigger = "sit";
        idle.name = "Idle";
        // Idle stands second and has no trigger, yet it is the state the animator test finds after
        // the first advance.
        w.createObject("Dog", root)->addComponent<nd::Animator>()->states = {sit, idle};
        return true;
    }
};

struct DriverFixture : ::testing::Test {
    nd::Engine engine;
    Rooms rooms;
    std::map<std::string, int> prefs{{"level", 4}};
    std::vector<std::string> keyEvents;
    bool internet = true;
    // Hooks go by position: key, axis, preference and internet. The axis hook is null because no
    // script here moves a stick.
    nd::Driver driver{engine, nd::DriverHooks{
                                  [this](const std::string& k, bool down) {
                                      keyEvents.push_back(k + (down ? " down" : " up"));
                                  },
                                  nullptr,
                                  [this](const std::string& k) -> std::optional<int> {
                                      // An absent key gives nullopt rather than a number, and
                                      // `expect pref missing == 0` shows that the driver then
                                      // compares it as 0.
                                      auto it = prefs.find(k);
                                      if (it == prefs.end()) return std::nullopt;
                                      return it->second;
                                  },
                                  [this](bool on) { internet = on; }}};
    std::ostringstream out;
    void SetUp() override { engine.scenes().setSource(&rooms); }
    // Output from successive runs piles up in `out`; a test that must see one run alone clears it
    // first.
    nd::ScriptResult run(const std::string& script) { return driver.runScriptText(script, out); }
};

TEST_F(DriverFixture, PassingScriptClosesWithCountsAndExitZero) {
    const auto r = run(R"(# a comment
scene Hall
expect scene Hall
expect active /Hall/Lamp true
expect active /Hall/Off false
expect gone /Hall/Nowhere
expect position /Hall/Lamp y == 0
expect position /Hall/Lamp x < 1
call /Hall/Lamp Lamp.Toggle
call /Hall/Lamp Lamp.SetLevel 7
expect field /Hall/Lamp Lamp.on == true
expect field /Hall/Lamp Lamp.presses >= 1
expect field /Hall/Lamp Lamp.brightness == 0.7
expect field /Hall/Lamp Lamp.label != kitchen
expect field /Hall/Lamp Lamp.bulb == null
expect pref level == 4
expect pref missing == 0
expect timescale 1
internet off
run 0.5
frames 3
)");
    // The 14 are the `expect` lines. The comment, scene, calls, internet switch and waits are not
    // counted.
    EXPECT_EQ(r.passed, 14) << out.str();
    EXPECT_EQ(r.failed, 0) << out.str();
    EXPECT_EQ(r.exitCode(), 0);
    EXPECT_FALSE(internet);
    // One frame for the scene load, 30 for half a second at 60 frames a second, and 3 asked for
    // directly: 34.
    EXPECT_EQ(engine.time().frameCount, 1u + 30 + 3);
    EXPECT_NE(out.str().find("14 passed, 0 failed\n"), std::string::npos);
}

TEST_F(DriverFixture, FailuresAndMalformedLinesNameTheirLineAndSetTheExitCode) {
    struct Case {
        std::string line;
        std::string message;
    };
    // Each message is a part of the expected text. The table mixes checks that do not hold, paths
    // and names that do not resolve, and lines that cannot be parsed; all of them must count as
    // one failure. `pref level > 4` tests the boundary, as the stored value is exactly 4.
    const std::vector<Case> cases = {
        {"expect active /Hall/Lamp false", "is active"},
        {"expect active /Hall/Nowhere true", "unknown path /Hall/Nowhere"},
        {"expect active /Hall/Twin true", "duplicate path /Hall/Twin"},
        {"call /Hall/Lamp Lamp.Explode", "no operation 'Explode'"},
        {"call /Hall/Lamp Lamp.SetLevel", "needs an int argument"},
        {"call /Hall/Lamp Lamp.Break", "Lamp.bulb: not set"},
        {"call /Hall/Lamp Sofa.Sit", "unknown class Sofa"},
        {"expect field /Hall/Lamp Lamp.colour == 1", "no field 'colour'"},
        {"expect field /Hall/Lamp Lamp.label < 3", "needs numbers"},
        {"expect scene Attic", "the scene is Hall"},
        {"expect gone /Hall/Lamp", "/Hall/Lamp is still there"},
        {"expect gone /Hall/Twin", "duplicate path /Hall/Twin"},
        {"expect position /Hall/Lamp y > 1", "/Hall/Lamp y is 0"},
        {"expect position /Hall/Nowhere y > 1", "unknown path /Hall/Nowhere"},
        {"expect position /Hall/Lamp w > 1", "usage: expect position PATH x|y|z OP VALUE"},
        {"expect pref level > 4", "pref level is 4"},
        {"frames many", "usage: frames N"},
        {"expect active \"/Hall/Lamp true", "unterminated quote"},
        {"dance", "unknown command dance"},
        {"tap /Hall/Lamp", "tap is not available"},
        {"expect log nothing like this", "no error line contains"},
        {"expect animator /Hall/Dog Sit", "/Hall/Dog is in state "},
        {"expect animator /Hall/Lamp Idle", "/Hall/Lamp has no Animator"},
        {"expect animator /Hall/Dog", "usage: expect animator PATH STATE"},
    };
    for (const Case& c : cases) {
        out.str("");
        const auto r = run("scene Hall\n\n" + c.line + "\n");
        EXPECT_EQ(r.failed, 1) << c.line;
        EXPECT_EQ(r.exitCode(), 1) << c.line;
        EXPECT_NE(out.str().find("line 3: "), std::string::npos) << c.line << "\n" << out.str();
        EXPECT_NE(out.str().find(c.message), std::string::npos) << c.line << "\n" << out.str();
        EXPECT_NE(out.str().find("0 passed, 1 failed"), std::string::npos) << out.str();
    }
}

TEST_F(DriverFixture, AnAnimatorIsExpectedInTheStateItShows) {
    ASSERT_EQ(run("scene Hall\n").failed, 0) << out.str();
    auto* dog = engine.world().resolvePath("/Hall/Dog")[0]->getComponent<nd::Animator>();
    // The fixture adds no systems to the engine, so the test advances the animator by hand before
    // asking for its state.
    dog->advance(0.1f);
    const auto r = run("expect animator /Hall/Dog Idle\n");
    EXPECT_EQ(r.passed, 1) << out.str();
    ASSERT_TRUE(dog->play("Sit"));
    // The same script asks for both states, so one check passes and the other must fail by naming
    // the state really shown.
    const auto sat = run("expect animator /Hall/Dog Sit\nexpect animator /Hall/Dog Idle\n");
    EXPECT_EQ(sat.passed, 1) << out.str();
    EXPECT_NE(out.str().find("/Hall/Dog is in state Sit"), std::string::npos) << out.str();
}

TEST_F(DriverFixture, KeysAreHeldForTheirFramesAndLogLinesAreReadSinceTheLastCheck) {
    // Errors left by earlier tests, such as the Break case in the table, could otherwise satisfy
    // the first `expect log`.
    nd::Log::get().clearErrors();
    const auto r = run(R"(scene Hall
key F
frames 2
key LeftShift 0.1
frames 10
call /Hall/Lamp Lamp.Break
expect log Lamp.bulb
expect log Lamp.bulb
)");
    EXPECT_EQ(r.passed, 1) << out.str();
    EXPECT_EQ(r.failed, 2) << out.str();  // the failed call, and the second log check finds nothing new
    // A key without a time is up again within the 2 frames that follow. 0.1 s is 6 frames, so
    // LeftShift is released well inside the next 10.
    EXPECT_EQ(keyEvents, (std::vector<std::string>{"F down", "F up", "LeftShift down", "LeftShift up"}));
}
}  // namespace
