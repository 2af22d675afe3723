// Bad scene files: each error names the file, the JSON location and the reason, and reading
// goes on after it.
#include <gtest/gtest.h>

#include <map>

#include "TestComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scenefile/SceneFileLoader.h"
#include "platform/scenefile/SceneLibrary.h"

using namespace nd;
using sftest::Holder;

namespace {

// Object A holds a Holder with the given fields and a SlidingDoor; object B holds nothing.
std::string holder(const std::string& fields) {
    // The text is pasted between the braces unparsed, so pass the inside of a JSON object:
    // comma-separated "key": value pairs without braces of their own. The Holder must stay
    // component 0 of object 0, because kFields points there. The SlidingDoor lets events aimed at
    // /A find a door, while /B serves as an object that exists but has no component to refer to.
    return R"({"objects": [{"name": "A", "components": [{"class": "Holder", "fields": {)" + fields +
           R"(}}, {"class": "SlidingDoor"}]}, {"name": "B"}]})";
}

// One faulty scene with the single error it must give. The prefabs map goes from prefab name to
// JSON text, and file is the path the error must name, which is the prefab's own file when the
// mistake lies inside the prefab.
struct BadFile {
    // Also becomes the test's name, with everything but letters and digits turned into
    // underscores, so two kinds must still differ after that change.
    const char* kind;
    std::string scene;
    std::map<std::string, std::string> prefabs;
    std::string file;
    // A JSON pointer with indices from 0, except in the prefab syntax error row: text that does
    // not parse has no pointer, so line and column stand in for it.
    std::string location;
    std::string reason;
};

// Only a label for the errors here: the scene text is handed over from memory and nothing is read
// from this path.
const std::string kScene = "scenes/Bad.json";
const std::string kFields = "/objects/0/components/0/fields";
// Override paths start below the prefab's root, so "C" finds the child and "D" finds nothing. An
// instance placed without a name of its own keeps the name P, which is why the expected reasons
// speak of /P and /P/C.
const std::string kOneChild = R"({"object": {"name": "P", "children": [{"name": "C"}]}})";

// Each row must hold exactly one mistake, since the test insists on one error. Reasons are
// compared as whole strings, so a change of wording in the loader has to be repeated here.
std::vector<BadFile> badFiles() {
    // The range rows sit just past what fits: 2147483648 is one more than the largest 32-bit int,
    // and 1e39 is beyond the largest float, about 3.4e38. In the prefab syntax error row the
    // second line starts with two spaces, which puts the comma in column 15 and the unexpected
    // brace in column 16.
    return {
        {"unknown class", R"({"objects": [{"name": "A", "components": [{"class": "Holdr"}]}]})",
         {}, kScene, "/objects/0/components/0", R"(unknown class "Holdr")"},
        {"unknown field", holder(R"("sped": 1)"), {}, kScene, kFields + "/sped",
         R"(unknown field "sped" of class Holder)"},
        {"wrong value type", holder(R"("speed": "fast")"), {}, kScene, kFields + "/speed",
         "wrong value type: expected float, got string"},
        {"wrong element type", holder(R"("numbers": [1, 2.5])"), {}, kScene,
         kFields + "/numbers/1", "wrong value type: expected int, got number"},
        {"short vector", holder(R"("offset": [1, 2])"), {}, kScene, kFields + "/offset",
         "wrong value type: expected vector ([x, y, z]), got array of 2"},
        {"unknown enumeration name", holder(R"("mode": "Lerp")"), {}, kScene, kFields + "/mode",
         R"(unknown enumeration name "Lerp" (allowed: LerpPosition, LerpRotation, Snap))"},
        {"unresolved reference", holder(R"("target": "/Nowhere")"), {}, kScene,
         kFields + "/target", R"(unresolved reference "/Nowhere")"},
        {"component reference without the class", holder(R"("door": "/B")"), {}, kScene,
         kFields + "/door", R"(unresolved reference "/B": /B has no component of the referenced class)"},
        {"duplicate path",
         R"({"objects": [{"name": "A", "components": [{"class": "Holder", "fields":
             {"target": "/Twin"}}]}, {"name": "Twin"}, {"name": "Twin"}]})",
         {}, kScene, kFields + "/target", R"(duplicate path "/Twin": 2 objects match)"},
        {"unknown record field", holder(R"("hint": {"txt": "x"})"), {}, kScene,
         kFields + "/hint/txt", R"(unknown field "txt" of the record in Holder.hint)"},
        {"unknown operation", holder(R"("onUse": [{"target": "/A", "call": "Door.Slam"}])"), {},
         kScene, kFields + "/onUse/0/call", R"(unknown operation "Door.Slam")"},
        {"missing int argument", holder(R"("onUse": [{"target": "/A", "call": "Door.OpenTo"}])"),
         {}, kScene, kFields + "/onUse/0", "missing int argument for Door.OpenTo"},
        {"unexpected argument",
         holder(R"("onUse": [{"target": "/A", "call": "Door.Open", "arg": 1}])"), {}, kScene,
         kFields + "/onUse/0/arg", "unexpected argument for Door.Open (it takes none)"},
        {"event target without the class",
         holder(R"("onUse": [{"target": "/B", "call": "Door.Open"}])"), {}, kScene,
         kFields + "/onUse/0/target", R"(unresolved reference "/B": /B has no component Door)"},
        {"int out of range", holder(R"("count": 2147483648)"), {}, kScene, kFields + "/count",
         "int out of range: 2147483648 (ints are 32-bit)"},
        {"float out of range", holder(R"("speed": 1e39)"), {}, kScene, kFields + "/speed",
         "number out of range for a float: 1e+39"},
        {"unknown key", R"({"objects": [{"name": "A", "chidren": []}]})", {}, kScene,
         "/objects/0/chidren",
         R"(unknown key "chidren" (expected one of: name, tag, active, transform, components, children))"},
        {"repeated key", R"({"objects": [{"name": "A"}, {"name": "A", "name": "B"}]})", {}, kScene,
         "/objects/1/name", "repeated key (only the last value is used)"},
        {"missing name", R"({"objects": [{"tag": "X"}]})", {}, kScene, "/objects/0",
         R"(missing key "name")"},
        {"objects not an array", R"({"objects": {}})", {}, kScene, "/objects",
         "wrong value type: expected array, got object"},
        {"unknown prefab", R"({"objects": [{"prefab": "nope"}]})", {}, kScene, "/objects/0/prefab",
         R"(unknown prefab "nope")"},
        {"prefab name leaving the folder", R"({"objects": [{"prefab": "../Bad"}]})", {}, kScene,
         "/objects/0/prefab", R"(unknown prefab "../Bad" (not a plain name))"},
        {"prefab cycle", R"({"objects": [{"prefab": "a"}]})",
         {{"a", R"({"object": {"name": "A", "children": [{"prefab": "b"}]}})"},
          {"b", R"({"object": {"prefab": "a"}})"}},
         "scenes/prefabs/b.json", "/object/prefab", "prefab cycle: a -> b -> a"},
        {"prefab syntax error", R"({"objects": [{"prefab": "p"}]})",
         {{"p", "{\"object\":\n  {\"name\": \"P\",}}"}}, "scenes/prefabs/p.json",
         "line 2, column 16",
         "JSON syntax error: syntax error while parsing object key - unexpected '}'; expected "
         "string literal"},
        {"relative reference in a prefab", R"({"objects": [{"prefab": "p", "name": "X"}]})",
         {{"p", R"({"object": {"name": "P", "components": [{"class": "Holder",
                   "fields": {"target": "Missing"}}]}})"}},
         "scenes/prefabs/p.json", "/object/components/0/fields/target",
         R"(unresolved reference "Missing" (/X/Missing))"},
        {"override path matching nothing",
         R"({"objects": [{"prefab": "p", "overrides": [{"path": "D", "active": false}]}]})",
         {{"p", kOneChild}}, kScene, "/objects/0/overrides/0/path",
         R"(unresolved reference "D" (no such object under /P))"},
        {"override path matching two",
         R"({"objects": [{"prefab": "p", "overrides": [{"path": "C", "active": false}]}]})",
         {{"p", R"({"object": {"name": "P", "children": [{"name": "C"}, {"name": "C"}]}})"}},
         kScene, "/objects/0/overrides/0/path", R"(duplicate path "C": 2 objects match)"},
        {"override of a missing component",
         R"({"objects": [{"prefab": "p", "overrides": [{"path": "C",
             "components": {"Door": {"speed": 1}}}]}]})",
         {{"p", kOneChild}}, kScene, "/objects/0/overrides/0/components/Door",
         "no component Door on /P/C"},
    };
}

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of BadFile. Without it a failure would show the raw bytes of the struct.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.kind; }

