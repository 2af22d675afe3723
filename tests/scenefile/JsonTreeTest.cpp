// The arena tree holds what nlohmann/json reads from the same text, and keeps the file's order.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/scenefile/JsonScanner.h"
#include "platform/scenefile/SceneDocument.h"

using nd::Json;

namespace {

// Copies the tree by recursion so it can be compared with nlohmann's own parse. That comparison
// goes by numeric value across number types, so a match does not prove that an integer was stored
// as one.
nlohmann::json toNlohmann(const Json& v) {
    switch (v.type()) {
        case Json::Type::Null: return nullptr;
        case Json::Type::Boolean: return v.boolValue();
        case Json::Type::Integer: return v.intValue();
        case Json::Type::Unsigned: return v.unsignedValue();
        case Json::Type::Float: return v.numberValue();
        // The whole length must survive the copy, since one text below has a nul character inside.
        case Json::Type::String: return std::string(v.text());
        case Json::Type::Array: {
            // Made as an explicit array, because a default nlohmann value is null and an empty []
            // would then compare unequal.
            nlohmann::json out = nlohmann::json::array();
            for (const Json& e : v.elements()) out.push_back(toNlohmann(e));
            return out;
        }
        case Json::Type::Object: {
            nlohmann::json out = nlohmann::json::object();
            // Assigning by key lets a later member replace an earlier one of the same name, which
            // the repeated-key test relies on.
            for (const Json::Member& m : v.members()) out[std::string(m.key)] = toNlohmann(m.value);
            return out;
        }
    }
    return nullptr;
}

// Returns null after recording the failure, so callers must check before they use the result.
std::unique_ptr<nd::SceneDocument> parse(const std::string& text) {
    nd::SceneError error;
    auto doc = nd::SceneDocument::parse("t.json", text, error);
    EXPECT_TRUE(doc) << error.text();
    return doc;
}

// Counts the events; only whether the fast reader accepts matters here.
struct Events {
    // scanJson calls these handlers by name and needs no base class, so the names and parameter
    // types must stay as they are.
    int n = 0;
    void null() { ++n; }
    void boolean(bool) { ++n; }
    void integer(std::int64_t) { ++n; }
    void unsignedInteger(std::uint64_t) { ++n; }
    void number(double) { ++n; }
    void string(std::string_view) { ++n; }
    void key(std::string_view) { ++n; }
    void startObject() { ++n; }
    void endObject() { ++n; }
    void startArray() { ++n; }
    void endArray() { ++n; }
};

bool scans(std::string_view text) {
    Events events;
    return nd::scanJson(text, events);
}


}  // namespace

TEST(JsonTree, HoldsWhatTheParserRead) {
    // The long numbers sit on the 64-bit limits: the largest unsigned value, the smallest signed
    // one, and one past the largest, which only fits a double.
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
        EXPECT_TRUE(scans(text)) << "read by the fast reader, not left to nlohmann/json";
        const auto doc = parse(text);
        // parse() has already reported the failure; skipping keeps the remaining texts tested.
        if (!doc) continue;
        EXPECT_EQ(toNlohmann(doc->root()), nlohmann::json::parse(text));
        EXPECT_TRUE(doc->repeatedKeys().empty());
    }
}

