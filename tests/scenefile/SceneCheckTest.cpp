// The content check over a scenes folder, and scene names that must not leave it.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "TempFolder.h"
#include "TestComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scenefile/SceneCheck.h"
#include "platform/scenefile/SceneLibrary.h"

using namespace nd;

namespace {

// Belongs with kGoodScene below, which places the prefab by its file name "door". A test that
// writes that scene also has to write this text to prefabs/door.json, or the reference has nothing
// to resolve to.
const char* kDoorPrefab = R"({"object": {"name": "Door", "components": [{"class": "SlidingDoor"}]}})";
const char* kGoodScene = R"({"objects": [{"prefab": "door", "name": "Front"}]})";

// A closing newline adds no empty element: "a\nb\n" gives two lines. That is why back() on a
// report is its summary line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// A component whose `target` every scene must set; `spare` may stay empty.
struct Watcher : nd::Component {
    Ref<GameObject> target;
    Ref<GameObject> spare;
};

}  // namespace

// required() applies to the field named just before it, so target is required and spare is not.
// Scene text refers to the class by the name given here.
ND_COMPONENT(Watcher) { r.field("target", &Watcher::target).required().field("spare", &Watcher::spare); }

// A prefab leaves its references to the rest of the screen to the scene that places it; the
// scene is where an unset one is reported.
TEST(CheckScenes, RequiredReferencesLeftUnsetByAScene) {
    sftest::TempFolder dir;
    dir.write("scenes/prefabs/watch.json",
              R"({"object": {"name": "Watch", "components": [{"class": "Watcher"}]}})");
    dir.write("scenes/Unset.json", R"({"objects": [{"name": "Group", "children": [
        {"prefab": "watch"}]}]})");
    // The override fills target from the placing scene, so the same prefab is complete here and
    // incomplete in Unset.json.
    dir.write("scenes/Set.json", R"({"objects": [{"name": "Tree"}, {"prefab": "watch",
        "overrides": [{"components": {"Watcher": {"target": "/Tree"}}}]}]})");
    std::ostringstream out;
    EXPECT_EQ(checkScenes(dir.path() / "scenes", out), 1);
    EXPECT_EQ(lines(out.str()), (std::vector<std::string>{
                                    "scenes/Unset.json: /Group/Watch: Watcher.target: required "
                                    "reference not set",
                                    "2 scene files, 1 error"}));
}

// A level root names the level screen around it by absolute paths: they are checked where a
// scene places the root, and only a root that no scene places is held to them on its own.
TEST(CheckScenes, LevelRootsReferToTheScreenThatPlacesThem) {
    sftest::TempFolder dir;
    // The two roots are placed by bare name although their files lie in scenes/levels. Level03 is
    // written below but left out here, which makes it the root that no scene places.
    dir.write("scenes/Screen.json", R"({"objects": [{"name": "Tree"}, {"name": "Levels",
        "children": [{"prefab": "Level01"}, {"prefab": "Level02"}]}]})");
    // A printf format: target is fixed at "/Tree" and the single %s sets spare. Any other percent
    // sign added to this text would have to be doubled.
    const char* root = R"({"object": {"name": "L", "components": [{"class": "Watcher",
        "fields": {"target": "/Tree", "spare": "%s"}}]}})";
    // snprintf cuts off what does not fit, which would leave broken JSON, so a longer template
    // needs a larger buffer.
    char text[256];
    std::snprintf(text, sizeof text, root, "/Tree");
    dir.write("scenes/levels/Level01.json", text);
    std::snprintf(text, sizeof text, root, "/Bush");
    dir.write("scenes/levels/Level02.json", text);
    std::snprintf(text, sizeof text, root, "/Tree");
    dir.write("scenes/levels/Level03.json", text);
    std::ostringstream out;
    EXPECT_EQ(checkScenes(dir.path() / "scenes", out), 1);
    // Level01 finds /Tree in Screen and is clean. Level02 finds its target there but not /Bush:
    // one error, since an optional reference must still resolve once it is set. Level03 stands
    // alone without a Tree, so both its fields fail, giving 1 + 2 = 3. Only Screen.json counts as
    // a scene file.
    EXPECT_EQ(lines(out.str()),
              (std::vector<std::string>{
                  R"(scenes/levels/Level02.json: /object/components/0/fields/spare: unresolved reference "/Bush")",
                  R"(scenes/levels/Level03.json: /object/components/0/fields/target: unresolved reference "/Tree")",
                  R"(scenes/levels/Level03.json: /object/components/0/fields/spare: unresolved reference "/Tree")",
                  "1 scene file, 3 errors"}));
}

