/*
 * Checks when the engine calls a component's callbacks and what survives disabling, deactivation,
 * destruction and a scene load. Tests build objects in a fresh world, advance it with frames(n) at
 * 1/60 s a frame, then compare the strings Recorder appended or the counters in Ticker. Recorder
 * writes through one static pointer shared by its instances, which the fixture aims at its own
 * list for the length of a test. Some effects are immediate and others wait for a frame, so where
 * frames() is called matters.
 */
#include <gtest/gtest.h>

#include "Probes.h"
#include "platform/core/KeepAlive.h"
#include "platform/core/Log.h"

using namespace nd;
using namespace ndtest;

namespace {

struct Lifecycle : ::testing::Test, EngineFixture {
    Calls calls;
    void SetUp() override { Recorder::log = &calls; }
    // The list is destroyed before the engine in the base class, so a callback during engine
    // teardown would otherwise append to a dead list.
    void TearDown() override { Recorder::log = nullptr; }
};

// Builds a tree the way the scene loader does: nothing is created until it is brought to life.
struct LoadedScene : SceneSource {
    std::function<void(World&)> builder;
    bool has(std::string_view) const override { return true; }
    bool build(std::string_view, World& w) override {
        builder(w);
        return true;
    }
};

TEST_F(Lifecycle, CreatedOnlyOnFirstActivation) {
    GameObject* parent = world.createObject("parent", nullptr, false);
    parent->setActive(false);
    GameObject* child = world.createObject("child", parent);
    child->addComponent<Recorder>();
    // The parent is inactive by now, so even being brought to life wakes nothing below it.
    world.bringToLife(parent);
    frames(2);
    EXPECT_TRUE(calls.empty()) << "an object inactive at load stays uncreated";

    parent->setActive(true);
    // Activation runs awake and enable inside setActive itself. Start needs a frame, so toggling
    // before one adds a disable and an enable but no start.
    EXPECT_EQ(calls, (Calls{"r:awake", "r:enable"}));
    parent->setActive(false);
    parent->setActive(true);
    frames(1);
    EXPECT_EQ(calls, (Calls{"r:awake", "r:enable", "r:disable", "r:enable", "r:start", "r:update"}))
        << "awake once, start once before the first update";
}

TEST_F(Lifecycle, StartPrecedesFirstUpdateAndDisabledSkipsUpdateOnly) {
    GameObject* o = world.createObject("o");
    auto* r = o->addComponent<Recorder>();
    frames(1);
    r->setEnabled(false);
    frames(1);
    // Switching back on leads to update with no second start; the frame spent disabled logged
    // nothing.
    r->setEnabled(true);
    frames(1);
    EXPECT_EQ(calls, (Calls{"r:awake", "r:enable", "r:start", "r:update", "r:disable", "r:enable",
                            "r:update"}));
}

TEST_F(Lifecycle, DisabledComponentStillGetsContactsAndKeepsItsSequences) {
    GameObject* o = world.createObject("o");
    auto* r = o->addComponent<Recorder>();
    auto* t = o->addComponent<Ticker>();
    t->startSequence(t->everyFrame());
    frames(1);
    r->setEnabled(false);
    t->setEnabled(false);
    calls.clear();
    GameObject* other = world.createObject("other");
    dispatchContact(*o, ContactKind::TriggerEnter, Contact{other});
    dispatchContact(*o, ContactKind::CollisionEnter, Contact{other});
    const int before = t->steps;
    frames(3);
    EXPECT_EQ(calls, (Calls{"r:triggerEnter", "r:collisionEnter"}));
    EXPECT_EQ(t->steps, before + 3);
}

TEST_F(Lifecycle, DeactivatingTheObjectStopsItsSequencesAndTimedCalls) {
    GameObject* o = world.createObject("o");
    auto* t = o->addComponent<Ticker>();
    t->startSequence(t->everyFrame());
    t->invoke("Tick", 0.5f);
    frames(1);
    // One frame has passed: the sequence stepped once and the 0.5 s call, due after 30 frames, is
    // still pending. The 60 frames after reactivation would reveal either one if it had merely
    // been paused.
    o->setActive(false);
    frames(60);
    o->setActive(true);
    frames(60);
    EXPECT_EQ(t->steps, 1);
    EXPECT_EQ(t->calls, 0);
    GameObject* other = world.createObject("other");
    calls.clear();
    o->addComponent<Recorder>();
    o->setActive(false);
    dispatchContact(*o, ContactKind::TriggerEnter, Contact{other});
    EXPECT_EQ(calls, (Calls{"r:awake", "r:enable", "r:disable"})) << "no contacts while inactive";
}

TEST_F(Lifecycle, SceneLoadDiscardsAllButKeptObjectsAndTheirOwn) {
    LoadedScene scene;
    Ticker* fresh = nullptr;
    scene.builder = [&](World& w) { fresh = w.createObject("fresh", nullptr, false)->addComponent<Ticker>(); };
    engine.scenes().setSource(&scene);

    GameObject* kept = world.createObject("kept");
    auto* keptTicker = kept->addComponent<Ticker>();
    world.keep(kept);
    GameObject* old = world.createObject("old");
    auto* oldTicker = old->addComponent<Ticker>();
    // The raw pointer dangles once the load discards the object, while the Ref can still be asked.
    Ref<GameObject> oldRef(old);
    for (Ticker* t : {keptTicker, oldTicker}) {
        t->startSequence(t->everyFrame());
        t->invokeRepeating("Tick", 0.1f, 0.1f);
    }
    frames(1);
    engine.scenes().load("Next");
    EXPECT_TRUE(oldRef) << "the load waits for the end of the frame";
    frames(1);
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(engine.scenes().activeScene(), "Next");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->created());
    EXPECT_EQ(world.roots().size(), 2u);
    const int steps = keptTicker->steps;
    frames(30);
    EXPECT_EQ(keptTicker->steps, steps + 30);
    // The 32 frames since the call was set up make about 0.53 s, so calls at 0.1, 0.2, 0.3, 0.4
    // and 0.5 s give 5.
    EXPECT_GE(keptTicker->calls, 5);
    // What is left is keptTicker's sequence: the old one went with its object and fresh started
    // none.
    EXPECT_EQ(engine.scheduler().sequenceCount(), 1u);
}

