// Scene files made to bring the loader down: nesting far too deep, prefabs that multiply, very
// long objects, prefab files that are there but cannot be read. Large cases are generated.
#include <gtest/gtest.h>

#include <sstream>

#include "TempFolder.h"
#include "platform/core/Engine.h"
#include "platform/scenefile/SceneCheck.h"
#include "platform/scenefile/SceneDocument.h"
#include "platform/scenefile/SceneFileLoader.h"
#include "platform/scenefile/SceneLibrary.h"

using namespace nd;

namespace {

// `levels` objects, each the only child of the one before.
std::string nested(int levels) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < levels; ++i) text += R"({"name": "n", "children": [)";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text + "]}";
}

std::string pointerAtDepth(int depth) {
    std::string p = "/objects/0";
    for (int i = 0; i < depth; ++i) p += "/children/0";
    return p;
}

std::vector<std::string> load(SceneLibrary& library, const std::string& scene) {
    Engine engine;
    std::vector<SceneError> errors;
    SceneFileLoader(engine.world(), library, errors).loadText("scenes/S.json", scene);
    std::vector<std::string> out;
    for (const SceneError& e : errors) out.push_back(e.text());
    return out;
}

TEST(SceneLimits, NestingStopsAtItsLimitWithTheOffendingPointer) {
    SceneLibrary library;
    EXPECT_TRUE(load(library, nested(256)).empty()) << "256 levels are allowed";
    for (int levels : {257, 30'000}) {
        SCOPED_TRACE(levels);
        const auto errors = load(library, nested(levels));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], "scenes/S.json: " + pointerAtDepth(256) +
                                 ": objects nest deeper than 256 levels");
    }
    // The content check reads the same file without coming down.
    sftest::TempFolder dir;
    dir.write("scenes/Deep.json", nested(30'000));
    std::ostringstream out;
    EXPECT_EQ(checkScenes(dir.path() / "scenes", out), 1);
    EXPECT_NE(out.str().find("objects nest deeper than 256 levels"), std::string::npos);
}

TEST(SceneLimits, PrefabsThatMultiplyOrNestTooDeepStopWithTheirChain) {
    EXPECT_EQ(SceneLimits{}.maxObjects, 1'000'000u);
    EXPECT_EQ(SceneLimits{}.maxDepth, 256u);
    SceneLibrary library;
    // Ten of the next, eight deep: 10^8 objects from a few lines.
    for (int k = 0; k < 8; ++k) {
        std::string children;
        for (int i = 0; i < 10; ++i)
            children += std::string(i ? "," : "") + R"({"prefab": "P)" + std::to_string(k + 1) + "\"}";
        library.addPrefabText("P" + std::to_string(k),
                              R"({"object": {"name": "x", "children": [)" + children + "]}}");
    }
    library.addPrefabText("P8", R"({"object": {"name": "leaf"}})");
    SceneLimits small;
    small.maxObjects = 5000;  // the same stop as at the real limit, sooner
    library.setLimits(small);
    auto errors = load(library, R"({"objects": [{"prefab": "P0"}]})");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(": the scene expands to more than 5000 objects (through prefabs P0 -> "
                             "P1 -> P2 -> P3"),
              std::string::npos)
        << errors[0];

    // A chain of 40 prefabs, each placing the next.
    for (int k = 0; k < 40; ++k)
        library.addPrefabText("Q" + std::to_string(k),
                              R"({"object": {"name": "q", "children": [{"prefab": "Q)" +
                                  std::to_string(k + 1) + "\"}]}}");
    library.addPrefabText("Q40", R"({"object": {"name": "end"}})");
    errors = load(library, R"({"objects": [{"prefab": "Q0"}]})");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("scenes/prefabs/Q31.json: /object/children/0: prefabs nest deeper "
                             "than 32 levels: Q0 -> Q1 -> "),
              std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find("-> Q31"), std::string::npos) << errors[0];
}

TEST(SceneLimits, RepeatedKeysOfLongObjectsAreFoundAsInShortOnes) {
    // Long enough that their keys are looked up in an index; the second object at the same depth
    // must not see the first one's keys.
    std::string first, second;
    for (int i = 0; i < 40; ++i) {
        first += "\"a" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
        second += "\"b" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    }
    const std::string text =
        "{\"one\": {" + first + "\"a5\": 99}, \"two\": {" + second + "\"a5\": 1, \"b39\": 7}}";
    SceneError error;
    const auto doc = SceneDocument::parse("scenes/Keys.json", text, error);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->repeatedKeys(), (std::vector<std::string>{"/one/a5", "/two/b39"}));
    EXPECT_EQ(doc->root().find("one")->size(), 40u);
    EXPECT_EQ(doc->root().find("one")->find("a5")->intValue(), 99);
    EXPECT_EQ(doc->root().find("two")->size(), 41u);
    EXPECT_EQ(doc->root().find("two")->find("b39")->intValue(), 7);
}

TEST(SceneLimits, APrefabFileThatCannotBeReadSaysWhy) {
    sftest::TempFolder dir;
    std::filesystem::create_directories(dir.path() / "scenes/prefabs/Folder.json");
    std::filesystem::create_symlink("Loop.json", dir.path() / "scenes/prefabs/Loop.json");
    SceneLibrary library(dir.path() / "scenes");
    const auto errors = load(library, R"({"objects": [{"prefab": "Folder"}, {"prefab": "Loop"},
        {"prefab": "Missing"}]})");
    EXPECT_EQ(
        errors,
        (std::vector<std::string>{
            "scenes/prefabs/Folder.json: cannot read the prefab: not a regular file (a folder)",
            "scenes/prefabs/Loop.json: cannot read the prefab: Too many levels of "
            "symbolic links",
            R"(scenes/S.json: /objects/2/prefab: unknown prefab "Missing")",
        }));
}

}  // namespace