TEST(CheckScenes, ReportsEveryErrorOnceAndFails) {
    sftest::TempFolder dir;
    dir.write("scenes/Good.json", kGoodScene);
    dir.write("scenes/Bad.json", R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]},
        {"prefab": "broken"}]})");
    // A second scene placing the same broken prefab: its error must still be reported once,
    // against the prefab's own file.
    dir.write("scenes/Also Bad.json", R"({"objects": [{"prefab": "broken"}]})");
    dir.write("scenes/prefabs/door.json", kDoorPrefab);
    dir.write("scenes/prefabs/broken.json", R"({"object": {"name": "X", "components": [
        {"class": "Holder", "fields": {"speed": "fast"}}]}})");
    dir.write("scenes/notes.txt", "not a scene");
    std::ostringstream out;
    EXPECT_EQ(checkScenes(dir.path() / "scenes", out), 1);
    std::vector<std::string> got = lines(out.str());
    // An ASSERT, because back() and pop_back() below are undefined on an empty vector.
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back(), "3 scene files, 2 errors");
    got.pop_back();
    // The summary must come last and is taken off first; the order of the remaining errors is not
    // part of what is tested.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{
                       R"(scenes/Bad.json: /objects/0/components/0: unknown class "Nope")",
                       "scenes/prefabs/broken.json: /object/components/0/fields/speed: wrong "
                       "value type: expected float, got string",
                   }));
}

TEST(CheckScenes, CleanFolderPasses) {
    sftest::TempFolder dir;
    dir.write("scenes/Good.json", kGoodScene);
    dir.write("scenes/prefabs/door.json", kDoorPrefab);
    std::ostringstream out;
    // The trailing slash is deliberate: the path then ends in an empty file name, and the folder
    // must still be read as usual.
    EXPECT_EQ(checkScenes(dir.path() / "scenes/", out), 0);
    EXPECT_EQ(out.str(), "1 scene file, 0 errors\n");
}

TEST(CheckScenes, FilesTheGameCannotNameAndMissingFolders) {
    sftest::TempFolder dir;
    // The name without its extension is "Level.v2", and the dot inside it is not an allowed
    // character. The content itself is good, so the name is the cause of the error.
    dir.write("scenes/Level.v2.json", kGoodScene);
    dir.write("scenes/prefabs/door.json", kDoorPrefab);
    std::ostringstream out;
    EXPECT_EQ(checkScenes(dir.path() / "scenes", out), 1);
    EXPECT_EQ(lines(out.str()).front(),
              "scenes/Level.v2.json: not a valid scene name (letters, digits, '_', '-' and "
              "spaces only)");
    // Each run gets its own stream, so that front() and back() see one report only.
    std::ostringstream none;
    EXPECT_EQ(checkScenes(dir.path() / "missing", none), 1);
    EXPECT_EQ(lines(none.str()).back(), "0 scene files, 1 error");
    // A folder that is there but holds no scene file checks nothing: that is not a pass.
    dir.write("empty/prefabs/door.json", kDoorPrefab);
    std::ostringstream empty;
    EXPECT_EQ(checkScenes(dir.path() / "empty", empty), 1);
    EXPECT_NE(empty.str().find("empty: no scene files (*.json) in this folder\n"), std::string::npos)
        << empty.str();
    EXPECT_EQ(lines(empty.str()).back(), "0 scene files, 1 error");
}

