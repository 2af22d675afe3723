// A small scene with every field kind, nested prefabs with overrides and forward references,
// loaded through the scene manager and read back.
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scenefile/SceneFileLoader.h"
#include "platform/scenefile/SceneLibrary.h"

using namespace nd;
using sftest::Door;
using sftest::Holder;
using sftest::Mode;
using sftest::SlidingDoor;

namespace {

// "Grip" has no leading slash, so it is looked up inside the knob's own instance. Under FrontDoor
// that is /Level/FrontDoor/Closed/Knob/Grip, two prefab levels deep.
const char* kKnob = R"({ "object": { "name": "Knob",
    "components": [ { "class": "Holder", "fields": { "target": "Grip", "label": "knob" } } ],
    "children": [ { "name": "Grip" } ] } })";

// "target" and "door" hold the same path, "Closed", but one field takes the object and the other a
// component on it. Both speeds are 1 so that an override shows: FrontDoor turns the SlidingDoor's
// 1 into 2.5, BackDoor turns the Holder's 1 into 7.
const char* kDoorPair = R"({ "object": { "name": "DoorPair", "tag": "Doors",
    "components": [ { "class": "Holder", "fields": {
        "target": "Closed", "door": "Closed", "items": ["", "Open", "/Level/Marker"], "speed": 1 } } ],
    "children": [
        { "name": "Closed", "components": [ { "class": "SlidingDoor", "fields": { "speed": 1 } } ],
          "children": [ { "prefab": "knob" } ] },
        { "name": "Open", "active": false } ] } })";

// Controller stands before Later on purpose: "/Later/Thing" names an object that comes further
// down the text, so references cannot be settled while the objects are read in order. An override
// with a "path" changes an object below the instance root; BackDoor's second one has no path and
// changes the root itself. "count" and the last of "numbers" are the two limits of a 32-bit
// integer.
const char* kRoundTripScene = R"({ "objects": [
    { "name": "Level", "tag": "Level",
      "transform": { "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2] },
      "children": [
        { "name": "Marker" },
        { "prefab": "door_pair", "name": "FrontDoor", "transform": { "position": [5, 0, 0] },
          "overrides": [
            { "path": "Closed", "tag": "Door", "components": { "SlidingDoor": { "speed": 2.5 } } } ],
          "children": [ { "name": "Bell" } ] },
        { "prefab": "door_pair", "name": "BackDoor", "active": false,
          "overrides": [
            { "path": "Open", "active": true, "transform": { "rotation": [0, 0, 90] } },
            { "components": { "Holder": { "speed": 7, "items": [] } } } ] } ] },
    { "name": "Controller", "components": [ { "class": "Holder", "enabled": false, "fields": {
        "flag": true, "count": -2147483648, "speed": 0.25, "label": "hello",
        "offset": [1, -2, 3.5], "tint": [0.5, 0.25, 1], "mode": "Snap",
        "target": "/Later/Thing", "door": "Level/FrontDoor/Closed",
        "items": ["/Level/Marker", null, "/Later"], "numbers": [1, 2, 2147483647],
        "hint": { "text": "look up", "level": 3, "marker": "/Level/Marker" },
        "hints": [ { "text": "a" }, { "level": 9 } ],
        "onUse": [ { "target": "/Level/FrontDoor/Closed", "call": "Door.OpenTo", "arg": 3 },
                   { "target": "/Level/BackDoor/Closed", "call": "SlidingDoor.Open" } ] } } ] },
    { "name": "Later", "children": [ { "name": "Thing", "active": false } ] } ] })";

// Loads the scene anew for each test, so a test may change it, as EveryFieldKind does by invoking
// onUse, without touching the next one.
struct RoundTrip : ::testing::Test {
    Engine engine;
    World& world = engine.world();
    SceneLibrary library;