TEST_F(Lifecycle, LoadRequestedMidFrameHappensAtTheFrameEnd) {
    LoadedScene scene;
    scene.builder = [](World& w) { w.createObject("B", nullptr, false); };
    engine.scenes().setSource(&scene);
    // The requester is gone after the load, so what it saw lives outside it.
    static bool seenAfterRequest = false;
    // A local struct cannot use the test's automatic variables, hence the static. It keeps its
    // value if the test repeats in one process, so it is reset here.
    seenAfterRequest = false;
    struct Requester : Component {
        void update() override {
            Engine::current().scenes().load("B");
            seenAfterRequest = gameObject().alive();
        }
    };
    world.createObject("A")->addComponent<Requester>();
    world.createObject("A2")->addComponent<Recorder>();
    frames(1);
    EXPECT_TRUE(seenAfterRequest);
    EXPECT_EQ(engine.scenes().activeScene(), "B");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "r:update"), calls.end())
        << "components after the requester still ran this frame";
    ASSERT_EQ(world.roots().size(), 1u);
    EXPECT_EQ(world.roots()[0]->name(), "B");
}

TEST_F(Lifecycle, KeepAliveKeepsTheFirstAndDestroysLaterCopies) {
    // The flag is static and outlives each test's engine, so it is cleared at both ends to keep
    // tests independent.
    KeepAlive::created = false;
    GameObject* first = world.createObject("Prefs");
    first->addComponent<KeepAlive>();
    GameObject* second = world.createObject("Prefs");
    Ref<GameObject> secondRef(second);
    // The object is gone when addComponent returns, so second must not be used after this line.
    second->addComponent<KeepAlive>();
    EXPECT_FALSE(secondRef) << "a later copy destroys its object at once";
    EXPECT_TRUE(world.isKept(first));
    KeepAlive::created = false;
}

TEST_F(Lifecycle, RemovedObjectHandleIsEmptyAndUsingItLogsOneLine) {
    GameObject* target = world.createObject("Door");
    GameObject* user = world.createObject("User");
    auto* t = user->addComponent<Ticker>();
    auto* after = world.createObject("After")->addComponent<Ticker>();
    t->target.reset(target);
    after->target.reset(target);
    world.destroy(target);
    EXPECT_TRUE(t->target) << "removal waits for the frame's removal step";
    frames(1);
    EXPECT_FALSE(t->target);
    EXPECT_EQ(world.find("Door"), nullptr);

    Log::get().clearErrors();
    // UseTarget goes through the emptied Ref and fails; guarded turns that into one log line with
    // the object's path, the component type, the field and the lost target's name.
    World::guarded(user, t, "UseTarget", [&] { callOperation(*t, "UseTarget"); });
    // Tick does not touch target, so this ticker runs normally although it holds the same empty
    // handle.
    World::guarded(after->gameObject().alive() ? &after->gameObject() : nullptr, after, "Tick",
                   [&] { callOperation(*after, "Tick"); });
    ASSERT_EQ(Log::get().errors().size(), 1u);
    const std::string& line = Log::get().errors()[0];
    EXPECT_NE(line.find("/User"), std::string::npos) << line;
    EXPECT_NE(line.find("Ticker"), std::string::npos) << line;
    EXPECT_NE(line.find("Ticker.target"), std::string::npos) << line;
    EXPECT_NE(line.find("'Door' was removed"), std::string::npos) << line;
    EXPECT_EQ(after->calls, 1) << "the next callback still runs";
}

TEST_F(Lifecycle, ExceptionInUpdateIsContainedAndTheFrameGoesOn) {
    struct Thrower : Component {
        Ref<GameObject> missing;
        void update() override { missing->setActive(false); }
    };
    // Created first, so it updates first, and its failure comes before the good component's update
    // in each frame.
    world.createObject("bad")->addComponent<Thrower>();
    world.createObject("good")->addComponent<Recorder>();
    Log::get().clearErrors();
    frames(2);
    // Two frames give two errors: a component that failed once is still updated in the next frame.
    EXPECT_EQ(Log::get().errors().size(), 2u);
    EXPECT_NE(Log::get().errors()[0].find("not set"), std::string::npos);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r:update"), 2);
}

TEST_F(Lifecycle, PerFrameCallsRunInCreationOrder) {
    // The id is set after addComponent, so awake and enable were already logged under the default
    // "r"; the clear below drops them with the first frame's entries.
    for (const char* id : {"a", "b", "c"}) world.createObject(id)->addComponent<Recorder>()->id = id;
    frames(1);
    calls.clear();
    frames(1);
    EXPECT_EQ(calls, (Calls{"a:update", "b:update", "c:update"}));
}

}  // namespace
