// The arena tree holds what nlohmann/json reads from the same text, and keeps the file's order.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/scenefile/SceneDocument.h"

using nd::Json;

namespace {

nlohmann::json toNlohmann(const Json& v) {
    switch (v.type()) {
        case Json::Type::Null: return nullptr;
        case Json::Type::Boolean: return v.boolValue();
        case Json::Type::Integer: return v.intValue();
        case Json::Type::Unsigned: return v.unsignedValue();
        case Json::Type::Float: return v.numberValue();
        case Json::Type::String: return std::string(v.text());
        case Json::Type::Array: {
            nlohmann::json out = nlohmann::json::array();
            for (const Json& e : v.elements()) out.push_back(toNlohmann(e));
            return out;
        }
        case Json::Type::Object: {
            nlohmann::json out = nlohmann::json::object();
            for (const Json::Member& m : v.members()) out[std::string(m.key)] = toNlohmann(m.value);
            return out;
        }
    }
    return nullptr;
}

std::unique_ptr<nd::SceneDocument> parse(const std::string& text) {
    nd::SceneError error;
    auto doc = nd::SceneDocument::parse("t.json", text, error);
    EXPECT_TRUE(doc) << error.text();
    return doc;
}

}  // namespace

TEST(JsonTree, HoldsWhatTheParserRead) {
    const char* texts[] = {
        "null", "true", "0", "-0", "-1", "18446744073709551615", "-9223372036854775808",
        "18446744073709551616", "1.5e-3", "\"\"", "[]", "{}", "[[], {}, [[]], {\"a\": []}]",
        R"("nul \u0000 inside")",
        R"("tab\t quote\" slash\/ \u00e9 \ud83d\ude00 é")",
        R"({"objects": [{"name": "A", "children": [{"name": "B", "transform":
            {"position": [1, -2.5, 3e2]}}]}, {"name": "C", "active": false, "tag": null}]})",
        R"({"a": {"b": {"c": {"d": [1, [2, [3, [4, {"e": "deep"}]]]]}}}, "z": 1, "m": [true]})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto doc = parse(text);
        if (!doc) continue;
        EXPECT_EQ(toNlohmann(doc->root()), nlohmann::json::parse(text));
        EXPECT_TRUE(doc->repeatedKeys().empty());
    }
}

TEST(JsonTree, MembersInFileOrderAndPointersToEveryValue) {
    const auto doc = parse(R"({"z": 1, "a": [10, {"k/ey": [true], "t~": null}], "m": "x"})");
    ASSERT_TRUE(doc);
    const Json& root = doc->root();
    std::vector<std::string_view> keys;
    for (const Json::Member& m : root.members()) keys.push_back(m.key);
    EXPECT_EQ(keys, (std::vector<std::string_view>{"z", "a", "m"}));
    const Json& inner = (*root.find("a"))[1];
    EXPECT_EQ(doc->pointerTo(*root.find("m")), "/m");
    EXPECT_EQ(doc->pointerTo((*inner.find("k/ey"))[0]), "/a/1/k~1ey/0");
    EXPECT_EQ(doc->pointerTo(*inner.find("t~")), "/a/1/t~0");
    EXPECT_EQ(doc->pointerTo(root), "");
    EXPECT_EQ(root.find("missing"), nullptr);
    EXPECT_EQ(Json().find("z"), nullptr) << "a value that is not an object has no members";
}

TEST(JsonTree, RepeatedKeysAtAnyDepth) {
    const auto doc = parse(R"({"a": [{"b": 1, "b": [2]}], "c": {"d": {"e": 0, "e": 1}}, "a": 3})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->repeatedKeys(), (std::vector<std::string>{"/a/0/b", "/c/d/e", "/a"}));
    EXPECT_EQ(toNlohmann(doc->root()), nlohmann::json::parse(R"({"a": 3, "c": {"d": {"e": 1}}})"));
}