    void SetUp() override {
        // The log is shared by the whole process, so errors left by an earlier test would fail the
        // comparison at the end of SetUp.
        Log::get().clearErrors();
        // These names are what the "prefab" keys refer to: door_pair asks for "knob", the scene
        // asks for "door_pair".
        library.addPrefabText("knob", kKnob);
        library.addPrefabText("door_pair", kDoorPair);
        library.addText("Round", kRoundTripScene);
        engine.scenes().setSource(&library);
        ASSERT_TRUE(engine.scenes().loadNow("Round"));
        // Comparing with an empty list, instead of asking whether it is empty, makes a failure
        // print the messages. A fatal failure here also keeps the test body from running on a
        // half-loaded scene.
        ASSERT_EQ(Log::get().errors(), std::vector<std::string>{});
    }
    // A path must lead to exactly one object: none and two both record a failure. With none the
    // result is null, with several it is the first, so the caller can go on.
    GameObject* at(std::string_view path) {
        const auto found = world.resolvePath(path);
        EXPECT_EQ(found.size(), 1u) << path;
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    T* component(std::string_view path) {
        // A missing object gives null, after at() has already recorded the failure with its path.
        GameObject* o = at(path);
        return o ? o->getComponent<T>() : nullptr;
    }
};

// The tolerance applies to the distance between the two points, not to each axis. Exact comparison
// would fail on rotated values, since the sine and cosine of a quarter turn are rounded.
void expectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-5)
        << actual.x << "," << actual.y << "," << actual.z;
}

}  // namespace

TEST_F(RoundTrip, HierarchyTransformTagsAndActiveFlags) {
    GameObject* level = at("/Level");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->tag(), "Level");
    expectNear(level->transform().position(), {1, 2, 3});
    // The file's [0, 90, 0] is read as degrees: a quarter turn about y takes the forward axis to
    // +x.
    expectNear(level->transform().forward(), {1, 0, 0});
    expectNear(level->transform().localScale(), {2, 2, 2});
    std::vector<std::string> children;
    // The names are compared as a list, so file order counts too: a plain object and two prefab
    // instances keep their places, and the instances carry their own names instead of DoorPair.
    for (GameObject* c : level->children()) children.push_back(c->name());
    EXPECT_EQ(children, (std::vector<std::string>{"Marker", "FrontDoor", "BackDoor"}));
    // Controller has no "tag" key, so this is the default.
    EXPECT_EQ(at("/Controller")->tag(), "Untagged");
    EXPECT_TRUE(at("/Level/Marker")->activeInHierarchy()) << "the scene manager brought it to life";
    EXPECT_FALSE(at("/Later/Thing")->activeSelf());
}

TEST_F(RoundTrip, PrefabInstancesTakeTheirKeysOverridesAndChildren) {
    GameObject* front = at("/Level/FrontDoor");
    ASSERT_TRUE(front);
    EXPECT_EQ(front->tag(), "Doors") << "kept from the prefab root";
    // The position in the file is relative to the parent, so Level's scale of 2 and its rotation
    // leave these numbers as written.
    expectNear(front->transform().localPosition(), {5, 0, 0});
    // Closed and Open come from the prefab, Bell from the instance's own "children".
    ASSERT_EQ(front->children().size(), 3u);
    EXPECT_EQ(front->children()[2]->name(), "Bell") << "children are appended";
    EXPECT_EQ(at("/Level/FrontDoor/Closed")->tag(), "Door");
    EXPECT_FLOAT_EQ(component<SlidingDoor>("/Level/FrontDoor/Closed")->speed, 2.5f);
    EXPECT_FALSE(at("/Level/FrontDoor/Open")->activeSelf());

    // The instance's "active" key reaches its root alone. Open is switched on by its override
    // although its parent is off, which is why its own flag is checked below and not its state in
    // the hierarchy.
    EXPECT_FALSE(at("/Level/BackDoor")->activeSelf());
    EXPECT_EQ(at("/Level/BackDoor/Closed")->tag(), "Untagged") << "overrides are per instance";
    EXPECT_FLOAT_EQ(component<SlidingDoor>("/Level/BackDoor/Closed")->speed, 1);
    EXPECT_TRUE(at("/Level/BackDoor/Open")->activeSelf());
    expectNear(at("/Level/BackDoor/Open")->transform().localEulerAngles(), {0, 0, 90});
    // The prefab has 1 here; the override without a path put 7 on the root's Holder.
    EXPECT_FLOAT_EQ(component<Holder>("/Level/BackDoor")->speed, 7);
    EXPECT_TRUE(component<Holder>("/Level/BackDoor")->items.empty()) << "an override replaces";
}