// nlohmann/json sorts object keys by default, so the comparison above cannot notice a lost file
// order; this test does.
TEST(JsonTree, MembersInFileOrderAndPointersToEveryValue) {
    const auto doc = parse(R"({"z": 1, "a": [10, {"k/ey": [true], "t~": null}], "m": "x"})");
    ASSERT_TRUE(doc);
    const Json& root = doc->root();
    std::vector<std::string_view> keys;
    // The keys are views, so they are good only while doc lives.
    for (const Json::Member& m : root.members()) keys.push_back(m.key);
    EXPECT_EQ(keys, (std::vector<std::string_view>{"z", "a", "m"}));
    const Json& inner = (*root.find("a"))[1];
    EXPECT_EQ(doc->pointerTo(*root.find("m")), "/m");
    // Pointers follow JSON Pointer escaping: "/" in a key becomes ~1 and "~" becomes ~0, so "k/ey"
    // reads k~1ey. The root is the empty string.
    EXPECT_EQ(doc->pointerTo((*inner.find("k/ey"))[0]), "/a/1/k~1ey/0");
    EXPECT_EQ(doc->pointerTo(*inner.find("t~")), "/a/1/t~0");
    EXPECT_EQ(doc->pointerTo(root), "");
    EXPECT_EQ(root.find("missing"), nullptr);
    EXPECT_EQ(Json().find("z"), nullptr) << "a value that is not an object has no members";
}

TEST(JsonTree, RepeatedKeysAtAnyDepth) {
    const auto doc = parse(R"({"a": [{"b": 1, "b": [2]}], "c": {"d": {"e": 0, "e": 1}}, "a": 3})");
    ASSERT_TRUE(doc);
    // Listed in the order in which each second occurrence turns up in the text, so the outer "a"
    // comes last although it opened first.
    EXPECT_EQ(doc->repeatedKeys(), (std::vector<std::string>{"/a/0/b", "/c/d/e", "/a"}));
    // The last value wins at every depth, so /a/0/b names a place the final tree no longer has.
    EXPECT_EQ(toNlohmann(doc->root()), nlohmann::json::parse(R"({"a": 3, "c": {"d": {"e": 1}}})"));
}

TEST(JsonTree, TheFastReaderRefusesWhatTheParserRefuses) {
    // Besides broken syntax this covers lone surrogates, overlong and cut-off UTF-8, code points
    // past U+10FFFF and a number too big for a double. The text with a raw nul gives its length,
    // or it would end at the nul.
    const std::string_view bad[] = {
        "", " ", "01", "-", "-01", "+1", "1.", ".5", "1e", "1e+", "0x10", "1 2", "[1,]", "[1 2]",
        "[", "]", "{", "{\"a\":1,}", "{\"a\" 1}", "{1: 2}", "{\"a\":}", "tru", "nul", "falsey",
        "\"open", "\"bad \\x escape\"", "\"tab\tinside\"", std::string_view("\"nul\0\"", 6),
        "\"\\u12\"", "\"\\ud800\"", "\"\\ud800\\u0041\"", "\"\\udc00\"", "\"\xC0\xAF\"",
        "\"\xE0\x80\xAF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xFF\"", "\"\xE2\x82\"",
        "\xEF\xBB", "1e500", "// comment\n1", "[1] x", "{\"a\": [1}, \"b\": 2]",
    };
    for (std::string_view text : bad) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        EXPECT_FALSE(scans(text));
        nd::SceneError error;
        EXPECT_FALSE(nd::SceneDocument::parse("t.json", text, error));
        // rfind with position 0 only matches at the start, so this is a test for the prefix.
        EXPECT_EQ(error.reason.rfind("JSON syntax error: ", 0), 0u) << error.reason;
    }
}

TEST(JsonTree, WhatOnlyTheParserReadsStillLoads) {
    // A refusal by the fast reader is therefore not a verdict on the text: parse() below still
    // accepts it.
    EXPECT_FALSE(scans("[1e-400]")) << "an underflow is left to nlohmann/json's own rounding";
    const auto doc = parse("[1e-400, 2]");
    ASSERT_TRUE(doc);
    EXPECT_EQ(toNlohmann(doc->root()), nlohmann::json::parse("[1e-400, 2]"));
    // A complete byte order mark is skipped, while the list above refuses a cut-off one. The
    // string holds characters of two, three and four bytes.
    EXPECT_TRUE(scans("\xEF\xBB\xBF{\"bom\": [\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"]}"));
    EXPECT_EQ(toNlohmann(parse("\xEF\xBB\xBF{\"a\": 1}")->root()), nlohmann::json({{"a", 1}}));
}