// Holds no state: each case builds its own engine and library in the test body, so one bad scene
// cannot affect the next.
class BadFiles : public ::testing::TestWithParam<BadFile> {};

}  // namespace

TEST_P(BadFiles, NameFileLocationAndReason) {
    const BadFile& c = GetParam();
    Engine engine;
    SceneLibrary library;
    // The prefabs have to be in the library before the load, which looks them up by name as it
    // meets them in the scene.
    for (const auto& [name, text] : c.prefabs) library.addPrefabText(name, text);
    std::vector<SceneError> errors;
    loadSceneText(kScene, c.scene, engine.world(), errors, library);
    // This has to be an ASSERT because errors[0] is read below. The lambda runs only on failure,
    // and then lists every error that did arrive, so a surplus one can be told from a missing one.
    ASSERT_EQ(errors.size(), 1u) << [&] {
        std::string all;
        for (const auto& e : errors) all += e.text() + "\n";
        return all;
    }();
    // The parts are compared one by one so that a failure shows which of them is off.
    EXPECT_EQ(errors[0].file, c.file);
    EXPECT_EQ(errors[0].location, c.location);
    EXPECT_EQ(errors[0].reason, c.reason);
}

// The last argument names each case from its row, so a failing case can be picked out by its kind
// instead of by an index.
INSTANTIATE_TEST_SUITE_P(Kinds, BadFiles, ::testing::ValuesIn(badFiles()),
                         [](const auto& param) {
                             // The outer param is GoogleTest's description of the case, and its
                             // member param is the BadFile.
                             std::string name = param.param.kind;
                             // Test names may hold only letters, digits and underscores, so
                             // "unknown class" becomes unknown_class. The cast matters because
                             // isalnum is undefined for negative values, which a plain char can
                             // have.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// A syntax error is treated unlike the mistakes above: the whole text is refused and the load
// returns false, even when, as in the first two cases, a complete name comes before the bad spot.
TEST(SceneErrors, SyntaxErrorsBuildNothingAndGiveLineAndColumn) {
    // Lines and columns count from 1. In the second case 1e500 fills columns 29 to 33 and the
    // error gives its last character. The number is well formed but too large for a double, so the
    // parser itself rejects it.
    const struct {
        std::string text, location, reason;
    } cases[] = {
        {"{\n  \"objects\": [\n    { \"name\": \"A\" \n  ]\n}", "line 4, column 3",
         "JSON syntax error: syntax error while parsing object - unexpected ']'; expected '}'"},
        {"{\"objects\": [{\"name\": \"A\"}, 1e500]}", "line 1, column 33",
         "JSON syntax error: number overflow parsing '1e500'"},
        {"", "line 1, column 1",
         "JSON syntax error: syntax error while parsing value - unexpected end of input; "
         "expected '[', '{', or a literal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new engine for each case, so that an object count of 0 speaks for this load alone.
        Engine engine;
        SceneLibrary library;
        std::vector<SceneError> errors;
        EXPECT_FALSE(loadSceneText(kScene, c.text, engine.world(), errors, library));
        EXPECT_EQ(engine.world().objectCount(), 0u);
        ASSERT_EQ(errors.size(), 1u);
        // Checks how text() joins the three parts, with a colon and a space between them, where
        // the table test looks at the parts separately.
        EXPECT_EQ(errors[0].text(), kScene + ": " + c.location + ": " + c.reason);
    }
}

TEST(SceneErrors, MissingFileBuildsNothing) {
    Engine engine;
    SceneLibrary library;
    std::vector<SceneError> errors;
    EXPECT_FALSE(loadSceneFile("/nonexistent/Gone.json", engine.world(), errors, library));
    ASSERT_EQ(errors.size(), 1u);
    // With no content there is no place to point at, so the message goes straight from the file to
    // the reason.
    EXPECT_EQ(errors[0].text(), "/nonexistent/Gone.json: cannot read the file");
}

// The same faulty scene goes through two routes: the scene manager, which refuses it and logs the
// errors, and then the loader alone, which hands back the errors together with what it could
// build.
TEST(SceneErrors, OneRunReportsEveryErrorOnceAndKeepsTheGoodValues) {
    Engine engine;
    // The log is shared by the whole process, and the exact comparison below would fail on
    // messages left by an earlier test.
    Log::get().clearErrors();
    SceneLibrary library;
    // Placed twice by the scene, yet its wrong speed must be reported once. The count beside it is
    // good and has to survive.
    library.addPrefabText("p", R"({"object": {"name": "P", "components": [{"class": "Holder",
        "fields": {"speed": "fast", "count": 4}}]}})");
    // Holds four mistakes of its own: the class Nope, a boolean count, a number as label and the
    // key chidren. The prefab adds the fifth.
    library.addText("Bad", R"({"objects": [
        {"name": "A", "components": [
            {"class": "Nope"},
            {"class": "Holder", "fields": {"count": true, "speed": 2, "label": 3, "flag": true}}]},
        {"prefab": "p", "name": "P1"}, {"prefab": "p", "name": "P2"},
        {"name": "B", "chidren": []}]})");
    engine.scenes().setSource(&library);
    // A scene with errors is not loaded: nothing of it comes to life and no scene is active.
    ASSERT_FALSE(engine.scenes().loadNow("Bad"));
    EXPECT_EQ(engine.scenes().activeScene(), "");
    EXPECT_TRUE(engine.world().roots().empty());
    // The order is part of the check. The unknown key in object 3 comes before the wrong count in
    // object 0, so errors in the structure of the tree are listed ahead of those in field values.
    EXPECT_EQ(Log::get().errors(),
              (std::vector<std::string>{
                  R"(scenes/Bad.json: /objects/0/components/0: unknown class "Nope")",
                  R"(scenes/Bad.json: /objects/3/chidren: unknown key "chidren" (expected one of: name, tag, active, transform, components, children))",
                  "scenes/Bad.json: /objects/0/components/1/fields/count: wrong value type: "
                  "expected int, got boolean",
                  "scenes/Bad.json: /objects/0/components/1/fields/label: wrong value type: "
                  "expected text, got integer",
                  "scenes/prefabs/p.json: /object/components/0/fields/speed: wrong value type: "
                  "expected float, got string",
              }));
    // The loader itself reads on past each error and keeps the good values.
    std::vector<SceneError> errors;
    SceneFileLoader loader(engine.world(), library, errors);
    loader.loadText("scenes/Bad.json", library.sceneText("Bad")->json);
    EXPECT_EQ(errors.size(), 5u);
    // A, P1, P2 and B: an object with an error in it still gets its place among the roots, so the
    // indices below follow the file.
    ASSERT_EQ(loader.roots().size(), 4u);
    // The Holder is there although the component listed before it has an unknown class.
    Holder* a = loader.roots()[0]->getComponent<Holder>();
    EXPECT_FLOAT_EQ(a->speed, 2);
    EXPECT_TRUE(a->flag);
    // Root 2 is P2, the second instance. It gets the good count as well, though the error was
    // reported only once for both.
    EXPECT_EQ(loader.roots()[2]->getComponent<Holder>()->count, 4);
    EXPECT_EQ(loader.roots()[3]->name(), "B");
    Log::get().clearErrors();
}

TEST(SceneErrors, RepeatedKeyKeepsItsPlaceAndTakesTheLaterValue) {
    Engine engine;
    SceneLibrary library;
    std::vector<SceneError> errors;
    SceneFileLoader loader(engine.world(), library, errors);
    // The first speed comes before numbers and the second after count. This shows where the
    // repeated key is reported and that the fields between the two are still read.
    loader.loadText(kScene, holder(R"("speed": 1, "numbers": [[], 1], "count": 2, "speed": 3)"));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].text(), kScene + ": " + kFields + "/speed: repeated key (only the last "
                                                          "value is used)");
    // An empty array is no int either, and the reason gives its length, 0.
    EXPECT_EQ(errors[1].text(),
              kScene + ": " + kFields + "/numbers/0: wrong value type: expected int, got array of 0");
    ASSERT_FALSE(loader.roots().empty());
    const Holder* a = loader.roots()[0]->getComponent<Holder>();
    ASSERT_NE(a, nullptr);
    // The later value, 3, replaces the 1.
    EXPECT_FLOAT_EQ(a->speed, 3);
    EXPECT_EQ(a->count, 2);
}