TEST_F(RoundTrip, RelativeReferencesStayInsideTheirOwnInstance) {
    // Both instances hold objects of the same names. A lookup by name over the whole scene would
    // give both doors the same Closed, so one pass of this loop would fail.
    for (const std::string door : {"/Level/FrontDoor", "/Level/BackDoor"}) {
        SCOPED_TRACE(door);
        Holder* h = component<Holder>(door);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->target.tryGet(), at(door + "/Closed"));
        EXPECT_EQ(h->door.tryGet(), component<SlidingDoor>(door + "/Closed"))
            << "a reference to Door takes the SlidingDoor";
        EXPECT_EQ(component<Holder>(door + "/Closed/Knob")->target.tryGet(),
                  at(door + "/Closed/Knob/Grip"))
            << "a nested prefab's paths start at its own instance";
    }
    Holder* front = component<Holder>("/Level/FrontDoor");
    ASSERT_EQ(front->items.size(), 3u);
    EXPECT_EQ(front->items[0].tryGet(), at("/Level/FrontDoor")) << "\"\" is the instance root";
    EXPECT_EQ(front->items[1].tryGet(), at("/Level/FrontDoor/Open"));
    // The leading slash leaves the instance: Marker is a sibling of FrontDoor, not a part of it.
    EXPECT_EQ(front->items[2].tryGet(), at("/Level/Marker"));
}

TEST_F(RoundTrip, EveryFieldKind) {
    Holder* h = component<Holder>("/Controller");
    ASSERT_TRUE(h);
    EXPECT_FALSE(h->enabled());
    EXPECT_TRUE(h->flag);
    // Written as a subtraction because 2147483648 does not fit an int, so the minimum cannot be
    // spelled as one int literal.
    EXPECT_EQ(h->count, -2147483647 - 1);
    EXPECT_FLOAT_EQ(h->speed, 0.25f);
    EXPECT_EQ(h->label, "hello");
    expectNear(h->offset, {1, -2, 3.5f});
    EXPECT_EQ(h->tint, (Color{0.5f, 0.25f, 1, 1})) << "alpha defaults to 1";
    EXPECT_EQ(h->mode, Mode::Snap);
    EXPECT_EQ(h->target.tryGet(), at("/Later/Thing")) << "a forward reference";
    // The file gives this path without a leading slash. Controller belongs to no prefab instance,
    // so the path starts at the top of the scene.
    EXPECT_EQ(h->door.tryGet(), component<SlidingDoor>("/Level/FrontDoor/Closed"));
    ASSERT_EQ(h->items.size(), 3u);
    EXPECT_EQ(h->items[0].tryGet(), at("/Level/Marker"));
    // A null entry keeps its slot; dropping it would move Later to index 1 and leave two items.
    EXPECT_EQ(h->items[1].tryGet(), nullptr);
    EXPECT_EQ(h->items[2].tryGet(), at("/Later"));
    EXPECT_EQ(h->numbers, (std::vector<std::int32_t>{1, 2, 2147483647}));
    EXPECT_EQ(h->hint.text, "look up");
    EXPECT_EQ(h->hint.level, 3);
    EXPECT_EQ(h->hint.marker.tryGet(), at("/Level/Marker"));
    ASSERT_EQ(h->hints.size(), 2u);
    EXPECT_EQ(h->hints[0].text, "a");
    EXPECT_EQ(h->hints[1].level, 9);

    // The first call names Door, the base type, and passes 3 to a SlidingDoor; the second passes
    // no argument. BackDoor is inactive, and the call still reaches its door.
    h->onUse.invoke();
    EXPECT_EQ(component<SlidingDoor>("/Level/FrontDoor/Closed")->openedTo, 3);
    EXPECT_EQ(component<SlidingDoor>("/Level/BackDoor/Closed")->opened, 1);
    EXPECT_EQ(Log::get().errors(), std::vector<std::string>{});
}

// Uses the loader without the scene manager to show where its work ends: it builds the objects and
// lists the roots, and bringToLife() is the separate step that puts them to work.
TEST(SceneFileLoader, BuildsTreesThatWaitForTheSceneManager) {
    Engine engine;
    std::vector<SceneError> errors;
    SceneLibrary library;
    SceneFileLoader loader(engine.world(), library, errors);
    ASSERT_TRUE(loader.loadText("t.json", R"({"objects": [{"name": "A",
        "components": [{"class": "Holder"}], "children": [{"name": "B"}]}]})"));
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(loader.roots().size(), 1u);
    // The tree must be reached through roots(), since a lookup in the world does not find it
    // before it is brought to life.
    GameObject* a = loader.roots()[0];
    EXPECT_FALSE(a->inScene());
    EXPECT_FALSE(a->getComponent<Holder>()->created()) << "no game code runs while loading";
    EXPECT_EQ(engine.world().find("A"), nullptr);
    engine.world().bringToLife(a);
    EXPECT_TRUE(a->getComponent<Holder>()->created());
}