TEST(SceneNames, NamesThatLeaveTheFolderAreRefused) {
    sftest::TempFolder dir;
    dir.write("scenes/Level 1.json", kGoodScene);
    dir.write("scenes/prefabs/door.json", kDoorPrefab);
    // This file and prefabs/inner.json really exist and hold a good scene. "../secret" and
    // "prefabs/inner" would therefore lead to something loadable if names were simply joined to
    // the folder, so the refusals below cannot come from a missing file.
    dir.write("secret.json", kGoodScene);
    dir.write("scenes/prefabs/inner.json", kGoodScene);
    // Declared before the engine, which is handed a pointer to it, so it is destroyed after the
    // engine.
    SceneLibrary library(dir.path() / "scenes");
    EXPECT_TRUE(library.has("Level 1"));

    Engine engine;
    engine.scenes().setSource(&library);
    for (const char* name : {"../secret", "..", "prefabs/inner", "prefabs\\inner", "/etc/passwd",
                             "Level 1.json", "Level 1\n", "", "Level%201"}) {
        SCOPED_TRACE(name);
        Log::get().clearErrors();
        EXPECT_FALSE(SceneLibrary::isValidName(name));
        EXPECT_FALSE(library.has(name));
        EXPECT_FALSE(library.sceneText(name));
        EXPECT_FALSE(library.prefabText(name));
        EXPECT_FALSE(engine.scenes().loadNow(name));
        EXPECT_FALSE(library.build(name, engine.world()));
        // A refused name must leave the world untouched, with no partly built objects from either
        // loadNow or build.
        EXPECT_EQ(engine.world().objectCount(), 0u);
        // Texts added from memory obey the same name rule as files, but here a bad name throws
        // instead of returning an empty result.
        EXPECT_THROW(library.addText(name, "{}"), std::invalid_argument);
    }
    // Drops whatever the last refused name logged, so the final check sees only errors from the
    // good load.
    Log::get().clearErrors();
    EXPECT_TRUE(engine.scenes().loadNow("Level 1"));
    // "Front" is the name the scene gives its door, in place of the prefab's own "Door". Finding
    // it shows that the prefab was resolved as well as the scene.
    EXPECT_NE(engine.world().find("Front"), nullptr);
    EXPECT_TRUE(Log::get().errors().empty());
}

// Item prefabs live one folder down: "items/Apple" is prefabs/items/Apple.json, and the check
// reads them too. Deeper or stranger names stay refused.
TEST(SceneNames, APrefabOneFolderDown) {
    sftest::TempFolder dir;
    dir.write("scenes/Good.json", kGoodScene);
    dir.write("scenes/prefabs/items/door.json", kDoorPrefab);
    // The name is a number instead of a string, and no scene places this prefab, so the check has
    // to find the file by going through the subfolder itself.
    dir.write("scenes/prefabs/items/Bad.json", "{\"object\": {\"name\": 3}}");
    SceneLibrary library(dir.path() / "scenes");
    EXPECT_TRUE(library.prefabText("items/door"));
    // Some of these, such as "items/../items/door", would reach the existing door.json as plain
    // paths. The rule is therefore tested on its own through isValidPrefabName as well as through
    // the lookup.
    for (const char* name : {"items/../items/door", "items/", "/items/door", "a/items/door",
                             "items\\door", "items//door"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SceneLibrary::isValidPrefabName(name));
        EXPECT_FALSE(library.prefabText(name));
    }
    EXPECT_FALSE(library.sceneText("items/door")) << "scenes stay plain names";
    std::ostringstream out;
    EXPECT_EQ(checkScenes(dir.path() / "scenes", out), 1);
    EXPECT_NE(out.str().find("scenes/prefabs/items/Bad.json"), std::string::npos) << out.str();
}
